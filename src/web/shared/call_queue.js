// SPDX-License-Identifier: GPL-3.0-or-later
// The one queue through which every event reaches the module. A call may suspend while a
// dialog waits for its OK, and the module must never be entered again before it returns,
// so each call starts only when the one before it has finished.

let tail = Promise.resolve();
let pending = 0;
let idleWaiters = [];
let reportError = (error) => console.error(error);

// How an error that escaped a call is shown; the queue waits until it has been seen.
export function setErrorReporter(report) {
  reportError = report;
}

export function enqueue(task) {
  pending += 1;
  const run = tail
    .then(task)
    .catch((error) => reportError(error))
    .finally(() => {
      pending -= 1;
      if (pending > 0) return;
      const waiters = idleWaiters;
      idleWaiters = [];
      for (const resolve of waiters) resolve();
    });
  tail = run;
  return run;
}

// Resolves once every queued call has returned; dialogs only open inside a call.
export function idle() {
  if (pending === 0) return Promise.resolve();
  return new Promise((resolve) => idleWaiters.push(resolve));
}
