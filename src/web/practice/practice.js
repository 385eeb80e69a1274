// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page: a series of exercises drawn by the module from the link's kinds, length,
// seed, level and tolerance; each answer checked by the module as the student asks, with a hint after a first
// wrong answer and the worked answer after a second; the score at the end, which tells the
// exercises right at once from those right after a hint. Launched from a SCORM package
// (scorm=1 in its link), it reports the attempt to the platform's runtime and resumes it there.

import { enqueue, idle } from "../shared/call_queue.js";
import { refreshCursors, setUpCursors } from "../shared/cursors.js";
import { whenIdle } from "../shared/idle_work.js";
import { callModule, kLongestText, ModuleStopped } from "../shared/module_calls.js";
import { loadModule } from "../shared/module_loader.js";
import { keepOfflineCopy } from "../shared/offline_copy.js";
import { kFixedTexts, kTexts } from "./practice_texts.js";
import { kLongestSuspendData, ScormAttempt } from "./scorm_runtime.js";
import { directionOf, isLanguage, switchedLanguage } from "../shared/texts.js";

// No link of the page's comes near the limit: a longer one is not read at all, and the page
// says so over its chooser.
const linkTooLong = window.location.search.replace(/^\?/, "").length > kLongestText;
const params = new URLSearchParams(linkTooLong ? "" : window.location.search);
let language = isLanguage(params.get("lang")) ? params.get("lang") : "fr";
// The language the switch offers besides French.
let otherLanguage = language === "fr" ? "en" : language;
let module = null;

// The series on show: the module's JSON, the exercises of this round (indices into it, all of
// them at first, the missed ones on a retry), where the student is, each box's state and the
// outcomes of the round's exercises so far, as the module's rules make them
// (morvane_practice_box, morvane_practice_outcomes).
let series = null;
let levels = [];  // the module's, for the chooser
let round = [];
let position = 0;
let boxes = [];
let roundOutcomes = [];

// Inside a platform: the package's link says so, and the attempt is the runtime's, or null
// where none answers. The first answers to each exercise are the attempt's ("a" right at once,
// "h" after a hint, "m" missed, "-" not yet); a retry of the missed ones is practice.
const inPackage = params.get("scorm") === "1";
let attempt = null;
let outcomes = "";
let firstRound = true;

const $ = (id) => document.getElementById(id);
const text = (key) => kTexts[language][key];

function call(name, returns, args) {
  try {
    return callModule(module, name, returns, args.map((arg) => typeof arg), args);
  } catch (error) {
    if (error instanceof ModuleStopped) showStopped();
    throw error;
  }
}

function showPageMessage(message) {
  $("PageMessage").textContent = message;
  $("PageMessage").hidden = !message;
}

function showOnly(sectionId) {
  for (const id of ["Chooser", "ExerciseArea", "Score"]) $(id).hidden = id !== sectionId;
}

// The module stopped part way through a call: nothing it shows can be trusted from then on, so
// the page says so in its language and offers a fresh start: with its link again, or without
// it where the link's start was what failed.
let started = false;
function showStopped() {
  showOnly(null);
  showPageMessage(text("moduleStopped"));
  const reload = document.createElement("button");
  reload.type = "button";
  reload.id = "ReloadButton";
  reload.textContent = text("ReloadButton");
  reload.addEventListener("click", () => {
    if (started) window.location.reload();
    else window.location.replace(window.location.pathname);
  });
  $("PageMessage").append(" ", reload);
  reload.focus();
}

// -- the picture -----------------------------------------------------------------------------

const canvas = $("ExercisePicture");
const context = canvas.getContext("2d");

function showPicture(rgba) {
  context.putImageData(new ImageData(rgba, canvas.width, canvas.height), 0, 0);
}

// Enlarged, every picture pixel stays a sharp block; reduced, it is smoothed rather than lose
// thin lines and legends.
new ResizeObserver(() => {
  canvas.classList.toggle(
    "enlarged",
    canvas.clientWidth * window.devicePixelRatio >= canvas.width,
  );
}).observe(canvas);

// The measuring cursors would give the answers away: only a teacher's link shows them, for a
// demonstration, with the window's cursors.
function offerCursors() {
  // Shown at once, and the picture in the tab order for the arrow keys that move them.
  call("morvane_practice_offer_cursors", null, []);
  setUpCursors(enqueue, call, canvas);
  canvas.tabIndex = 0;
  new ResizeObserver(() => enqueue(refreshCursors)).observe(canvas);
}

// -- the chooser -----------------------------------------------------------------------------

// The words of a teacher's link that every series of the page keeps; the level is the chooser's.
const kLinkedWords = ["seed", "tolerance"];

// The levels' choice, the link's level first, then the one picked; the module's names.
function fillLevels() {
  const choice = $("LevelChoice");
  const { chosen, levels: offered } = JSON.parse(
    call("morvane_practice_levels", "string", [params.toString(), language]),
  );
  const picked = choice.options.length > 0 ? choice.value : (chosen ?? "");
  const none = new Option(text("noLevel"), "");
  const options = offered.map(
    ({ name, title }) => new Option(title.charAt(0).toUpperCase() + title.slice(1), name),
  );
  choice.replaceChildren(none, ...options);
  choice.value = picked;
  levels = offered;
}

// A level picked ticks its kinds; none, every kind but those a series draws only when named.
function pickLevel() {
  const level = levels.find(({ name }) => name === $("LevelChoice").value);
  for (const input of $("KindsBox").querySelectorAll("input"))
    input.checked = level ? level.kinds.includes(input.value) : !input.dataset.named;
  limitCount();
}

function fillChooser() {
  fillLevels();
  const box = $("KindsBox");
  const checked = new Set(
    [...box.querySelectorAll("input:checked")].map((input) => input.value),
  );
  const kinds = JSON.parse(call("morvane_practice_kinds", "string", [language]));
  // At first the level's kinds, or every kind but those drawn only when named.
  const first = checked.size === 0;
  const level = levels.find(({ name }) => name === $("LevelChoice").value);
  const firstKinds = level ? new Set(level.kinds) : null;
  const items = kinds.map(({ name, title, named }) => {
    const input = document.createElement("input");
    input.type = "checkbox";
    input.id = `Kind-${name}`;
    input.value = name;
    if (named) input.dataset.named = "true";
    const firstChecked = firstKinds ? firstKinds.has(name) : !named;
    input.checked = first ? firstChecked : checked.has(name);
    const label = document.createElement("label");
    label.htmlFor = input.id;
    label.textContent = title;
    const row = document.createElement("div");
    row.className = "kind";
    row.append(input, label);
    return row;
  });
  box.replaceChildren($("KindsLegend"), ...items);
  limitCount();
}

// The words of a series the chooser's choice asks for: the kinds ticked, the count typed and
// the link's seed, level and tolerance, where it gives them.
function chosenWords() {
  const kinds = [...$("KindsBox").querySelectorAll("input:checked")].map((input) => input.value);
  const words = new URLSearchParams({ kinds: kinds.join(","), n: $("SeriesLength").value });
  for (const key of kLinkedWords) if (params.has(key)) words.set(key, params.get(key));
  if ($("LevelChoice").value) words.set("level", $("LevelChoice").value);
  return words;
}

// The count field's limits are the module's for the kinds ticked, so that it never offers a
// count they cannot give.
function limitCount() {
  const field = $("SeriesLength");
  const words = chosenWords();
  words.delete("n");
  const { least, most, usual } = JSON.parse(
    call("morvane_practice_counts", "string", [words.toString(), language]),
  );
  field.min = String(least);
  field.max = String(most);
  if (!field.value) field.value = String(usual);
}

function showChooser() {
  fillChooser();
  showOnly("Chooser");
}

// -- a series --------------------------------------------------------------------------------

// The series a query's words ask for; false when the module refused them, with its reason on
// show.
function drawSeries(query) {
  const answer = JSON.parse(call("morvane_practice_series", "string", [query, language]));
  if (answer.error) {
    showPageMessage(answer.error);
    return false;
  }
  showPageMessage("");
  series = answer;
  return true;
}

function startSeries(query) {
  if (!drawSeries(query)) {
    showChooser();
    return;
  }
  round = series.exercises.map((_, index) => index);
  startRound();
}

function startRound() {
  position = 0;
  roundOutcomes = [];
  showExercise();
}

function exerciseIndex() {
  return round[position];
}

// The choice beside a box, as the series names it: the words of its legend and of its options,
// from 1.
const kChoices = {
  lead: { legend: "leading", option: "channel" },
  slope: { legend: "slope", option: "slopeOption" },
};

function leadGroupName(box) {
  return `Lead${box + 1}`;
}

function questionItem(question, box) {
  const item = document.createElement("li");
  const asked = document.createElement("p");
  asked.id = `Question${box + 1}`;
  asked.textContent = question.text;

  const row = document.createElement("p");
  row.className = "answer";
  const label = document.createElement("label");
  label.htmlFor = `Answer${box + 1}`;
  label.textContent = `${question.symbol} =`;
  const input = document.createElement("input");
  input.id = `Answer${box + 1}`;
  input.type = "text";
  input.inputMode = "decimal";
  input.autocomplete = "off";
  input.spellcheck = false;
  input.setAttribute("aria-describedby", `Question${box + 1} Unit${box + 1} Status${box + 1}`);
  const unit = document.createElement("span");
  unit.id = `Unit${box + 1}`;
  unit.className = "unit";
  unit.textContent = question.unit;
  row.append(label, input, unit);
  item.append(asked, row);

  if (question.choice) {
    const choice = kChoices[question.choice];
    const group = document.createElement("fieldset");
    group.className = "lead";
    const legend = document.createElement("legend");
    legend.textContent = text(choice.legend);
    group.append(legend);
    for (const option of [1, 2]) {
      const radio = document.createElement("input");
      radio.type = "radio";
      radio.name = leadGroupName(box);
      radio.id = `${leadGroupName(box)}-${option}`;
      radio.value = String(option);
      const radioLabel = document.createElement("label");
      radioLabel.htmlFor = radio.id;
      radioLabel.textContent = text(choice.option)(option);
      group.append(radio, radioLabel);
    }
    item.append(group);
  }

  const status = document.createElement("p");
  status.id = `Status${box + 1}`;
  status.className = "status";
  item.append(status);
  return item;
}

// Every text of the exercise on show, in the page's language; the boxes keep what was typed.
function renderExercise() {
  const exercise = series.exercises[exerciseIndex()];
  $("ExerciseTitle").textContent = text("exercise")(
    position + 1,
    round.length,
    exercise.title,
  );
  canvas.setAttribute("aria-label", exercise.description);
  const legends = exercise.legends.map((line) => {
    const span = document.createElement("span");
    span.textContent = line;
    return span;
  });
  $("Legends").replaceChildren(...legends);
  const typed = boxes.map((_, box) => $(`Answer${box + 1}`)?.value ?? "");
  const leads = boxes.map((_, box) => chosenLead(box));
  $("Questions").replaceChildren(...exercise.questions.map(questionItem));
  boxes.forEach((state, box) => {
    $(`Answer${box + 1}`).value = typed[box];
    if (leads[box]) $(`${leadGroupName(box)}-${leads[box]}`).checked = true;
    renderStatus(box);
  });
  $("NextButton").textContent =
    position + 1 === round.length ? text("lastNext") : text("NextButton");
}

// A box's state by the exercises' rules: as stored, then after a check's verdict where one is
// given; {state, tries, shown, outcome}.
function boxState(state, tries, shown, verdict = "") {
  return JSON.parse(call("morvane_practice_box", "string", [state, tries, shown ?? "", verdict]));
}

// Outcome letters taken together: the whole's, the counts and the missed ones' positions.
function outcomesOf(letters) {
  return JSON.parse(call("morvane_practice_outcomes", "string", [letters.join("")]));
}

function showExercise() {
  const exercise = series.exercises[exerciseIndex()];
  boxes = exercise.questions.map(() => ({ ...boxState("open", 0, null), typed: "" }));
  $("Questions").replaceChildren();
  renderExercise();
  $("Feedback").textContent = "";
  call("morvane_practice_picture", null, [exerciseIndex()]);
  drawNextAhead();
  showOnly("ExerciseArea");
  enqueue(refreshCursors);
  // The heading, read out by a screen reader, and one Tab from the first box; a box would open
  // a phone's keyboard over the picture.
  $("ExerciseTitle").focus();
}

// The next exercise's picture, drawn while the student works on this one, so that the next
// button shows it at once; the module keeps it until it is shown or the series changes.
function drawNextAhead() {
  const shown = series;
  whenIdle(() => {
    if (series !== shown || position + 1 >= round.length) return;
    try {
      call("morvane_practice_draw_ahead", null, [round[position + 1]]);
    } catch {
      // A stopped module is already told; the next exercise is drawn when shown.
    }
  });
}

function chosenLead(box) {
  const chosen = document.querySelector(`input[name="${leadGroupName(box)}"]:checked`);
  return chosen ? Number(chosen.value) : 0;
}

// The box's answer as it was last checked, so that its status is told again in another
// language.
function checkBox(box) {
  return JSON.parse(
    call("morvane_practice_check", "string", [
      exerciseIndex(),
      box,
      boxes[box].typed,
      chosenLead(box),
      language,
    ]),
  );
}

// A box's status in words and a sign, never by colour alone.
function renderStatus(box) {
  const state = boxes[box];
  const input = $(`Answer${box + 1}`);
  const status = $(`Status${box + 1}`);
  const finished = state.state !== "open";
  input.readOnly = finished;
  for (const radio of document.querySelectorAll(`input[name="${leadGroupName(box)}"]`))
    radio.disabled = finished;
  input.setAttribute(
    "aria-invalid",
    String(["unread", "tooLong", "hint"].includes(state.shown)),
  );
  status.dataset.verdict = state.shown ?? "";
  if (!state.shown) {
    status.textContent = "";
    return;
  }
  if (state.shown === "tooLong") {
    status.textContent = text("unread") + text("answerTooLong")(kLongestText);
    return;
  }
  const check = checkBox(box);
  // A wrong time shift says whether the channel, the shift or both are wrong.
  const wrong = check.reason ? `${text("wrong")} ${check.reason}` : text("wrong");
  const says = {
    right: () => text("right"),
    unread: () => text("unread") + check.reason,
    hint: () => `${wrong} ${text("hint")(check.hint)}`,
    worked: () => `${wrong} ${text("worked")(check.worked)}`,
  };
  status.textContent = says[state.shown]();
}

function check() {
  boxes.forEach((state, box) => {
    if (state.state !== "open") return;
    // No answer comes near the limit: a longer one is not checked and takes no try.
    const typed = $(`Answer${box + 1}`).value;
    if (typed.length > kLongestText) {
      state.shown = "tooLong";
      renderStatus(box);
      return;
    }
    state.typed = typed;
    const { verdict } = checkBox(box);
    Object.assign(state, boxState(state.state, state.tries, state.shown, verdict));
    if (state.state !== "open") reportAnswer(box);
    renderStatus(box);
  });
  reportAttempt();
  const { right, unanswered } = outcomesOf(boxes.map((state) => state.outcome));
  let summary = text("summary")(right, boxes.length);
  if (right === boxes.length) summary = text("allRight");
  else if (unanswered === 0) summary += ` ${text("done")}`;
  $("Feedback").textContent = summary;
}

function next() {
  const { outcome } = outcomesOf(boxes.map((state) => state.outcome));
  roundOutcomes.push(outcome);
  if (attempt && firstRound) {
    const index = exerciseIndex();
    outcomes = outcomes.slice(0, index) + outcome + outcomes.slice(index + 1);
  }
  position += 1;
  if (position < round.length) showExercise();
  else showScore();
  reportAttempt();
  if (position >= round.length) endAttempt();
}

// -- the platform ----------------------------------------------------------------------------

// A question answered for good, right or still wrong after the hint, in the first round.
function reportAnswer(box) {
  if (!attempt || !firstRound) return;
  const state = boxes[box];
  const lead = series.exercises[exerciseIndex()].questions[box].choice;
  const when = state.tries > 0 ? "after-hint" : "first-try";
  attempt.interaction({
    id: `exercise${exerciseIndex() + 1}-question${box + 1}-${when}`,
    type: "numeric",
    response: lead ? `${state.typed};lead=${chosenLead(box)}` : state.typed,
    result: state.state === "right" ? "correct" : "wrong",
  });
}

// Where the student is, for a resume: the attempt's outcomes, the exercise on show and its
// boxes; without the typed answers where they would not fit the runtime's limit.
function suspendData() {
  const kept = (typed) =>
    JSON.stringify({
      outcomes,
      position,
      boxes: boxes.map((state, box) => ({
        state: state.state,
        tries: state.tries,
        shown: state.shown,
        typed: typed ? state.typed : "",
        lead: chosenLead(box),
      })),
    });
  const whole = kept(true);
  return whole.length <= kLongestSuspendData ? whole : kept(false);
}

function reportAttempt() {
  if (!attempt || !firstRound) return;
  const score = JSON.parse(
    call("morvane_practice_attempt", "string", [outcomes, attempt.masteryScore()]),
  );
  const over = position >= round.length;
  attempt.record({
    score,
    location: over ? "" : String(position + 1),
    data: over ? "" : suspendData(),
  });
}

function endAttempt() {
  if (attempt && firstRound) attempt.finish();
  firstRound = false;
}

// The attempt a former session suspended: its outcomes and the exercise it was on, with what
// its boxes held. Nothing that cannot be read, and the series starts afresh.
function resumeAttempt(saved) {
  let state;
  try {
    state = JSON.parse(saved.data);
  } catch {
    return;
  }
  const count = series.exercises.length;
  if (typeof state?.outcomes !== "string" || state.outcomes.length !== count) return;
  if (!Number.isInteger(state.position) || state.position < 0 || state.position >= count) return;
  outcomes = state.outcomes;
  position = state.position;
  roundOutcomes = [...outcomes.slice(0, position)];
  showExercise();
  const exercise = series.exercises[exerciseIndex()];
  if (!Array.isArray(state.boxes) || state.boxes.length !== exercise.questions.length) return;
  // Words that are not text are read as none, a number of tries as Number reads it.
  const word = (value) => (typeof value === "string" ? value : "");
  boxes = state.boxes.map((box) => ({
    ...boxState(word(box.state), Number(box.tries), word(box.shown)),
    typed: String(box.typed ?? ""),
  }));
  state.boxes.forEach((box, index) => {
    $(`Answer${index + 1}`).value = boxes[index].typed;
    const radio = $(`${leadGroupName(index)}-${box.lead}`);
    if (radio) radio.checked = true;
  });
  renderExercise();
}

// Inside a package: the platform's attempt, resumed where a former session left it, or the
// notice that none answers, and the series all the same.
function startAttempt() {
  attempt = ScormAttempt.open();
  $("PlatformNotice").hidden = attempt !== null;
  if (!attempt) return;
  // A launch link the module refused has no series to report: the attempt ends at once.
  if (!series) {
    attempt.finish();
    return;
  }
  outcomes = "-".repeat(series.exercises.length);
  const saved = attempt.resumed();
  if (saved) resumeAttempt(saved);
  reportAttempt();
  // The student leaves: the attempt is suspended where it stands.
  window.addEventListener("pagehide", () => {
    if (!firstRound) return;
    reportAttempt();
    attempt.finish();
  });
}

// The exercises of this round missed at the first go, by their indices in the series.
function missedExercises() {
  return outcomesOf(roundOutcomes).missed.map((at) => round[at]);
}

function renderScore() {
  const { rightAtOnce, rightAfterHint } = outcomesOf(roundOutcomes);
  $("ScoreText").textContent = text("score")(rightAtOnce, rightAfterHint, round.length);
  const missed = missedExercises();
  const items = missed.map((index) => {
    const item = document.createElement("li");
    item.textContent = text("exercise")(
      index + 1,
      series.exercises.length,
      series.exercises[index].title,
    );
    return item;
  });
  const heading = document.createElement("li");
  heading.className = "missed-heading";
  heading.textContent = missed.length ? text("missed") : text("noneMissed");
  $("MissedList").replaceChildren(heading, ...items);
  $("RetryButton").hidden = missed.length === 0;
}

function showScore() {
  renderScore();
  showOnly("Score");
  $("ScoreTitle").focus();
}

// -- language --------------------------------------------------------------------------------

function applyLanguage() {
  document.documentElement.lang = language;
  document.documentElement.dir = directionOf(language);
  document.title = text("pageTitle");
  for (const id of kFixedTexts) $(id).textContent = text(id);
  $("PlatformNotice").textContent = text("noPlatform");
  // The window's page opens in the same language where it speaks it; French is its default.
  const windowPage = $("WindowLink").getAttribute("href").split("?")[0];
  $("WindowLink").href = language === "en" ? `${windowPage}?lang=en` : windowPage;
  $("TeacherLink").href = language === "fr" ? "teacher.html" : `teacher.html?lang=${language}`;
  // A package holds the practice page alone.
  $("WindowLink").hidden = inPackage;
  $("TeacherLink").hidden = inPackage;
  const switched = switchedLanguage(language, otherLanguage);
  $("LanguageButton").lang = switched.code;
  $("LanguageButton").textContent = switched.name;
}

function switchLanguage() {
  language = switchedLanguage(language, otherLanguage).code;
  const url = new URL(window.location.href);
  if (linkTooLong) url.search = "";
  url.searchParams.set("lang", language);
  window.history.replaceState(null, "", url);
  applyLanguage();
  if (!module) return;
  if (!$("Chooser").hidden) fillChooser();
  if (series) {
    const words = { kinds: series.kinds.join(","), n: series.exercises.length, seed: series.seed };
    if (series.level) words.level = series.level;
    words.tolerance = series.tolerance;
    drawSeries(new URLSearchParams(words).toString());
    if (!$("ExerciseArea").hidden) renderExercise();
    enqueue(refreshCursors);
    if (!$("Score").hidden) renderScore();
  }
}

// -- start -----------------------------------------------------------------------------------

$("LanguageButton").addEventListener("click", switchLanguage);
$("ChooserForm").addEventListener("submit", (event) => {
  event.preventDefault();
  if (!$("KindsBox").querySelector("input:checked")) {
    showPageMessage(text("noKind"));
    return;
  }
  startSeries(chosenWords().toString());
});
$("KindsBox").addEventListener("change", limitCount);
$("LevelChoice").addEventListener("change", pickLevel);
$("AnswerForm").addEventListener("submit", (event) => {
  event.preventDefault();
  check();
});
$("NextButton").addEventListener("click", next);
$("RetryButton").addEventListener("click", () => {
  round = missedExercises();
  startRound();
});
$("NewSeriesButton").addEventListener("click", showChooser);

async function start() {
  applyLanguage();
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
    throw new Error(text("noWebAssembly"));
  if (typeof createMorvane !== "function") throw new Error(text("moduleFailed")("morvane-practice.js"));
  module = await loadModule({ practice: { showPicture } });
  // The link's lang word as the series reads it ("EN" too).
  if (params.has("lang")) {
    language = call("morvane_practice_language", "string", [params.get("lang"), language]);
    if (language !== "fr") otherLanguage = language;
    applyLanguage();
  }
  if (params.get("cursors") === "1") offerCursors();
  // A link that names the series starts it; a bare page asks first.
  if (["kinds", "n", "seed", "level"].some((key) => params.has(key)))
    startSeries(params.toString());
  else showChooser();
  if (inPackage) startAttempt();
  started = true;
  if (linkTooLong) showPageMessage(text("linkTooLong")(kLongestText));
}

const ready = start().catch((error) => {
  if (!(error instanceof ModuleStopped)) showPageMessage(error?.message || String(error));
  throw error;
});

window.morvane = { ready, idle };

// Whether the start worked or not: the page may be opened again offline; not from a package,
// whose platform serves it.
if (!inPackage) ready.then(keepOfflineCopy, keepOfflineCopy);
