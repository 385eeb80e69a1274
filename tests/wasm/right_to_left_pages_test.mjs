// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's module's right-to-left pages against the program's: tests/worksheet's
// right_to_left_sample draws a class set right to left, built for node with the module's
// libraries and natively; for the same words, the same PDF byte for byte.
// Usage: node right_to_left_pages_test.mjs SAMPLE_NODE.js NATIVE_SAMPLE

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";

const inModule = path.resolve(process.argv[2]);
const native = path.resolve(process.argv[3]);
if (!fs.existsSync(native)) {
  throw new Error(`${native} is missing: cmake --build --preset dev ` +
    "--target morvane_right_to_left_sample");
}

function pdf(command, words) {
  const hex = execFileSync(command[0], [...command.slice(1), ...words],
    { encoding: "utf8", maxBuffer: 1 << 28 }).trim();
  return Buffer.from(hex, "hex");
}

const kSeed = ["--seed", "1700000000"];
const cases = [
  // Arabic in the header, lam-alef among it; the key's commands read left to right.
  { name: "an Arabic header, three a page, the key after",
    words: ["--variants", "2", "--per-page", "3", ...kSeed, "--title", "اختبار: لا (١)",
      "--class", "القسم الثاني", "-o", "set.pdf"] },
  { name: "Latin text alone, a page each", words: ["--lang", "en", "--kinds", "period,phase",
    "--variants", "2", "--per-page", "1", ...kSeed, "-o", "set.pdf"] },
];

for (const { name, words } of cases) {
  test(name, () => {
    const expected = pdf([native], words);
    const made = pdf([process.execPath, inModule], words);
    assert.ok(expected.subarray(0, 5).equals(Buffer.from("%PDF-")));
    let first = 0;
    while (first < made.length && made[first] === expected[first]) ++first;
    assert.ok(made.equals(expected),
      `${made.length} bytes against ${expected.length}; the first that differs is at ${first}`);
  });
}
