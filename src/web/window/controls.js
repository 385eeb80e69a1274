// SPDX-License-Identifier: GPL-3.0-or-later
// The window's events, forwarded and nothing more: a button's click, Enter in an entry field
// by its key's name (other keys only edit the field), a radio group's choice. The panel
// decides what follows.

export function bindControls({ click, key, choose }) {
  for (const button of document.querySelectorAll("#Client button")) {
    button.addEventListener("click", () => click(button.id));
  }
  for (const field of document.querySelectorAll("#Client input:not([type]):not([readonly])")) {
    field.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.isComposing) return;
      event.preventDefault();
      key(field.id, event.key);
    });
  }
  // Items are replaced on a language switch; the group hears its items' changes.
  for (const group of document.querySelectorAll("#Client .radio-group")) {
    group.addEventListener("change", (event) => choose(group.id, Number(event.target.value)));
  }
}
