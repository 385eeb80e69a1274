// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's module against morvane-worksheet: for the same words, the same files. The bank
// byte for byte; the PDFs page for page, each page's text (pdftotext) and every picture in them
// (pdfimages, which writes equal PNG files for equal pixels), and then byte for byte.
// Usage: node teacher_module_test.mjs MODULE.js NATIVE_MORVANE_WORKSHEET

import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

const createMorvaneTeacher = createRequire(import.meta.url)(path.resolve(process.argv[2]));
const native = path.resolve(process.argv[3]);
if (!fs.existsSync(native)) {
  throw new Error(`${native} is missing: cmake --build --preset dev --target morvane-worksheet`);
}
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "teacher-module-"));
process.on("exit", () => fs.rmSync(folder, { recursive: true, force: true }));

// The module's files for `words`, by name, or its refusal.
function makeInModule(teacher, words) {
  const pointers = words.map((word) => teacher.allocateUTF8(word));
  const array = teacher._malloc(4 * pointers.length);
  teacher.HEAPU32.set(pointers, array / 4);
  const status = teacher._morvane_teacher_make(pointers.length, array);
  teacher._free(array);
  pointers.forEach((pointer) => teacher._free(pointer));
  const files = {};
  for (let i = 0; i < teacher._morvane_teacher_file_count(); ++i) {
    const bytes = teacher._morvane_teacher_file_bytes(i);
    const size = teacher._morvane_teacher_file_size(i);
    files[teacher.UTF8ToString(teacher._morvane_teacher_file_name(i))] =
      Buffer.from(teacher.HEAPU8.slice(bytes, bytes + size));
  }
  return { status, message: teacher.UTF8ToString(teacher._morvane_teacher_message()), files };
}

// The program's files for the same words, written in a folder of their own.
function makeNatively(name, words) {
  const into = path.join(folder, name);
  fs.mkdirSync(into);
  const run = spawnSync(native, words, { cwd: into, encoding: "utf8" });
  const files = {};
  for (const file of fs.readdirSync(into)) files[file] = fs.readFileSync(path.join(into, file));
  return { status: run.status, stderr: run.stderr, files };
}

function pageCount(pdf) {
  const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
  return Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
}

function pageText(pdf, page) {
  return execFileSync("pdftotext", ["-f", `${page}`, "-l", `${page}`, "-layout", pdf, "-"],
    { encoding: "utf8" });
}

// Each picture of the file as pdfimages writes it, in order.
function pictures(pdf, into) {
  fs.mkdirSync(into);
  execFileSync("pdfimages", ["-png", pdf, path.join(into, "picture")]);
  return fs.readdirSync(into).sort().map((file) => fs.readFileSync(path.join(into, file)));
}

function assertSamePdf(name, made, written) {
  const ours = path.join(folder, `${name}-module.pdf`);
  const theirs = path.join(folder, `${name}-native.pdf`);
  fs.writeFileSync(ours, made);
  fs.writeFileSync(theirs, written);
  const pages = pageCount(theirs);
  assert.equal(pageCount(ours), pages, `${name}: pages`);
  for (let page = 1; page <= pages; ++page) {
    assert.equal(pageText(ours, page), pageText(theirs, page), `${name}: page ${page}'s text`);
  }
  const ourPictures = pictures(ours, `${ours}.pictures`);
  const theirPictures = pictures(theirs, `${theirs}.pictures`);
  assert.equal(ourPictures.length, theirPictures.length, `${name}: pictures`);
  ourPictures.forEach((picture, i) =>
    assert.ok(picture.equals(theirPictures[i]), `${name}: picture ${i + 1}'s pixels`));
  assert.ok(made.equals(written), `${name}: the PDF's bytes`);
  return theirPictures.length;
}

const kSeed = ["--seed", "1700000000"];
const cases = [
  { name: "one kind", words: ["--kinds", "period", "--variants", "3", ...kSeed, "-o", "set.pdf"] },
  { name: "six kinds, 35 variants", words: ["--variants", "35", ...kSeed, "-o", "set.pdf"] },
  {
    name: "English, three a page, the key apart",
    words: ["--lang", "en", "--kinds", "phase,duty,noise", "--variants", "5", "--per-page", "3",
      "--title", "Oscilloscope — µs & Ω", "--class", "Year 11", "--seed", "42",
      "-o", "set.pdf", "--key", "key.pdf"],
  },
  { name: "bank, six kinds, 35 variants", words: ["--variants", "35", ...kSeed, "-o", "bank.xml"] },
  {
    name: "bank in English",
    words: ["--lang", "en", "--kinds", "amplitude,offset", "--variants", "4", "--seed", "7",
      "--class", "5B", "-o", "bank.xml"],
  },
  // The seed is 64-bit in the module as in the program, though the module's time_t is 32-bit.
  { name: "bank, a seed past 2038",
    words: ["--kinds", "period", "--variants", "2", "--seed", "4102444800", "-o", "bank.xml"] },
  {
    name: "QTI package, a level and a tolerance",
    words: ["--level", "seconde", "--variants", "4", "--tolerance", "0.5", ...kSeed, "-o", "test.zip"],
  },
];

test("the module makes the program's files for the same words", async (t) => {
  const teacher = await createMorvaneTeacher();
  for (const { name, words } of cases) {
    await t.test(name, () => {
      const made = makeInModule(teacher, words);
      const written = makeNatively(name.replace(/\W+/g, "-"), words);
      assert.equal(written.status, 0, written.stderr);
      assert.deepEqual({ status: made.status, message: made.message }, { status: 0, message: "" });
      assert.deepEqual(Object.keys(made.files).sort(), Object.keys(written.files).sort());
      let pictures = 0;
      for (const [file, bytes] of Object.entries(written.files)) {
        const label = `${name}, ${file}`;
        if (file.endsWith(".pdf")) {
          pictures += assertSamePdf(label.replace(/\W+/g, "-"), made.files[file], bytes);
        } else {
          assert.ok(made.files[file].equals(bytes), `${label}: the file's bytes`);
        }
      }
      // The students' pages hold the oscillograms (a compact key holds none).
      if (words.some((word) => word.endsWith(".pdf"))) assert.ok(pictures > 0, `${name}: no picture to compare`);
    });
  }
});

// The module refuses what the program refuses, with the program's reason, and keeps no file of
// an earlier request.
test("a refused request gives the program's status and reason", async () => {
  const teacher = await createMorvaneTeacher();
  assert.equal(makeInModule(teacher, ["--variants", "2", ...kSeed, "-o", "bank.xml"]).status, 0);
  for (const words of [["--variants", "0", "-o", "set.pdf"], ["--kinds", "tension"],
    ["--lang", "nl"], ["-o", "set.odt"], ["--title", "a\tb"], ["-o", "a.pdf", "--key", "a.pdf"],
    ["--kinds", "period", "--variants", "46", ...kSeed]]) {
    const made = makeInModule(teacher, words);
    const written = makeNatively(`refused-${words.join("-").replace(/\W+/g, "-")}`, words);
    assert.equal(written.status, 2);
    assert.deepEqual(made.files, {});
    assert.equal(made.status, 2);
    assert.equal(`morvane-worksheet: ${made.message}`, written.stderr.split("\n")[0]);
  }
});

function mostInModule(teacher, words) {
  const pointers = words.map((word) => teacher.allocateUTF8(word));
  const array = teacher._malloc(4 * pointers.length);
  teacher.HEAPU32.set(pointers, array / 4);
  const most = teacher._morvane_teacher_most_variants(pointers.length, array);
  teacher._free(array);
  pointers.forEach((pointer) => teacher._free(pointer));
  return { most, message: teacher.UTF8ToString(teacher._morvane_teacher_message()) };
}

// The page's limit on the count is the program's: it takes that many variants and refuses one
// more; words it refuses give no limit and the program's reason.
test("the most variants are those the program takes", async () => {
  const teacher = await createMorvaneTeacher();
  for (const words of [["--kinds", "period", ...kSeed], ["--kinds", "offset,duty", "--seed", "42"],
    ["--level", "seconde", ...kSeed]]) {
    const { most } = mostInModule(teacher, words);
    assert.ok(most > 0, `${words}: ${most}`);
    const label = words.join("-").replace(/\W+/g, "-");
    const taken = makeNatively(`most-${label}`, [...words, "--variants", `${most}`, "-o", "b.xml"]);
    assert.equal(taken.status, 0, taken.stderr);
    const refused = makeNatively(`past-${label}`, [...words, "--variants", `${most + 1}`, "-o", "b.xml"]);
    assert.equal(refused.status, 2, `${words}: ${most + 1} taken`);
  }
  const refused = mostInModule(teacher, ["--kinds", "tension"]);
  const written = makeNatively("most-refused", ["--kinds", "tension", "-o", "b.xml"]);
  assert.equal(refused.most, -1);
  assert.equal(`morvane-worksheet: ${refused.message}`, written.stderr.split("\n")[0]);
});

// The one-file practice page as a site holds it: a SCORM package from it handed over is the
// program's from the same file in its --site folder, byte for byte; and the QTI package is the
// program's too.
test("the module writes the SCORM and QTI packages the program writes", async () => {
  const teacher = await createMorvaneTeacher();
  const site = path.join(folder, "site");
  fs.mkdirSync(site);
  const kPageFiles = ["morvane-practice.html"];
  const scorm = ["--format", "scorm", "--kinds", "phase", "--variants", "4", ...kSeed,
    "--mastery", "75", "-o", "serie.zip"];
  const missing = makeInModule(teacher, scorm);
  assert.equal(missing.status, 2);
  assert.match(missing.message, /morvane-practice\.html/);
  for (const name of kPageFiles) {
    fs.writeFileSync(path.join(site, name), `${name}\n`);
    const bytes = Buffer.from(`${name}\n`);
    const at = teacher._malloc(bytes.length);
    teacher.HEAPU8.set(bytes, at);
    const pointer = teacher.allocateUTF8(name);
    teacher._morvane_teacher_hand_file(pointer, at, bytes.length);
    teacher._free(pointer);
    teacher._free(at);
  }
  const cases = [
    { name: "scorm", module: scorm, native: [...scorm, "--site", site] },
    { name: "qti", module: ["--variants", "3", ...kSeed, "-o", "bank.zip"] },
  ];
  for (const c of cases) {
    const made = makeInModule(teacher, c.module);
    const written = makeNatively(c.name, c.native ?? c.module);
    assert.equal(written.status, 0, written.stderr);
    assert.deepEqual({ status: made.status, message: made.message }, { status: 0, message: "" });
    const [file] = Object.keys(written.files);
    assert.ok(made.files[file].equals(written.files[file]), `${c.name}: the package's bytes`);
  }
});
