// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's module off the page's thread: a class set takes seconds, and the page stays
// responsive meanwhile. Each message is {id, call: "make" | "most" | "qr" | "key" | "hand" |
// "picture", words};
// the answer is {id, status, message, files: [{name, bytes}]} for "make", told before it as
// {id, progress: {done, total}} while a class set is made; {id, most, usual, message} for "most",
// {id, width, modules} for "qr" (the QR code of words[0], one byte a module, 1 dark), {id, key}
// for "key" (the first variant's key: blocks of a title and its rows, "" for words refused), {id}
// for "hand" (the practice page's file words[0], its bytes in `bytes`, kept for SCORM packages),
// {id, drawn, message, bytes, settings} for "picture" (words: the link or morvane-render's option
// words, the scale, "1" for the marks; the PNG and the settings as option words).

importScripts("teacher/morvane-teacher.js");

let making = 0;  // the id of the class set being made
const ready = createMorvaneTeacher({
  locateFile: (file) => `teacher/${file}`,
  onProgress: (done, total) => self.postMessage({ id: making, progress: { done, total } }),
});

// Calls `name` with the words copied into the module's heap as an array of C strings.
function withWords(module, name, words, returns = "number") {
  const copies = words.map((word) => module.allocateUTF8(word));
  const array = module._malloc(4 * copies.length);
  copies.forEach((copy, n) => module.setValue(array + 4 * n, copy, "i32"));
  try {
    return module.ccall(name, returns, ["number", "number"], [copies.length, array]);
  } finally {
    copies.forEach((copy) => module._free(copy));
    module._free(array);
  }
}

function made(module) {
  const files = [];
  const count = module.ccall("morvane_teacher_file_count", "number", [], []);
  for (let i = 0; i < count; i++) {
    const name = module.ccall("morvane_teacher_file_name", "string", ["number"], [i]);
    const at = module.ccall("morvane_teacher_file_bytes", "number", ["number"], [i]);
    const size = module.ccall("morvane_teacher_file_size", "number", ["number"], [i]);
    files.push({ name, bytes: module.HEAPU8.slice(at, at + size) });
  }
  return files;
}

self.onmessage = async ({ data: { id, call, words, bytes } }) => {
  const module = await ready;
  const message = () => module.ccall("morvane_teacher_message", "string", [], []);
  if (call === "qr") {
    const width = module.ccall("morvane_teacher_qr", "number", ["string"], [words[0]]);
    const at = module.ccall("morvane_teacher_qr_modules", "number", [], []);
    self.postMessage({ id, width, modules: module.HEAPU8.slice(at, at + width * width) });
    return;
  }
  if (call === "key") {
    self.postMessage({ id, key: withWords(module, "morvane_teacher_key_preview", words, "string") });
    return;
  }
  if (call === "picture") {
    const [text, scale, marks] = words;
    const drawn = module.ccall("morvane_teacher_picture", "number", ["string", "number", "number"],
      [text, Number(scale), Number(marks)]) === 1;
    const at = module.ccall("morvane_teacher_picture_bytes", "number", [], []);
    const size = module.ccall("morvane_teacher_picture_size", "number", [], []);
    const bytes = module.HEAPU8.slice(at, at + size);
    const settings = module.ccall("morvane_teacher_picture_words", "string", [], []);
    const said = module.ccall("morvane_teacher_picture_message", "string", [], []);
    self.postMessage({ id, drawn, message: said, bytes, settings }, [bytes.buffer]);
    return;
  }
  if (call === "most") {
    const most = withWords(module, "morvane_teacher_most_variants", words);
    const usual = module.ccall("morvane_teacher_usual_variants", "number", [], []);
    self.postMessage({ id, most, usual, message: message() });
    return;
  }
  if (call === "hand") {
    const at = module._malloc(bytes.length);
    module.HEAPU8.set(bytes, at);
    try {
      module.ccall("morvane_teacher_hand_file", null, ["string", "number", "number"], [words[0], at, bytes.length]);
    } finally {
      module._free(at);
    }
    self.postMessage({ id });
    return;
  }
  making = id;
  const status = withWords(module, "morvane_teacher_make", words);
  const files = status === 0 ? made(module) : [];
  self.postMessage({ id, status, message: message(), files }, files.map((file) => file.bytes.buffer));
};
