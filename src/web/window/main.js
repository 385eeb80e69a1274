// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: fit the window to the screen, load the module with the page's view,
// start it with the URL's settings, and from then on forward every event through the queue.

import { enqueue, idle, setErrorReporter } from "../shared/call_queue.js";
import { copyPicture, copyText } from "./clipboard.js";
import { bindControls } from "./controls.js";
import { refreshCursors, setUpCursors } from "../shared/cursors.js";
import { fitToViewport } from "./fit.js";
import { setUpMenus } from "./menus.js";
import { callModule, kLongestText, ModuleStopped } from "../shared/module_calls.js";
import { loadModule } from "../shared/module_loader.js";
import { keepOfflineCopy } from "../shared/offline_copy.js";
import { followLanguage, kModuleFailed, kNoWebAssembly, pageText } from "./page_texts.js";
import { createView } from "./view.js";
import { refreshMeasurements, setUpViews } from "./views.js";

const view = createView();
// Resolved once the module has put its first picture on the canvas.
const firstPicture = new Promise((resolve) => {
  const show = view.showPicture;
  view.showPicture = (rgba) => {
    show(rgba);
    resolve();
  };
});
let module = null;

// Without a working module the window would be dead: the page says why in its place.
function showPageMessage(text) {
  document.getElementById("Stage").hidden = true;
  const message = document.getElementById("PageMessage");
  message.textContent = text;
  message.hidden = false;
}

// Each export returns a promise: it may suspend while a dialog waits.
function call(name, argTypes, args, returns = null) {
  if (!module) return undefined;
  return callModule(module, name, returns, argTypes, args, { async: true });
}

// The calls that never wait for a dialog, which return at once.
function callNow(name, returns, argTypes, args) {
  return callModule(module, name, returns, argTypes, args);
}

// The page's address with every setting and the seed of the picture on show.
function link() {
  const url = new URL(window.location.href);
  url.search = `?${callNow("morvane_link", "string", [], [])}`;
  url.hash = "";
  return url.href;
}

// The teacher's page with the picture on show filled in, in the page's language.
function pictureExerciseLink() {
  const url = new URL(document.getElementById("TeacherLink").href);
  url.searchParams.set("picture", callNow("morvane_link", "string", [], []));
  return url.href;
}

const pictureLink = document.getElementById("PictureExerciseLink");
function refreshPictureLink() {
  if (module && started) pictureLink.href = pictureExerciseLink();
}
// Its address follows the picture, for a link opened apart; a plain click takes the picture
// as it stands once the controls' queue has run.
for (const event of ["focus", "pointerenter"])
  pictureLink.addEventListener(event, () => enqueue(refreshPictureLink));
pictureLink.addEventListener("click", (event) => {
  if (event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) return;
  event.preventDefault();
  enqueue(() => {
    refreshPictureLink();
    window.location.assign(pictureLink.href);
  });
});

// Then the cursors read again: a control may have changed their scales or the language.
function forwarded(task) {
  const done = enqueue(task);
  enqueue(refreshCursors);
  enqueue(refreshMeasurements);
  return done;
}

const forward = {
  click: (name) => forwarded(() => call("morvane_click", ["string"], [name])),
  key: (name, key) => forwarded(() => call("morvane_key", ["string", "string"], [name, key])),
  choose: (name, index) =>
    forwarded(() => call("morvane_choose", ["string", "number"], [name, index])),
};

const number = "number";
const cursorCall = (name, returns, args) =>
  callNow(name, returns, args.map((arg) => typeof arg), args);

const viewCalls = {
  items: () => callNow("morvane_views", "string", [], []),
  click: (name) => call("morvane_view_click", ["string"], [name], number),
  dialog: (name) => callNow("morvane_view_dialog", "string", ["string"], [name]),
  apply: (name, values) =>
    call("morvane_view_apply", ["string", "string"], [name, values], "string"),
  measurements: () => callNow("morvane_measurements", "string", [], []),
  pair: (a, b) => call("morvane_measure_pair", [number, number], [a, b]),
};

// The menu commands the page carries out itself; every other item is the panel's.
const pageCommands = {
  Copier1: () => copyPicture(),
  CopierLien1: () => module && copyText(link()),
};

function runMenuItem(name) {
  if (name in pageCommands) enqueue(pageCommands[name]);
  else forward.click(name);
}

let startFailure = null;

async function start() {
  try {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
      throw new Error(kNoWebAssembly);
    if (typeof createMorvane !== "function") throw new Error(`${kModuleFailed}morvane.js`);
    module = await loadModule({
      view,
      // Once the module runs, its aborts reach the queue as the calls' errors.
      onAbort: (what) => module || showPageMessage(kModuleFailed + what),
    });
  } catch (error) {
    startFailure = error;
    showPageMessage(error?.message || String(error));
    return;
  }
  // No link of the page's comes near the limit: the page starts as without one and says why.
  const query = window.location.search.replace(/^\?/, "");
  const tooLong = query.length > kLongestText;
  await call("morvane_start", ["string"], [tooLong ? "" : query]);
  started = true;
  if (tooLong) await view.showMessage(pageText("linkTooLong")(kLongestText), "Morvane");
}

// The module stopped part way through a call: nothing it shows or does can be trusted from
// then on, so the page says so in its language and starts afresh once it has been read: with
// its link again, or without it where the link's start was what failed. Every call queued
// meanwhile fails the same way and waits for the same box.
let started = false;
let stopping = null;
function moduleStopped(error) {
  if (!stopping) {
    console.error(error.cause);
    stopping = view.showError(pageText("moduleStopped")).then(() => {
      if (started) window.location.reload();
      else window.location.replace(window.location.pathname);
    });
  }
  return stopping;
}

// The page's own texts in the language the window starts in, before the module says more.
followLanguage("fr", "fr");
fitToViewport(document.getElementById("Stage"), document.getElementById("Form1"));
setErrorReporter((error) => {
  if (error instanceof ModuleStopped) return moduleStopped(error);
  return view.showError(error?.message || String(error));
});
bindControls(forward);
setUpMenus(runMenuItem);

// Resolved once the start-up has drawn its picture and returned.
const ready = enqueue(start).then(() => {
  if (startFailure) throw startFailure;
});
ready.then(
  () => {
    setUpCursors(enqueue, cursorCall);
    setUpViews(enqueue, viewCalls);
    // The window gives the first field the focus; a touch screen would open its keyboard.
    if (window.matchMedia("(pointer: fine)").matches)
      document.getElementById("EditFrequence").focus();
  },
  (error) => console.error(error),
);

window.morvane = {
  ready,
  idle,
  link: () => enqueue(() => (module ? link() : null)),
};

// Once the first picture is drawn and the start has returned or waits in a message box; or
// once the start has failed: the page may be opened again offline all the same.
Promise.race([firstPicture, ready]).then(keepOfflineCopy, keepOfflineCopy);
