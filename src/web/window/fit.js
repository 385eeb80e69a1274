// SPDX-License-Identifier: GPL-3.0-or-later
// Where the screen is as wide as the window, the window keeps its own pixel geometry and is
// scaled as a whole to the largest size that fits the viewport, from a phone held sideways to
// a desktop screen. On a narrower screen (a phone held upright, a page zoomed to 200 %) the
// page is `narrow` (narrow.css): the picture first, as wide as the screen, then the window's
// groups one below the other in the order the window shows them.

// Each control's rank among its siblings in the window, top to bottom, then left to right,
// read from the places the window's tables gave them.
function orderByPlace(form) {
  for (const parent of [form.querySelector("#Client"), ...form.querySelectorAll("#Client fieldset")]) {
    const placed = [...parent.children].filter((child) => child.style.top !== "");
    const place = (child) => [parseFloat(child.style.top), parseFloat(child.style.left)];
    placed
      .sort((a, b) => place(a)[0] - place(b)[0] || place(a)[1] - place(b)[1])
      .forEach((child, rank) => child.style.setProperty("order", String(rank)));
  }
}

export function fitToViewport(stage, form) {
  // The window's own size, which the scaling does not change.
  const width = form.offsetWidth;
  const height = form.offsetHeight;
  const picture = form.querySelector("#Image1");
  orderByPlace(form);
  const fit = () => {
    // The measurements panel, when shown, takes the screen's right side: the window fits the
    // rest, and keeps its place and scale while it is hidden.
    const side = document.getElementById("MeasurementsPanel");
    const sideWidth = side && !side.hidden ? side.offsetWidth : 0;
    const room = window.innerWidth - sideWidth;
    const narrow = room < width;
    document.documentElement.classList.toggle("narrow", narrow);
    // Below the window, the row of links to the other pages.
    const links = document.getElementById("PageLinks");
    const below = links && !narrow ? links.offsetHeight : 0;
    const scale = narrow ? 1 : Math.min(room / width, (window.innerHeight - below) / height);
    stage.style.setProperty("--scale", String(scale));
    stage.style.left = sideWidth && !narrow ? `${room / 2}px` : "";
    // Below one screen pixel per picture pixel, dropping pixels would lose thin lines and
    // legends: the picture is then smoothed instead of kept blocky.
    const pictureScale = narrow ? picture.offsetWidth / picture.width : scale;
    stage.classList.toggle("reduced", pictureScale * window.devicePixelRatio < 1);
  };
  window.addEventListener("resize", fit);
  window.addEventListener("morvane-side", fit);
  fit();
}
