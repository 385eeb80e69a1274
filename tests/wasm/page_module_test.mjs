// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' modules as the pages drive them: through their exports, with a fake `view` that
// keeps what the window's module shows and answers the dialogs.
// Usage: node page_module_test.mjs WINDOW_MODULE.js PRACTICE_MODULE.js

import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";

// Every module instance listens on the process for its errors.
process.setMaxListeners(0);
const require = createRequire(import.meta.url);
const createMorvane = require(path.resolve(process.argv[2]));
const createPractice = require(path.resolve(process.argv[3]));
// The pages' own way into the module, an ES module in a folder that node reads as CommonJS.
const moduleCallsSource =
  readFileSync(new URL("../../src/web/shared/module_calls.js", import.meta.url));
const { callModule } = await import(
  `data:text/javascript;base64,${moduleCallsSource.toString("base64")}`);

const kWidth = 541;
const kHeight = 285;
const kSeed = "seed=1700000000";

// A page without a page: field texts, captions, marks and selections, every picture, and the
// calls in order. Dialogs answer from `answers`; a message box stays open until `closeMessage`.
function fakeView({ separator = ".", holdMessages = false, browser = "fr-FR" } = {}) {
  const view = {
    texts: {}, colours: {}, marks: {}, items: {}, selected: {}, pictures: [], calls: [],
    description: "", languages: null,
    answers: [], saved: [], saveError: "", openMessage: null,
    text(name) { return this.texts[name] ?? ""; },
    setText(name, text) { this.texts[name] = text; this.calls.push(`setText ${name}`); },
    setFontColour(name, colour) { this.colours[name] = colour; },
    setChecked(name, checked) { this.marks[name] = checked; },
    setLanguages(window, page) { this.languages = [window, page]; },
    browserLanguages() { return browser; },
    setItems(name, items) { this.items[name] = items; this.selected[name] = -1; },
    setItemIndex(name, index) { this.selected[name] = index; },
    showPicture(rgba) {
      assert.ok(rgba instanceof Uint8ClampedArray);
      this.pictures.push(rgba.slice());  // the module's bytes hold during the call only
      this.calls.push("showPicture");
    },
    describePicture(text) { this.description = text; },
    showMessage(text, caption) {
      this.calls.push(`showMessage ${caption}: ${text}`);
      if (!holdMessages) return Promise.resolve();
      return new Promise((resolve) => { this.openMessage = resolve; });
    },
    async showError(text) { this.calls.push(`showError ${text}`); },
    decimalSeparator() { return separator; },
    async askSaveFileName(fileName, filters, filterIndex) {
      this.calls.push(`askSaveFileName ${fileName} ${JSON.stringify(filters)} ${filterIndex}`);
      return this.answers.shift() ?? null;
    },
    async savePicture(format, fileName, bytes, quality) {
      this.saved.push({ format, fileName, bytes, quality });
      return this.saveError;
    },
  };
  return view;
}

async function startPage(query, options) {
  const view = fakeView(options);
  const module = await createMorvane({ view });
  const call = (name, types, args) =>
    callModule(module, name, "number", types, args, { async: true });
  const page = {
    view, module,
    start: (q) => callModule(module, "morvane_start", null, ["string"], [q], { async: true }),
    click: (name) => call("morvane_click", ["string"], [name]),
    key: (name, key) => call("morvane_key", ["string", "string"], [name, key]),
    choose: (name, index) => call("morvane_choose", ["string", "number"], [name, index]),
    link: () => callModule(module, "morvane_link", "string", [], []),
    cursorsCaption: () => JSON.parse(callModule(module, "morvane_cursors", "string", [], [])).caption,
    viewCaption: (name) =>
      JSON.parse(callModule(module, "morvane_views", "string", [], []))
        .find((item) => item.name === name).caption,
    lastPicture: () => view.pictures[view.pictures.length - 1],
  };
  if (query !== null) await page.start(query);
  return page;
}

// FNV-1a over the pixels as the canvas stores them, 0xFFRRGGBB little-endian: the picture
// table's hash (tests/render/picture_table_test.cpp).
function pictureHash(rgba) {
  let hash = 0xcbf29ce484222325n;
  for (let n = 0; n < rgba.length; n += 4) {
    for (const byte of [rgba[n + 2], rgba[n + 1], rgba[n], rgba[n + 3]]) {
      hash = ((hash ^ BigInt(byte)) * 0x100000001b3n) & 0xffffffffffffffffn;
    }
  }
  return hash;
}

test("the start-up picture is the window's, pixel for pixel", async () => {
  const page = await startPage(kSeed);
  assert.equal(page.lastPicture().length, kWidth * kHeight * 4);
  assert.equal(pictureHash(page.lastPicture()), 0x8f2dd19fe50c8b88n);
  assert.equal(page.view.texts.EditFrequence, "200");
  assert.equal(page.view.texts.EditBasedetemps, "1 ms");
  assert.equal(page.view.selected.RadioGroupNumeroVoie, 0);
  assert.equal(page.view.selected.RadioGroupForme, 2);
  assert.deepEqual(page.view.marks, {
    N1pixel1: true, N2pixels1: false, N3pixels1: false, N1pixel2: false, N2pixels2: false,
    N3pixels2: false, On1: true, Off1: false, Off2: false, Franais1: true, English1: false,
  });
});

test("the fields follow the browser's decimal separator", async () => {
  const page = await startPage(kSeed, { separator: "," });
  assert.equal(page.view.texts.EditNiveauBruit, "0,02");
  page.view.texts.EditFrequence = "1234,5";
  assert.equal(await page.key("EditFrequence", "Enter"), 1);
  assert.match(page.link(), /^ch1=sine,f=1\.2345kHz,/);
});

test("a separator that is not one ASCII character gives the point", async () => {
  for (const separator of ["\u066B", "", "\u202F,"]) {
    const page = await startPage(kSeed, { separator });
    assert.equal(page.view.texts.EditNiveauBruit, "0.02", JSON.stringify(separator));
  }
});

test("a link opens the page on exactly the picture it was taken from", async () => {
  const page = await startPage(
    "ch1=triangle,f=333.3,duty=70&ch3=square,f=700,duty=25,phase=-45&trace=dots:2&grid=2&" +
      "timebase=2ms&" + kSeed);
  await page.click("ButtonGainPlus");
  await page.choose("RadioGroupNumeroVoie", 2);
  await page.click("ButtonPositionPlus");
  page.view.texts.EditVpp = "0.1234567890123";
  await page.key("EditVpp", "Enter");
  await page.click("N3pixels1");
  const link = page.link();
  const picture = page.lastPicture();

  const copy = await startPage(link);
  assert.equal(copy.link(), link);
  assert.deepEqual(copy.lastPicture(), picture);
  assert.equal(copy.view.marks.N3pixels1, true);
  assert.equal(copy.view.marks.N2pixels2, false);
  assert.equal(copy.view.marks.Off1, true);
});

test("a value typed with more than 15 digits comes back in full", async () => {
  const page = await startPage(kSeed, { separator: "," });
  page.view.texts.EditVpp = "3,1415926535897931";
  await page.key("EditVpp", "Enter");
  const copy = await startPage(page.link(), { separator: "," });
  assert.equal(copy.view.texts.EditVpp, "3,141592653589793");
  assert.deepEqual(copy.lastPicture(), page.lastPicture());
  assert.equal(copy.link(), page.link());
});

test("settings from a link show in the fields and the menus' marks", async () => {
  const page = await startPage("ch1=dc,offset=-1.5V,gain=2V&trace=dots:3&grid=off&" + kSeed);
  assert.equal(page.view.texts.EditOffset, "-1.5");
  assert.equal(page.view.texts.EditGain, "2 V");
  assert.equal(page.view.selected.RadioGroupForme, 1);
  assert.equal(page.view.marks.N3pixels2, true);
  assert.equal(page.view.marks.N1pixel1, false);
  assert.equal(page.view.marks.Off2, true);
  assert.equal(page.view.marks.On1, false);
});

test("bad words are told in a message box, then the page starts as usual", async () => {
  const page = await startPage("ch1=sine,f=abc&ch2=duty=150&seed=5");
  const message = page.view.calls.find((call) => call.startsWith("showMessage"));
  assert.equal(message,
    "showMessage Morvane: Ce lien ne peut pas s'ouvrir tel quel :\n" +
    "ch1 f=abc: not a number (write it like 200, -1.5, 2e-3, 1.5k or 1.5 kHz)\n" +
    "ch2 duty=150: the duty cycle must be between 0 and 100\n" +
    "La page s'ouvre avec les réglages de départ.");
  assert.equal(page.view.calls.indexOf(message), page.view.calls.indexOf("showPicture") + 1);
  assert.ok(page.view.pictures[0].every((byte) => byte === 255), "a white picture under the box");
  assert.equal(page.view.texts.EditFrequence, "200");
  assert.equal(page.view.texts.EditDutyCycle, "50");
  assert.ok(page.link().endsWith("&seed=5"));
});

test("the picture is told in words in the page's language, which a link carries", async () => {
  const page = await startPage("ch2=off&" + kSeed);
  assert.equal(page.view.description,
    "Voie 1 : sinusoïde, 200 Hz, 4 V crête à crête, 1 V/div ; base de temps 1 ms/div");
  await page.click("ButtonBasedetempsPlus");
  assert.equal(page.view.description,
    "Voie 1 : sinusoïde, 200 Hz, 4 V crête à crête, 1 V/div ; base de temps 2 ms/div");
  await page.click("English1");
  assert.equal(page.view.description,
    "Channel 1: sine, 200 Hz, 4 V peak to peak, 1 V/div; time base 2 ms/div");
  assert.ok(page.link().endsWith("&seed=1700000000&lang=en"), page.link());

  const copy = await startPage(page.link());
  assert.equal(copy.view.marks.English1, true);
  assert.equal(copy.view.texts.Fichier1, "File");
  assert.equal(copy.view.description, page.view.description);
  assert.deepEqual(copy.lastPicture(), page.lastPicture());
  await copy.click("Franais1");
  assert.ok(!copy.link().includes("lang"), copy.link());
});

// What the page adds to the window speaks the link's language, else the browser's; the window
// keeps its French and English, and its Language menu takes the additions with it but for a
// language of the link's that it does not speak.
test("the page's additions speak the link's or the browser's language", async () => {
  const linked = await startPage("lang=uk&" + kSeed, { browser: "de-DE,de" });
  assert.deepEqual(linked.view.languages, ["fr", "uk"]);
  assert.equal(linked.cursorsCaption(), "Курсори");
  assert.ok(linked.view.description.startsWith("Канал 1"), linked.view.description);
  assert.ok(linked.link().endsWith("&lang=uk"), linked.link());
  await linked.click("English1");
  assert.deepEqual(linked.view.languages, ["en", "uk"]);
  assert.equal(linked.view.texts.Fichier1, "File");
  assert.equal(linked.cursorsCaption(), "Курсори");
  assert.ok(linked.link().endsWith("&lang=uk"), linked.link());

  const preferred = await startPage(kSeed, { browser: "pt-BR,de" });
  assert.deepEqual(preferred.view.languages, ["fr", "pt"]);
  assert.equal(preferred.viewCaption("Mesures1"), "Medidas");
  assert.ok(!preferred.link().includes("lang"), preferred.link());
  await preferred.click("English1");
  assert.deepEqual(preferred.view.languages, ["en", "en"]);
  assert.equal(preferred.cursorsCaption(), "Cursors");
  await preferred.click("Franais1");
  assert.deepEqual(preferred.view.languages, ["fr", "fr"]);
  assert.equal(preferred.cursorsCaption(), "Curseurs");

  // lang=en is the window's word: a switch back to French takes the additions too.
  const english = await startPage("lang=en&" + kSeed, { browser: "ar" });
  assert.deepEqual(english.view.languages, ["en", "en"]);
  await english.click("Franais1");
  assert.deepEqual(english.view.languages, ["fr", "fr"]);

  for (const browser of ["", "zh-CN,ja", "en-US"]) {
    const page = await startPage(kSeed, { browser });
    assert.deepEqual(page.view.languages, ["fr", browser === "en-US" ? "en" : "fr"], browser);
  }
});

test("a bad link is told in the page's language, around morvane-render's reasons", async () => {
  const page = await startPage("lang=ar&ch1=sine,f=abc", { browser: "de" });
  const message = page.view.calls.find((call) => call.startsWith("showMessage"));
  assert.ok(message.startsWith("showMessage Morvane: لا يمكن فتح هذا الرابط كما هو:\n"), message);
  const german = await startPage("lang=xx", { browser: "de" });
  assert.ok(german.view.calls.some((call) => call.startsWith(
    "showMessage Morvane: Dieser Link lässt sich so nicht öffnen:\n" +
    "lang xx: expected one of fr, en, es, de, it, pt, ar, uk\n")), german.view.calls);
});

test("without a seed the clock runs, and the link carries the picture's seed", async () => {
  const before = Math.floor(Date.now() / 1000);
  const page = await startPage("");
  const seed = Number(page.link().match(/&seed=(\d+)$/)[1]);
  assert.ok(seed >= before && seed <= Math.floor(Date.now() / 1000) + 1, String(seed));
  const copy = await startPage(page.link());
  assert.deepEqual(copy.lastPicture(), page.lastPicture());
});

test("a message in the middle of a redraw waits for OK over the picture drawn so far",
  async () => {
    const page = await startPage(kSeed, { holdMessages: true });
    page.view.calls.length = 0;
    page.view.texts.EditFrequence = "abc";
    let done = false;
    const redraw = page.key("EditFrequence", "Enter").then(() => { done = true; });
    await new Promise((resolve) => setTimeout(resolve, 50));
    assert.equal(done, false);
    assert.deepEqual(page.view.calls.slice(-2),
      ["showPicture", "showMessage Erreur 06: Valeur non valide !"]);
    const underTheBox = page.lastPicture();
    page.view.openMessage();
    await redraw;
    assert.equal(page.view.texts.EditFrequence, "200");
    assert.equal(pictureHash(page.lastPicture()), 0x8f2dd19fe50c8b88n);
    assert.notDeepEqual(underTheBox, page.lastPicture());
  });

test("Enregistrer sous saves the window's bitmap; a failed save is told", async () => {
  const page = await startPage(kSeed);
  page.view.answers.push({ fileName: "trace", filterIndex: 1 });
  await page.click("Enregistrersous1");
  assert.ok(page.view.calls.includes('askSaveFileName oscillogram01 [{"description":' +
    '"Bitmap files (*.bmp)","pattern":"*.bmp","caption":"Bitmap files (*.bmp)"},' +
    '{"description":"All files","pattern":"*.*","caption":"All files (*.*)"}] 0'));
  const [bitmap] = page.view.saved;
  assert.equal(bitmap.format, "bmp");
  assert.equal(bitmap.fileName, "trace.bmp");
  assert.ok(bitmap.bytes instanceof Uint8Array);
  // The bytes of `morvane-render --seed 1700000000 -o start-up.bmp`, the window's writer.
  assert.equal(createHash("sha256").update(bitmap.bytes).digest("hex"),
    "4de3aee8d3360971293f592fd3ee55ab9b64041e4fbb282dab749e671595cf62");

  page.view.answers.push({ fileName: "trace.jpg", filterIndex: 1 });
  page.view.saveError = "The disk is full";
  await page.click("Jpeg1");
  assert.ok(page.view.calls.includes('askSaveFileName trace.bmp [{"description":' +
    '"JPEG files (*.JPG)","pattern":"*.JPG","caption":"JPEG files (*.JPG)"},' +
    '{"description":"All files","pattern":"*.*","caption":"All files (*.*)"}] 1'));
  assert.deepEqual(page.view.saved[1],
    { format: "jpeg", fileName: "trace.jpg", bytes: null, quality: 0.9 });
  assert.equal(page.view.calls[page.view.calls.length - 1], "showError The disk is full");
});

test("every control name of the page reaches a handler; others reach none", async () => {
  const page = await startPage(kSeed);
  const clicks = ["ButtonGainPlus", "ButtonGainMoins", "ButtonBasedetempsPlus",
    "ButtonBasedetempsMoins", "ButtonPositionPlus", "ButtonPositionMoins", "N1pixel1",
    "N2pixels1", "N3pixels1", "N1pixel2", "N2pixels2", "N3pixels2", "On1", "Off1", "Off2",
    "Franais1", "English1", "Enregistrersous1", "Jpeg1"];
  for (const name of clicks) assert.equal(await page.click(name), 1, name);
  for (const name of ["EditFrequence", "EditVpp", "EditOffset", "EditDutyCycle",
    "EditNiveauBruit", "EditPhase", "EditDecalageVertical"]) {
    assert.equal(await page.key(name, "Enter"), 1, name);
  }
  assert.equal(await page.choose("RadioGroupNumeroVoie", 3), 1);
  assert.equal(await page.choose("RadioGroupForme", 4), 1);
  for (const name of ["Quitter1", "Copier1", "CopierLien1", "EditGain", "nothing"]) {
    assert.equal(await page.click(name), 0, name);
  }
  assert.equal(await page.key("ButtonGainPlus", "Enter"), 0);
  assert.equal(await page.choose("RadioGroupForme", 5), 0);
  assert.equal(page.view.items.RadioGroupForme.length, 5, "English items after English1");
});

// Lengths around every power of two up to 4 Mi characters, and texts of those lengths that mix
// the links' separators and characters of two and three bytes in UTF-8.
const kTextSizes = [
  ...new Set(Array.from({ length: 23 }, (_, k) => [2 ** k - 1, 2 ** k, 2 ** k + 1]).flat()),
];
const kTextPattern = "ch1=sine,f=1,5 kHz&é€%";
function textOfSize(size) {
  return kTextPattern.repeat(Math.ceil(size / kTextPattern.length)).slice(0, size);
}
// Each text's copy is freed after its call: kept, the copies would take some 30 MiB a case.
function assertCopiesFreed(module) {
  assert.ok(module.HEAPU8.length <= 64 * 2 ** 20, `${module.HEAPU8.length} bytes of memory`);
}

test("text of any length reaches the window's exports and leaves the picture as it was",
  async () => {
    const page = await startPage(kSeed);
    const number = (name, types, args) => callModule(page.module, name, "number", types, args);
    // What the next redraw draws: the start-up picture, through two redraws of the time base.
    const assertStartUpPicture = async (what) => {
      await page.click("ButtonBasedetempsPlus");
      await page.click("ButtonBasedetempsMoins");
      assert.equal(pictureHash(page.lastPicture()), 0x8f2dd19fe50c8b88n, what);
    };
    const cases = {
      "morvane_start": async (text) => { await page.start(text); await page.start(kSeed); },
      "morvane_click": (text) => page.click(text),
      "morvane_key's name": (text) => page.key(text, "Enter"),
      "morvane_key's key": (text) => page.key("EditFrequence", text),
      "morvane_cursor_key": (text) => number("morvane_cursor_key", ["string", "number"], [text, 1]),
      "a field's text, which the module asks for": (text) => {
        page.view.texts.EditFrequence = text;
        return page.key("EditFrequence", "Enter");
      },
    };
    for (const [what, call] of Object.entries(cases)) {
      for (const size of kTextSizes) {
        await call(textOfSize(size));
        await assertStartUpPicture(`${what}, ${size} characters`);
      }
    }
    assertCopiesFreed(page.module);
    assert.equal(page.view.texts.EditFrequence, "200");
  });

test("text of any length reaches the practice page's exports and leaves its series as it was",
  async () => {
    const practice = { pictures: [], showPicture(rgba) { this.pictures.push(rgba.slice()); } };
    const module = await createPractice({ practice });
    const call = (name, returns, args) =>
      callModule(module, name, returns, args.map((arg) => typeof arg), args);
    // The text as it stands in the query: its "&" and "%" make words and escapes of their own.
    const query = (kinds, count, seed, language) =>
      `kinds=${kinds}&n=${count}&seed=${seed}&lang=${language}`;
    const series = (kinds, count, seed, language) =>
      call("morvane_practice_series", "string", [query(kinds, count, seed, language), language]);
    const check = (typed, language) =>
      call("morvane_practice_check", "string", [0, 0, typed, 0, language]);
    // The series, its first picture and a check of a wrong answer, drawn again after each text.
    const drawn = () => {
      const json = series("period,phase", "2", "42", "fr");
      call("morvane_practice_picture", null, [1]);
      return { json, picture: practice.pictures.pop(), check: check("1", "fr") };
    };
    const expected = drawn();
    assert.match(expected.check, /"verdict":"wrong"/);
    const cases = {
      "the series' kinds": (text) => series(text, "2", "42", "fr"),
      "the series' length": (text) => series("period", text, "42", "fr"),
      "the series' seed": (text) => series("period", "2", text, "fr"),
      "the series' language": (text) => series("period", "2", "42", text),
      "the counts' query": (text) => call("morvane_practice_counts", "string", [text, "fr"]),
      "the kinds' language": (text) => call("morvane_practice_kinds", "string", [text]),
      "the levels' query": (text) => call("morvane_practice_levels", "string", [text, "fr"]),
      "the levels' language": (text) => call("morvane_practice_levels", "string", ["", text]),
      "an answer": (text) => check(text, "fr"),
      "an answer's language": (text) => check("1", text),
      "a cursor key": (text) => call("morvane_cursor_key", "number", [text, 0]),
      "a box's stored state": (text) => call("morvane_practice_box", "string", [text, 0, "", ""]),
      "a box's stored status": (text) => call("morvane_practice_box", "string", ["open", 0, text, ""]),
      "a check's verdict": (text) => call("morvane_practice_box", "string", ["open", 0, "", text]),
      "outcome letters": (text) => call("morvane_practice_outcomes", "string", [text]),
    };
    call("morvane_practice_offer_cursors", null, []);
    for (const [what, run] of Object.entries(cases)) {
      for (const size of kTextSizes) {
        run(textOfSize(size));
        assert.deepEqual(drawn(), expected, `${what}, ${size} characters`);
      }
    }
    assertCopiesFreed(module);
  });

test("an exercise drawn ahead shows as drawn then, and leaves the one on show as it was",
  async () => {
    const practice = { pictures: [], showPicture(rgba) { this.pictures.push(rgba.slice()); } };
    const module = await createPractice({ practice });
    const call = (name, returns, args) =>
      callModule(module, name, returns, args.map((arg) => typeof arg), args);
    const start = () => {
      call("morvane_practice_series", "string", ["kinds=period,phase&n=4&seed=42", "fr"]);
      call("morvane_practice_picture", null, [0]);
      call("morvane_practice_offer_cursors", null, []);
    };
    // The cursors' readings and their box's place over the picture on show, then each of the
    // next pictures.
    const shown = () => ({
      cursors: call("morvane_cursors", "string", []),
      place: call("morvane_readout_place", "string", [120, 40]),
    });
    const pictures = (ahead) => {
      start();
      const seen = [];
      for (const index of [1, 2, 3, 2]) {
        const before = shown();
        if (ahead) {
          call("morvane_practice_draw_ahead", null, [index]);
          call("morvane_practice_draw_ahead", null, [index]);
          assert.deepEqual(shown(), before, `the picture on show while ${index} is drawn ahead`);
        }
        call("morvane_practice_picture", null, [index]);
        seen.push({ picture: practice.pictures.pop(), ...shown() });
      }
      return seen;
    };
    const drawnThen = pictures(false);
    assert.notDeepEqual(drawnThen[0].picture, drawnThen[1].picture);
    assert.deepEqual(pictures(true), drawnThen);
    // A new series forgets a picture drawn ahead for the one before.
    start();
    call("morvane_practice_draw_ahead", null, [1]);
    call("morvane_practice_series", "string", ["kinds=period,phase&n=4&seed=43", "fr"]);
    call("morvane_practice_picture", null, [1]);
    const other = practice.pictures.pop();
    call("morvane_practice_picture", null, [1]);
    assert.deepEqual(other, practice.pictures.pop());
    assertCopiesFreed(module);
  });

// A suspended attempt's boxes as the page has always stored them read back the same, stray words
// and numbers included; a check then moves them on by the exercises' rules.
test("the practice page's boxes and outcomes follow the exercises' rules", async () => {
  const module = await createPractice({ practice: { showPicture() {} } });
  const box = (state, tries, shown, verdict) =>
    JSON.parse(callModule(module, "morvane_practice_box", "string",
      ["string", "number", "string", "string"], [state, tries, shown, verdict]));
  const stored = (state, tries, shown, outcome) => ({ state, tries, shown, outcome });
  for (const [[state, tries, shown, verdict], expected] of [
    [["open", 0, "", ""], stored("open", 0, null, "-")],
    [["open", 1, "hint", ""], stored("open", 1, "hint", "-")],
    [["right", 1, "right", ""], stored("right", 1, "right", "h")],
    [["revealed", 2, "worked", ""], stored("revealed", 2, "worked", "m")],
    [["revealed", 7, "tooLong", ""], stored("revealed", 2, null, "m")],
    [["done", -3, "maybe", ""], stored("open", 0, null, "-")],
    [["open", NaN, "", ""], stored("open", 0, null, "-")],
    [["open", 0, "", "right"], stored("right", 0, "right", "a")],
    [["open", 0, "", "unread"], stored("open", 0, "unread", "-")],
    [["open", 0, "unread", "wrong"], stored("open", 1, "hint", "-")],
    [["open", 1, "hint", "wrong"], stored("revealed", 2, "worked", "m")],
    [["right", 0, "right", "wrong"], stored("right", 0, "right", "a")],
  ]) {
    assert.deepEqual(box(state, tries, shown, verdict), expected, `${state} ${tries} ${shown} ${verdict}`);
  }
  const outcomes = (letters) =>
    JSON.parse(callModule(module, "morvane_practice_outcomes", "string", ["string"], [letters]));
  assert.deepEqual(outcomes("ahmax-"),
    { outcome: "m", rightAtOnce: 2, rightAfterHint: 1, right: 3, unanswered: 2, missed: [2] });
  assert.equal(outcomes("ah").outcome, "h");
  assert.equal(outcomes("aa").outcome, "a");
});
