#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module's redraw under node, as the page asks for it: a menu click through the
// module's export (morvane_click), which redraws and hands the picture to the page. Four noisy
// sine channels, the four cases of morvane_redraw_bench; CPU time per redraw, median of five
// runs of 50. Given that benchmark's JSON output (the native build's), each case also as a ratio
// to the native redraw.
//   node bench/wasm_redraw.mjs build/wasm/tests/wasm/morvane_window_node_module.js [build/dev/redraw_bench.json]

import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [modulePath, nativeJson] = process.argv.slice(2);
const createMorvane = createRequire(import.meta.url)(path.resolve(modulePath));

// A page that shows nothing: the picture's copy into JavaScript is still made.
const texts = {};
const view = {
  text: (name) => texts[name] ?? "",
  setText: (name, text) => { texts[name] = text; },
  setFontColour() {}, setChecked() {}, setLanguages() {}, browserLanguages: () => "", setItems() {}, setItemIndex() {}, showPicture() {},
  async showMessage() {}, async showError() {}, decimalSeparator: () => ".",
  async askSaveFileName() { return null; }, async savePicture() { return ""; }, describePicture() {},
};
const module = await createMorvane({ view });
const click = (name) => module.ccall("morvane_click", "number", ["string"], [name], { async: true });

// morvane_redraw_bench's FourNoisySines.
const kFourNoisySines = "ch1=sine,f=200,phase=30&ch2=sine,f=400,phase=60&ch3=sine,f=600,phase=90&" +
  "ch4=sine,f=800,phase=120&seed=1700000000";
// Each case clicks its items in turn; the time base's two buttons give every redraw another
// time base, which no channel's kept values serve.
const kCases = [
  ["lines3", ["N3pixels1"], "BM_RefreshScreen/lines3"],
  ["dots3", ["N3pixels2"], "BM_RefreshScreen/dots3"],
  ["lines1", ["N1pixel1"], "BM_RefreshScreen/lines1"],
  ["new time base", ["ButtonBasedetempsPlus", "ButtonBasedetempsMoins"], "BM_RefreshScreenNewTimeBase"],
];

const native = {};
if (nativeJson) {
  const units = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
  for (const result of JSON.parse(fs.readFileSync(nativeJson)).benchmarks) {
    native[result.name] = result.cpu_time * units[result.time_unit];
  }
}

for (const [name, items, nativeName] of kCases) {
  await module.ccall("morvane_start", null, ["string"], [kFourNoisySines], { async: true });
  let clicks = 0;
  const redraw = () => click(items[clicks++ % items.length]);
  for (let i = 0; i < 20; ++i) await redraw();
  const runs = [];
  for (let run = 0; run < 5; ++run) {
    const start = process.cpuUsage();
    for (let i = 0; i < 50; ++i) await redraw();
    const used = process.cpuUsage(start);
    runs.push((used.user + used.system) / 1000 / 50);
  }
  const median = runs.sort((a, b) => a - b)[2];
  const reference = native[nativeName];
  const ratio = reference ? `, ${(median / reference).toFixed(1)} x the native redraw` : "";
  console.log(`module redraw ${name.padEnd(13)}: ${median.toFixed(2)} ms${ratio}`);
}
