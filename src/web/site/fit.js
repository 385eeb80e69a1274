// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps its own pixel geometry and is scaled as a whole to the largest size that
// fits the browser's viewport, from a phone held sideways to a desktop screen.

export function fitToViewport(stage, form) {
  // The window's own size, which the scaling does not change.
  const width = form.offsetWidth;
  const height = form.offsetHeight;
  const fit = () => {
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    stage.style.setProperty("--scale", String(scale));
    // Below one screen pixel per picture pixel, dropping pixels would lose thin lines and
    // legends: the picture is then smoothed instead of kept blocky.
    stage.classList.toggle("reduced", scale * window.devicePixelRatio < 1);
  };
  window.addEventListener("resize", fit);
  fit();
}
