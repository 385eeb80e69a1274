// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: drop-downs and the two submenus of Vecteur, by mouse and by keyboard (Alt or
// F10 opens the bar, so does Tab, which stops at its first title; arrows move, Enter runs,
// Escape closes). An item runs its command through `run`, also when a script clicks it while
// its menu is closed.

const bar = document.getElementById("MainMenu1");
const titles = [...bar.querySelectorAll(":scope > .menu > button")];

let active = false;
let returnFocus = null;
// Reached by the keyboard's Tab at a title, the bar gives the focus back to that title.
let backToTitle = false;

const popupOf = (opener) => opener.nextElementSibling;
const isOpen = (opener) => opener.getAttribute("aria-expanded") === "true";
const hasPopup = (item) => item.hasAttribute("aria-haspopup");
const dialogOpen = () => document.querySelector("dialog[open]") !== null;

// The items shown: the window's Exit is in the page, hidden.
function itemsOf(popup) {
  return [...popup.children]
    .map((child) => (child.classList.contains("menu") ? child.firstElementChild : child))
    .filter((item) => !item.hidden);
}

// The menu an item belongs to, and the item or title that opened it.
function menuOf(item) {
  return item.parentElement.closest(".popup");
}

function openerOf(popup) {
  return popup.previousElementSibling;
}

function open(opener) {
  popupOf(opener).classList.add("open");
  opener.setAttribute("aria-expanded", "true");
}

function close(opener) {
  const popup = popupOf(opener);
  for (const inner of popup.querySelectorAll('[aria-expanded="true"]')) close(inner);
  popup.classList.remove("open");
  opener.setAttribute("aria-expanded", "false");
}

function closeAll() {
  for (const title of titles) if (isOpen(title)) close(title);
}

// The submenus of one drop-down other than `keep`.
function closeSiblings(popup, keep) {
  for (const item of itemsOf(popup)) {
    if (item !== keep && hasPopup(item) && isOpen(item)) close(item);
  }
}

function activate() {
  if (!active) {
    returnFocus = document.activeElement;
    backToTitle = titles.includes(returnFocus) && returnFocus.matches(":focus-visible");
  }
  active = true;
}

// Hiding the focused item may report a focus loss at once: the state is settled first.
function deactivate({ restoreFocus }) {
  const wasActive = active;
  const target = returnFocus;
  active = false;
  returnFocus = null;
  closeAll();
  if (!wasActive || !restoreFocus) return;
  if (target && target !== document.body && (!bar.contains(target) || backToTitle)) target.focus();
  else document.activeElement?.blur();
}

function openTitle(title, focusFirstItem) {
  activate();
  closeAll();
  open(title);
  if (focusFirstItem) itemsOf(popupOf(title))[0].focus();
  else title.focus();
}

function openSubmenu(item, focusFirstItem) {
  closeSiblings(menuOf(item), item);
  open(item);
  if (focusFirstItem) itemsOf(popupOf(item))[0].focus();
}

function neighbour(list, element, step) {
  const index = list.indexOf(element);
  return list[(index + step + list.length) % list.length];
}

export function setUpMenus(run) {
  function choose(item) {
    if (hasPopup(item)) {
      openSubmenu(item, false);
      return;
    }
    deactivate({ restoreFocus: true });
    run(item.id);
  }

  for (const title of titles) {
    title.addEventListener("click", () => {
      if (isOpen(title)) deactivate({ restoreFocus: true });
      else openTitle(title, false);
    });
    // Hovering follows the mouse only: a tap's emulated hover would undo the tap's click.
    title.addEventListener("pointerenter", (event) => {
      if (event.pointerType !== "mouse") return;
      if (titles.some(isOpen) && !isOpen(title)) openTitle(title, false);
    });
    title.addEventListener("keydown", (event) => {
      switch (event.key) {
        case "ArrowLeft":
        case "ArrowRight": {
          const next = neighbour(titles, title, event.key === "ArrowLeft" ? -1 : 1);
          if (isOpen(title)) openTitle(next, false);
          else next.focus();
          break;
        }
        case "ArrowDown":
        case "Enter":
        case " ":
          openTitle(title, true);
          break;
        case "ArrowUp": {
          openTitle(title, false);
          itemsOf(popupOf(title)).at(-1).focus();
          break;
        }
        case "Escape":
          deactivate({ restoreFocus: true });
          break;
        // A title the Tab walk reached, its bar not open, lets Tab walk on.
        case "Tab":
          if (!active) return;
          deactivate({ restoreFocus: true });
          break;
        default:
          return;
      }
      event.preventDefault();
      event.stopPropagation();
    });
  }
  titles[0].tabIndex = 0;

  for (const item of bar.querySelectorAll('.popup [role^="menuitem"]')) {
    item.addEventListener("click", (event) => {
      event.stopPropagation();
      choose(item);
    });
    item.addEventListener("pointerenter", (event) => {
      if (event.pointerType !== "mouse") return;
      item.focus();
      if (hasPopup(item)) openSubmenu(item, false);
      else closeSiblings(menuOf(item), null);
    });
    item.addEventListener("keydown", (event) => {
      const popup = menuOf(item);
      const opener = openerOf(popup);
      const inSubmenu = !titles.includes(opener);
      const title = titles.find((one) => one.parentElement.contains(item));
      switch (event.key) {
        case "ArrowDown":
        case "ArrowUp":
          neighbour(itemsOf(popup), item, event.key === "ArrowUp" ? -1 : 1).focus();
          break;
        case "Home":
          itemsOf(popup)[0].focus();
          break;
        case "End":
          itemsOf(popup).at(-1).focus();
          break;
        case "ArrowRight":
          if (hasPopup(item)) openSubmenu(item, true);
          else openTitle(neighbour(titles, title, 1), true);
          break;
        case "ArrowLeft":
          if (inSubmenu) {
            close(opener);
            opener.focus();
          } else {
            openTitle(neighbour(titles, title, -1), true);
          }
          break;
        case "Enter":
        case " ":
          if (hasPopup(item)) openSubmenu(item, true);
          else choose(item);
          break;
        case "Escape":
          close(opener);
          opener.focus();
          break;
        case "Tab":
          deactivate({ restoreFocus: true });
          break;
        default:
          return;
      }
      event.preventDefault();
      event.stopPropagation();
    });
  }

  // Alt pressed and released alone, or F10, toggles the bar, as on the desktop.
  let altAlone = false;
  document.addEventListener("keydown", (event) => {
    altAlone = event.key === "Alt" && !event.repeat;
    // Shift+F10 is the focused element's context menu, not the bar.
    const modified = event.altKey || event.ctrlKey || event.metaKey || event.shiftKey;
    if (event.key !== "F10" || modified || dialogOpen()) return;
    event.preventDefault();
    toggleBar();
  });
  document.addEventListener("keyup", (event) => {
    if (event.key !== "Alt" || !altAlone) return;
    altAlone = false;
    if (dialogOpen()) return;
    event.preventDefault();
    toggleBar();
  });
  window.addEventListener("blur", () => {
    altAlone = false;
  });

  function toggleBar() {
    if (active) {
      deactivate({ restoreFocus: true });
      return;
    }
    activate();
    titles[0].focus();
  }

  // A click elsewhere closes the menus and keeps its own effect.
  document.addEventListener("pointerdown", (event) => {
    if (active && !bar.contains(event.target)) deactivate({ restoreFocus: false });
  });
  bar.addEventListener("focusout", (event) => {
    if (active && !bar.contains(event.relatedTarget)) deactivate({ restoreFocus: false });
  });
}
