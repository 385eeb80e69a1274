#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's module making a class set under node against morvane-worksheet making the same
// one: 35 variants of one exercise and of all six as PDF, and of all six as a Moodle bank. Wall
// time, the two sides alternating, medians of RUNS runs (the module's is its CPU time too: it
// runs on node's one thread).
//   node bench/wasm_worksheet.mjs build/wasm/tests/wasm/morvane_teacher_node_module.js \
//     build/dev/src/worksheet/morvane-worksheet [RUNS]

import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { performance } from "node:perf_hooks";

const [modulePath, nativePath, runs = "3"] = process.argv.slice(2);
const native = path.resolve(nativePath);
const teacher = await createRequire(import.meta.url)(path.resolve(modulePath))();
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "wasm-worksheet-"));

const kSet = ["--variants", "35", "--seed", "1700000000"];
const kCases = [
  ["35 variants of one exercise, PDF", [...kSet, "--kinds", "period", "-o", "set.pdf"]],
  ["35 variants of all six exercises, PDF", [...kSet, "-o", "set.pdf"]],
  ["35 variants of all six exercises, Moodle bank", [...kSet, "-o", "bank.xml"]],
];

function inModule(words) {
  const pointers = words.map((word) => teacher.allocateUTF8(word));
  const array = teacher._malloc(4 * pointers.length);
  teacher.HEAPU32.set(pointers, array / 4);
  const start = performance.now();
  const status = teacher._morvane_teacher_make(pointers.length, array);
  const time = performance.now() - start;
  if (status !== 0) throw new Error(teacher.UTF8ToString(teacher._morvane_teacher_message()));
  teacher._free(array);
  pointers.forEach((pointer) => teacher._free(pointer));
  return time;
}

function natively(words) {
  const start = performance.now();
  const run = spawnSync(native, words, { cwd: folder });
  if (run.status !== 0) throw new Error(`${native} failed: ${run.stderr}`);
  return performance.now() - start;
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
for (const [label, words] of kCases) {
  const module = [];
  const program = [];
  for (let run = 0; run < Number(runs); ++run) {
    module.push(inModule(words));
    program.push(natively(words));
  }
  const [m, p] = [median(module), median(program)];
  console.log(`${label}: module ${(m / 1000).toFixed(2)} s, morvane-worksheet ` +
    `${(p / 1000).toFixed(2)} s, ratio ${(m / p).toFixed(2)}`);
}
fs.rmSync(folder, { recursive: true, force: true });
