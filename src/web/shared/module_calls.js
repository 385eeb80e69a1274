// SPDX-License-Identifier: GPL-3.0-or-later
// Every call the pages make into the module. Text goes in through the module's heap: copied
// with its malloc, freed once the call has returned, or for a call that may suspend, once its
// promise has settled. The generated glue would copy it onto the module's stack at four bytes a
// character, and a long text runs off the stack's end into the module's own data.

// The longest link or answer a page hands to the module. The longest link the page writes
// (four channels with 17-digit numbers, the largest seed and the language) has some 1100
// characters, a typed answer a few dozen.
export const kLongestText = 4000;

// What every call raises once one has failed: the module was left part way through (its
// stack, its state), and nothing it does from then on can be trusted.
export class ModuleStopped extends Error {
  constructor(cause) {
    super(cause?.message ?? String(cause), { cause });
    this.name = "ModuleStopped";
  }
}

const stoppedModules = new WeakMap();

function stop(module, error) {
  const stopped = new ModuleStopped(error);
  stoppedModules.set(module, stopped);
  return stopped;
}

// As Module.ccall(name, returns, types, args, { async }): `types` says "string" or "number"
// for each argument. Returns the result, or with `async` a promise of it. After a call that
// failed the copies are left where they are: the module is not entered again, not even by free.
export function callModule(module, name, returns, types, args, { async = false } = {}) {
  if (stoppedModules.has(module)) throw stoppedModules.get(module);
  const copies = [];
  const free = () => copies.forEach((copy) => module._free(copy));
  const values = args.map((arg, n) => {
    if (types[n] !== "string") return arg;
    const copy = module.allocateUTF8(String(arg));
    if (!copy) {
      free();
      throw new RangeError(`No room in the module for a text of ${String(arg).length} characters`);
    }
    copies.push(copy);
    return copy;
  });
  const heapTypes = types.map((type) => (type === "string" ? "number" : type));
  let result;
  try {
    result = module.ccall(name, returns, heapTypes, values, { async });
  } catch (error) {
    throw stop(module, error);
  }
  if (!async) {
    free();
    return result;
  }
  return result.then(
    (value) => {
      free();
      return value;
    },
    (error) => {
      throw stop(module, error);
    },
  );
}
