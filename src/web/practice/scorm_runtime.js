// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page inside a learning platform: the SCORM 1.2 runtime the platform offers
// (its `API` object in a parent frame or the opener's), and the attempt as the page reports it
// to it: the score, the status, the time, one interaction a question, and where the student
// left off. What the score and the status are is the module's (morvane_practice_attempt).

// ADL's search: up the frames from this one, then from the opener's; at most this many steps
// up each way, as ADL's own code, against frames that answer for themselves.
const kMostSteps = 7;

function apiAbove(start) {
  let frame = start;
  for (let steps = 0; frame && steps <= kMostSteps; steps += 1) {
    try {
      if (frame.API) return frame.API;
    } catch {
      return null;  // a frame of another origin: the search stops there
    }
    if (frame.parent === frame) return null;
    frame = frame.parent;
  }
  return null;
}

export function findRuntime(page = window) {
  const own = apiAbove(page);
  if (own) return own;
  try {
    return page.opener ? apiAbove(page.opener) : null;
  } catch {
    return null;
  }
}

// SCORM 1.2's CMITimespan: HHHH:MM:SS.SS.
export function timespan(milliseconds) {
  const hundredths = Math.min(Math.round(milliseconds / 10), 9999 * 360000 + 359999);
  const two = (n) => String(n).padStart(2, "0");
  const hours = Math.floor(hundredths / 360000);
  const minutes = Math.floor(hundredths / 6000) % 60;
  const seconds = Math.floor(hundredths / 100) % 60;
  return `${String(hours).padStart(4, "0")}:${two(minutes)}:${two(seconds)}.${two(hundredths % 100)}`;
}

// CMIString255 and CMIString4096 are limits in characters.
const kLongestResponse = 255;
export const kLongestSuspendData = 4096;

function cut(text, most) {
  const characters = [...text];
  return characters.length > most ? characters.slice(0, most).join("") : text;
}

// One attempt through the runtime; null from open() where there is none or it refuses to start.
export class ScormAttempt {
  static open(page = window) {
    const api = findRuntime(page);
    if (!api) return null;
    try {
      if (String(api.LMSInitialize("")) !== "true") return null;
    } catch {
      return null;
    }
    return new ScormAttempt(api);
  }

  constructor(api) {
    this.api = api;
    this.started = Date.now();
    this.finished = false;
    this.nextInteraction = Number(this.get("cmi.interactions._count")) || 0;
  }

  get(element) {
    try {
      return String(this.api.LMSGetValue(element) ?? "");
    } catch {
      return "";
    }
  }

  // A call the runtime refuses, or throws on, leaves the others as they are.
  call(name, ...args) {
    try {
      this.api[name](...args);
    } catch {
      // The series goes on; the platform keeps what it took.
    }
  }

  set(element, value) {
    this.call("LMSSetValue", element, String(value));
  }

  // What a former session left: its suspend data and place, where the platform resumes one.
  resumed() {
    if (this.get("cmi.core.entry") !== "resume") return null;
    return { data: this.get("cmi.suspend_data"), location: this.get("cmi.core.lesson_location") };
  }

  masteryScore() {
    return this.get("cmi.student_data.mastery_score");
  }

  // One question's answer: its id names the exercise, the question and whether the hint came
  // before it; `response` as typed.
  interaction({ id, type, response, result }) {
    const at = `cmi.interactions.${this.nextInteraction}`;
    this.nextInteraction += 1;
    this.set(`${at}.id`, id);
    this.set(`${at}.type`, type);
    this.set(`${at}.student_response`, cut(response, kLongestResponse));
    this.set(`${at}.result`, result);
  }

  // The score and status (the module's), the place and the suspend data, and a commit.
  record({ score, location, data }) {
    if (this.finished) return;
    this.set("cmi.core.score.min", score.min);
    this.set("cmi.core.score.max", score.max);
    this.set("cmi.core.score.raw", score.raw);
    this.set("cmi.core.lesson_status", score.status);
    this.set("cmi.core.lesson_location", location);
    this.set("cmi.suspend_data", data);
    this.set("cmi.core.session_time", timespan(Date.now() - this.started));
    this.set("cmi.core.exit", score.status === "incomplete" ? "suspend" : "");
    this.call("LMSCommit", "");
  }

  // The session's end: once.
  finish() {
    if (this.finished) return;
    this.set("cmi.core.session_time", timespan(Date.now() - this.started));
    this.call("LMSFinish", "");
    this.finished = true;
  }
}
