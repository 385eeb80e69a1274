// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page: a class set's request, its files made by the teacher's module (the same
// writers as morvane-worksheet's, in a worker) and saved as downloads, the practice page's link
// for the same series, and a preview of the first student's first exercise. The kinds, levels,
// limits and refusals are the modules' own; the page only gathers the words.

import { downloadBlob } from "../shared/download.js";
import { whenIdle } from "../shared/idle_work.js";
import { callModule, ModuleStopped } from "../shared/module_calls.js";
import { loadModule } from "../shared/module_loader.js";
import { keepOfflineCopy } from "../shared/offline_copy.js";
import { directionOf, isLanguage, switchedLanguage } from "../shared/texts.js";
import { kFixedTexts, kTexts } from "./teacher_texts.js";

const params = new URLSearchParams(window.location.search);
// The page speaks the link's language, the sheets' language at first.
let language = isLanguage(params.get("lang")) ? params.get("lang") : "fr";
// As on the practice page, the switch goes between French and the link's language.
const otherLanguage = language === "fr" ? "en" : language;
let module = null;
let levels = [];

const $ = (id) => document.getElementById(id);
const text = (key) => kTexts[language][key];

// The link's words of the form's fields, beside the request reader's kinds, n, seed, lang,
// level and tolerance.
const kFieldWords = {
  title: "SetTitle", class: "ClassName", "per-page": "PerPage", picture: "PictureSettings",
  mastery: "Mastery",
};

function call(name, returns, args) {
  return callModule(module, name, returns, args.map((arg) => typeof arg), args);
}

function showPageMessage(message) {
  $("PageMessage").textContent = message;
  $("PageMessage").hidden = !message;
}

// -- the teacher's module, in its worker -----------------------------------------------------

// Its megabytes would hold back the page's own module and first paint: the worker starts once
// the form is shown and the page is idle, or at the first click that needs it. What is asked
// before waits for it.
let worker = null;
let workerStarted;
const startedWorker = new Promise((resolve) => {
  workerStarted = resolve;
});
const waiting = new Map();
let lastId = 0;

function startTeacher() {
  if (worker) return;
  worker = new Worker("teacher_worker.js");
  // A class set's progress comes before its answer, to the bar.
  worker.onmessage = ({ data }) => {
    if (data.progress) {
      showProgress(data.progress);
      return;
    }
    waiting.get(data.id)(data);
    waiting.delete(data.id);
  };
  workerStarted(worker);
}

async function teacher(call, words, bytes) {
  const started = await startedWorker;
  const id = ++lastId;
  return new Promise((resolve) => {
    waiting.set(id, resolve);
    started.postMessage({ id, call, words, bytes });
  });
}

// -- the request -----------------------------------------------------------------------------

function checkedKinds() {
  return [...$("KindsBox").querySelectorAll("input:checked")].map((input) => input.value);
}

function checkedAsks() {
  return [...$("OwnAsksBox").querySelectorAll("input:checked")].map((input) => input.value);
}

// The teacher's own exercise once a reading of the picture is ticked: its settings as the
// picture's field holds them, the readings and the place.
function ownWords() {
  const asks = checkedAsks();
  if (asks.length === 0) return null;
  return { exercise: $("PictureSettings").value.trim(), ask: asks.join(","), place: $("OwnPlace").value };
}

// The request as the link's words (the practice page's and this page's).
function linkWords() {
  const words = new URLSearchParams();
  const own = ownWords();
  // The own exercise alone needs no kind.
  if (checkedKinds().length > 0 || own?.place !== "only") words.set("kinds", checkedKinds().join(","));
  words.set("n", $("Variants").value.trim());
  words.set("seed", $("Seed").value.trim());
  words.set("lang", $("SetLanguage").value);
  if ($("LevelChoice").value) words.set("level", $("LevelChoice").value);
  if ($("Tolerance").value.trim()) words.set("tolerance", $("Tolerance").value.trim());
  if (own) {
    words.set("exercise", own.exercise);
    words.set("ask", own.ask);
    words.set("exercise-place", own.place);
  }
  return words;
}

// The request as morvane-worksheet's option words.
function optionWords() {
  const link = linkWords();
  const words = ["--variants", link.get("n"), "--seed", link.get("seed"), "--lang", link.get("lang")];
  if (link.has("kinds")) words.unshift("--kinds", link.get("kinds"));
  if (link.has("level")) words.push("--level", link.get("level"));
  if (link.has("tolerance")) words.push("--tolerance", link.get("tolerance"));
  if (link.has("exercise"))
    words.push("--exercise", link.get("exercise"), "--ask", link.get("ask"),
      "--exercise-place", link.get("exercise-place"));
  if ($("SetTitle").value) words.push("--title", $("SetTitle").value);
  if ($("ClassName").value) words.push("--class", $("ClassName").value);
  return words;
}

function pageLink() {
  const words = linkWords();
  for (const [word, id] of Object.entries(kFieldWords)) if ($(id).value) words.set(word, $(id).value);
  if ($("KeyApart").checked) words.set("key", "apart");
  return words;
}

function practiceLink() {
  const words = linkWords();
  return new URL(`practice.html?${words.toString()}`, window.location.href).href;
}

// -- the form --------------------------------------------------------------------------------

// The levels, kinds and readings are in the page as the build wrote them, in French, each kind
// a box in KindsBox and each reading offered one in OwnAsksBox (src/web/teacher/teacher_form): the module
// says them in the page's language, and a link ticks its own.

// The levels in the page's language; the one the link names, if any.
function fillLevels() {
  const { chosen, levels: offered } = JSON.parse(
    call("morvane_practice_levels", "string", [params.toString(), language]),
  );
  const titles = new Map(offered.map(({ name, title }) => [name, title.charAt(0).toUpperCase() + title.slice(1)]));
  for (const option of $("LevelChoice").options) option.text = option.value ? titles.get(option.value) : text("noLevel");
  levels = offered;
  return chosen;
}

function fillKinds(firstKinds) {
  const kinds = JSON.parse(call("morvane_practice_kinds", "string", [language]));
  for (const { name, title, asks } of kinds) {
    const input = $(`Kind-${name}`);
    if (firstKinds) input.checked = firstKinds.includes(name);
    input.labels[0].textContent = title;
    $(`Asks-${name}`).textContent = asks.join(" ");
  }
}

function fillAsks() {
  const kinds = JSON.parse(call("morvane_practice_kinds", "string", [language]));
  for (const { name, title } of kinds) {
    const input = $(`OwnAsk-${name}`);
    if (input) input.labels[0].textContent = title;  // else a kind the teacher cannot ask
  }
}

let ownChecks = 0;

// The module's refusal of the own exercise, in the words' language, or nothing.
async function checkOwn() {
  const check = ++ownChecks;
  const words = optionWords();
  if (!words.includes("--exercise")) {
    showOwnMessage("");
    return;
  }
  words.splice(words.indexOf("--variants"), 2);
  const { most, message } = await teacher("most", words);
  if (check === ownChecks) showOwnMessage(most > 0 ? "" : message);
}

function showOwnMessage(message) {
  $("OwnMessage").textContent = message;
  $("OwnMessage").hidden = !message;
}

function pickLevel() {
  const level = levels.find(({ name }) => name === $("LevelChoice").value);
  for (const input of $("KindsBox").querySelectorAll("input"))
    input.checked = level ? level.kinds.includes(input.value) : !input.dataset.named;
}

function newDraw() {
  $("Seed").value = String(Math.floor(Date.now() / 1000));
}

// The form's fields as the link gives them, before the modules are there: each field its word,
// the kinds and readings it names ticked (the page holds every kind but those drawn only when
// named ticked, as a link that names none asks).
function fillFieldsFromLink() {
  const named = (word) => params.get(word)?.split(",").map((kind) => kind.trim());
  for (const [box, word] of [["KindsBox", "kinds"], ["OwnAsksBox", "ask"]]) {
    const ticked = named(word);
    if (ticked) for (const input of $(box).querySelectorAll("input")) input.checked = ticked.includes(input.value);
  }
  // The count as the practice link words it, or as the command line does.
  const count = params.get("n") ?? params.get("variants");
  if (count !== null) $("Variants").value = count;
  if (params.has("seed")) $("Seed").value = params.get("seed");
  else newDraw();
  $("SetLanguage").value = language;
  if (params.has("tolerance")) $("Tolerance").value = params.get("tolerance");
  for (const [word, id] of Object.entries(kFieldWords)) if (params.has(word)) $(id).value = params.get(word);
  if (params.has("exercise")) $("PictureSettings").value = params.get("exercise");
  if (params.get("exercise-place") === "first") $("OwnPlace").value = "first";
  $("KeyApart").checked = params.get("key") === "apart";
}

// Then what the page's module says: the level the link names, with its kinds where the link
// names none, and the kinds' and levels' words in the page's language.
function fillFromModule() {
  const chosen = fillLevels();
  if (chosen) $("LevelChoice").value = chosen;
  const level = levels.find(({ name }) => name === chosen);
  fillKinds(params.has("kinds") ? null : level?.kinds);
  fillAsks();
  checkOwn();
}

// The count's limits are the module's for the kinds, seed and level, so that the field never
// offers a count they cannot give; the first time, its usual count where the link gives none.
async function limitVariants() {
  const words = optionWords();
  words.splice(words.indexOf("--variants"), 2);
  const { most, usual } = await teacher("most", words);
  const field = $("Variants");
  if (!field.value) field.value = String(Math.min(usual, most > 0 ? most : usual));
  field.min = "1";
  if (most > 0) field.max = String(most);
  else field.removeAttribute("max");
}

// -- what the request gives ------------------------------------------------------------------

const preview = $("PreviewPicture");
function showPicture(rgba) {
  preview.getContext("2d").putImageData(new ImageData(rgba, preview.width, preview.height), 0, 0);
}

function showPreview() {
  const words = linkWords();
  const answer = JSON.parse(call("morvane_practice_series", "string", [words.toString(), language]));
  const first = answer.exercises?.[0];
  preview.hidden = !first;
  $("PreviewExercise").textContent = first ? `${first.title}. ${first.description}` : answer.error;
  $("PreviewQuestions").replaceChildren(
    ...(first?.questions ?? []).map((question) => {
      const item = document.createElement("li");
      item.textContent = question.text;
      return item;
    }),
  );
  if (!first) return;
  preview.setAttribute("aria-label", `${first.title}. ${first.legends}`);
  call("morvane_practice_picture", null, [0]);
}

// The quiet zone the codes' readers need around the modules, in modules.
const kQuietZone = 4;

async function showQrCode(link) {
  const { width, modules } = await teacher("qr", [link]);
  if ($("PracticeLink").href !== link) return;  // a later link is on its way
  const side = width + 2 * kQuietZone;
  let dark = "";
  for (let y = 0; y < width; y++)
    for (let x = 0; x < width; x++)
      if (modules[y * width + x]) dark += `M${x + kQuietZone} ${y + kQuietZone}h1v1h-1z`;
  const svg = $("PracticeQr");
  svg.setAttribute("viewBox", `0 0 ${side} ${side}`);
  svg.setAttribute("aria-label", text("qr"));
  svg.dataset.link = link;
  svg.innerHTML = `<rect width="${side}" height="${side}" fill="#FFFFFF"/><path fill="#000000" d="${dark}"/>`;
}

// The key's rows of the first variant, as the key writes them: each exercise's title, then its
// rows.
async function showKeyPreview() {
  const words = optionWords();
  const { key } = await teacher("key", words);
  if (optionWords().join("\n") !== words.join("\n")) return;  // a later request is on its way
  const blocks = key.split("\n\n").filter((block) => block.trim());
  $("KeyPreview").replaceChildren(
    ...blocks.map((block) => {
      const [title, ...rows] = block.trim().split("\n");
      const heading = document.createElement("p");
      heading.className = "key-title";
      heading.textContent = title;
      const list = document.createElement("ul");
      for (const row of rows) {
        const item = document.createElement("li");
        item.textContent = row;
        list.append(item);
      }
      const exercise = document.createElement("div");
      exercise.append(heading, list);
      return exercise;
    }),
  );
}

function showPracticeLink() {
  const link = practiceLink();
  $("PracticeLink").href = link;
  $("PracticeLink").textContent = link;
  return link;
}

// The page's address follows the form once the module has read the link's level.
function showLinks() {
  history.replaceState(null, "", `?${pageLink().toString()}`);
  return showPracticeLink();
}

function showRequest() {
  showQrCode(showLinks());
  showPreview();
  showKeyPreview();
}

// -- the files -------------------------------------------------------------------------------

const kButtons = {
  SheetsButton: "sheets", KeyButton: "key", BankButton: "bank", QtiButton: "qti", ScormButton: "scorm",
};
// The practice page a SCORM package holds, as the site publishes it beside this page.
const kScormPage = "morvane-practice.html";

let busy = false;

// Steps done of the total while a class set is made; a bar without a value until the first.
function showProgress({ done, total }) {
  const bar = $("ProgressBar");
  bar.max = total;
  bar.value = done;
}

// The practice page's file handed to the teacher's module once, for every package after it.
let pageHanded = null;
function handScormPage() {
  pageHanded ??= (async () => {
    const response = await fetch(kScormPage).catch(() => null);
    if (!response?.ok) throw new Error(text("moduleFailed")(kScormPage));
    await teacher("hand", [kScormPage], new Uint8Array(await response.arrayBuffer()));
  })().catch((error) => {
    pageHanded = null;
    throw error;
  });
  return pageHanded;
}

// The request as the program's option words for the file wanted.
function fileWords(what) {
  const names = text("names");
  const words = optionWords();
  // A bank and a package have no pages: the program refuses --per-page for them.
  if (what === "bank" || what === "qti") words.push("-o", names[what]);
  else if (what === "scorm") {
    if ($("Mastery").value.trim()) words.push("--mastery", $("Mastery").value.trim());
    words.push("--format", "scorm", "-o", names.scorm);
  }
  else if (what === "key" || $("KeyApart").checked)
    words.push("--per-page", $("PerPage").value, "--key", names.key, "-o", names.sheets);
  else words.push("--per-page", $("PerPage").value, "-o", names.sheets);
  return words;
}

// A click before the modules are there waits for them, the file said to be on its way.
async function download(what) {
  if (busy) return;
  startTeacher();
  const wanted = text("names")[what];
  showPageMessage("");
  $("Progress").textContent = text("making")(wanted);
  $("ProgressBar").removeAttribute("value");
  $("ProgressBar").hidden = false;
  $("Files").setAttribute("aria-busy", "true");
  // Marked rather than disabled, which would take the keyboard's focus away from the button.
  busy = true;
  for (const id of Object.keys(kButtons)) $(id).setAttribute("aria-disabled", "true");
  try {
    await ready;
    if (checkedKinds().length === 0 && !ownWords()) {
      $("Progress").textContent = "";
      showPageMessage(text("noKind"));
      return;
    }
    const words = fileWords(what);
    if (what === "scorm") await handScormPage();
    const answer = await teacher("make", words);
    if (answer.status !== 0) {
      $("Progress").textContent = "";
      showPageMessage(answer.message);
      return;
    }
    downloadBlob(new Blob([answer.files.find((file) => file.name === wanted).bytes]), wanted);
    $("Progress").textContent = text("made")(wanted);
  } catch (error) {
    $("Progress").textContent = "";
    showPageMessage(error?.message || String(error));
  } finally {
    $("ProgressBar").hidden = true;
    $("Files").removeAttribute("aria-busy");
    busy = false;
    for (const id of Object.keys(kButtons)) $(id).removeAttribute("aria-disabled");
  }
}

// -- the picture for a test -------------------------------------------------------------------

function showPictureMessage(message) {
  $("PictureMessage").textContent = message;
  $("PictureMessage").hidden = !message;
}

let drawing = false;

// The PNG that morvane-render writes for the same settings, scale and marks.
async function downloadPicture() {
  if (drawing) return;
  startTeacher();
  drawing = true;
  $("PictureButton").setAttribute("aria-disabled", "true");
  try {
    const answer = await teacher("picture", [
      $("PictureSettings").value, $("PictureScale").value, $("PictureMarks").checked ? "1" : "0",
    ]);
    showPictureMessage(answer.drawn ? "" : answer.message);
    if (!answer.drawn) return;
    const name = text("names").picture;
    downloadBlob(new Blob([answer.bytes]), name);
    $("Progress").textContent = text("made")(name);
  } finally {
    drawing = false;
    $("PictureButton").removeAttribute("aria-disabled");
  }
}

// -- the page's language ---------------------------------------------------------------------

function applyLanguage() {
  document.documentElement.lang = language;
  document.documentElement.dir = directionOf(language);
  document.title = text("pageTitle");
  for (const id of kFixedTexts) $(id).textContent = text(id);
  const switched = switchedLanguage(language, otherLanguage);
  $("LanguageButton").lang = switched.code;
  $("LanguageButton").textContent = switched.name;
  // The window's page speaks French and English; French is its default.
  $("WindowLink").href = language === "en" ? "./?lang=en" : "./";
  $("PracticePageLink").href = language === "fr" ? "practice.html" : `practice.html?lang=${language}`;
  $("PracticeQr").setAttribute("aria-label", text("qr"));
}

function switchLanguage() {
  language = switchedLanguage(language, otherLanguage).code;
  applyLanguage();
  fillLevels();
  fillKinds();
  fillAsks();
  showRequest();
}

// The form's fields from the link at once; the level, the kinds' words and the preview once the
// page's module is there.
async function showForm() {
  applyLanguage();
  fillFieldsFromLink();
  showPracticeLink();
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
    throw new Error(text("noWebAssembly"));
  if (typeof createMorvane !== "function") throw new Error(text("moduleFailed")("morvane-practice.js"));
  module = await loadModule({ practice: { showPicture } });
  fillFromModule();
  showLinks();
  showPreview();
}

// Then, once the page is idle, the teacher's module: the count, its limits, the QR code and the
// key.
async function startTeacherWork() {
  whenIdle(startTeacher);
  await limitVariants();
  showRequest();
}

const shown = showForm();
const ready = shown.then(startTeacherWork).catch((error) => {
  if (!(error instanceof ModuleStopped)) showPageMessage(error?.message || String(error));
  throw error;
});

// What the form's controls do needs the page's module: a change made before it waits for it.
function afterShown(task) {
  return (event) => shown.then(() => task(event), () => {});
}

$("LanguageButton").addEventListener("click", afterShown(switchLanguage));
$("RequestForm").addEventListener("submit", (event) => event.preventDefault());
$("RequestForm").addEventListener("change", afterShown((event) => {
  if (event.target.id === "LevelChoice") pickLevel();
  showRequest();
  if (["LevelChoice", "Seed"].includes(event.target.id) || event.target.closest("#KindsBox"))
    limitVariants();
}));
$("NewDrawButton").addEventListener("click", afterShown(() => {
  newDraw();
  showRequest();
  limitVariants();
}));
$("CopyPracticeLink").addEventListener("click", afterShown(async () => {
  await navigator.clipboard.writeText($("PracticeLink").href);
  $("Progress").textContent = text("copied");
}));
for (const [id, what] of Object.entries(kButtons)) $(id).addEventListener("click", () => download(what));
$("PictureButton").addEventListener("click", downloadPicture);
$("TestPicture").addEventListener("change", afterShown(() => {
  showRequest();
  limitVariants();
  checkOwn();
}));

// The teacher's module is kept offline as the service worker sees it fetched: fetched again
// (from the browser's cache) once the worker controls the page.
async function keepTeacherOffline() {
  keepOfflineCopy();
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  await Promise.all(["teacher/morvane-teacher.js", "teacher/morvane-teacher.wasm", kScormPage].map((file) => fetch(file)));
}

const offline = ready.then(keepTeacherOffline, keepTeacherOffline);
window.morvane = { ready, offline };
