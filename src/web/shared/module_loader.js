// SPDX-License-Identifier: GPL-3.0-or-later
// The module as the page's head compiled it while the page downloaded (window.morvaneCompiled),
// instantiated with morvane.js's imports; where that compile failed (no compileStreaming, a
// server that does not say application/wasm), morvane.js fetches and compiles it its own way,
// from the file the page's head names (window.morvaneWasmFile: its name carries its content's
// hash).

export async function loadModule(options) {
  const compiled = await window.morvaneCompiled?.catch(() => null);
  if (!compiled) {
    const locateFile = (name, folder) =>
      name.endsWith(".wasm") && window.morvaneWasmFile ? window.morvaneWasmFile : folder + name;
    return createMorvane({ ...options, locateFile });
  }
  let instantiateFailed;
  const failure = new Promise((_, reject) => {
    instantiateFailed = reject;
  });
  const instantiateWasm = (imports, receive) => {
    WebAssembly.instantiate(compiled, imports).then(receive, instantiateFailed);
    return {};
  };
  return Promise.race([createMorvane({ ...options, instantiateWasm }), failure]);
}
