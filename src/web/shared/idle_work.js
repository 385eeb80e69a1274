// SPDX-License-Identifier: GPL-3.0-or-later
// Work done while the page waits for the user, after what is on show: the next click then
// finds it done. A browser without idle callbacks (Safari's) runs it after a short wait.

export function whenIdle(task) {
  if ("requestIdleCallback" in window) window.requestIdleCallback(task, { timeout: 1000 });
  else window.setTimeout(task, 100);
}
