// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/window_tables/window_html.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "panel/control_panel.h"
#include "panel/window_layout.h"
#include "panel/window_menus.h"
#include "web/shared/html_text.h"
#include "web/shared/readable_colour.h"

namespace morvane {

namespace {

// The page's line height (window.css), the caption's height in the radio groups.
constexpr int kCaptionHeight = 13;

// `after` names the menu item that this one follows, in the same popup; WriteItem adds it there.
struct PageItem {
  std::string_view after;
  std::string_view name;
};
// The page's own commands, captioned by page_texts.js.
constexpr std::array<PageItem, 1> kPageItems = {{{"Copier1", "CopierLien1"}}};

// Items named in their own language, whatever the page's.
struct ItemLanguage {
  // `name` is the menu item's; `language` becomes its lang attribute, which tells a screen reader
  // how to pronounce the caption.
  std::string_view name;
  std::string_view language;
};
constexpr std::array<ItemLanguage, 2> kItemLanguages = {{{"Franais1", "fr"}, {"English1", "en"}}};

// A tab closes the page: the page keeps the item, for the panel to caption, but never shows it.
constexpr std::string_view kHiddenItem = "Quitter1";

std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

std::string ColourText(Colour colour) {
  // Room for '#', six hexadecimal digits and the closing zero: 255, 128, 0 gives "#ff8000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

// Gives position and size only. Radio items use it as it is; ControlStyle adds the colour and the
// weight for the controls.
std::string Style(ControlPlace place) {
  return "left: " + std::to_string(place.left) + "px; top: " + std::to_string(place.top) +
         "px; width: " + std::to_string(place.width) +
         "px; height: " + std::to_string(place.height) + "px";
}

// Returns the whole attribute with its leading space. The colour goes through ReadableOnWhite, so
// the page may show another shade than the table holds.
std::string ControlStyle(const WindowControl& control) {
  std::string style = Style(control.place);
  if (control.colour) style += "; color: " + ColourText(ReadableOnWhite(*control.colour));
  if (control.bold) style += "; font-weight: bold";
  return " style=\"" + style + "\"";
}

// The leading space lets attributes be chained straight after a tag's name. The value is escaped,
// the name is not.
std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + HtmlText(value) + "\"";
}

// A group's caption, by which its controls are named for assistive technology.
std::string CaptionId(std::string_view group) { return std::string(group) + "Caption"; }

// A field is named by its group's caption and the labels beside it ("Base de temps / div."); a
// button by its own text and the caption ("+ Base de temps"), as "+" alone says too little.
std::string NameOf(const WindowControl& control) {
  // A control outside any group has no caption to point to and gets no attribute.
  if (control.parent.empty()) return {};
  // The ids are read out in the order listed, which is why a button's own id comes first, with a
  // space to part it from the caption's.
  std::string ids = control.kind == ControlKind::Button ? std::string(control.name) + " " : "";
  ids += CaptionId(control.parent);
  if (control.kind != ControlKind::Button) {
    for (const WindowControl& label : kWindowControls) {
      if (label.parent == control.parent && label.kind == ControlKind::Label)
        ids += " " + std::string(label.name);
    }
  }
  return Attribute("aria-labelledby", ids);
}

// Declared ahead because WriteMenu and WriteMenuEntries call each other.
void WriteMenuEntries(std::string& html, std::string_view parent, int depth);

void WriteItem(std::string& html, const WindowMenuEntry& entry, int depth) {
  const bool marked = entry.kind == MenuKind::MarkedItem;
  html += Indent(depth) + "<div" + Attribute("id", entry.name) +
          Attribute("role", marked ? "menuitemcheckbox" : "menuitem");
  if (marked) {
    // The marks are indexed by control number, so a marked entry must have a Control of its name:
    // FindControl's result is dereferenced unchecked. These are the marks at build time;
    // morvane_start sets them again from the panel.
    const bool checked =
        MarksOfSettingsInForce()[static_cast<std::size_t>(*FindControl(entry.name))];
    html += Attribute("aria-checked", checked ? "true" : "false");
  }
  // Focus can be put here by script, but the Tab key passes over it.
  html += Attribute("tabindex", "-1");
  for (const ItemLanguage& item : kItemLanguages) {
    if (item.name == entry.name) html += Attribute("lang", item.language);
  }
  if (entry.name == kHiddenItem) html += " hidden";
  html += ">" + HtmlText(entry.caption) + "</div>\n";
  // The page's own item becomes the next sibling at the same depth: CopierLien1 comes right after
  // Copier1. Its element is left empty here.
  for (const PageItem& item : kPageItems) {
    if (item.after == entry.name)
      html += Indent(depth) + "<div" + Attribute("id", item.name) +
              " role=\"menuitem\" tabindex=\"-1\"></div>\n";
  }
}

// A title of the bar is a button; a submenu's opener is an item of its parent's popup.
void WriteMenu(std::string& html, const WindowMenuEntry& entry, int depth) {
  // In a submenu the wrapper stands between the parent's popup and the opener; role="none" removes
  // it from the accessibility tree, so that the opener still counts as an item of that popup.
  const bool title = entry.kind == MenuKind::Menu;
  html +=
      Indent(depth) + (title ? "<div class=\"menu\">\n" : "<div class=\"menu\" role=\"none\">\n");
  const std::string_view tag = title ? "button" : "div";
  html += Indent(depth + 1) + "<" + std::string(tag) + Attribute("id", entry.name) +
          " role=\"menuitem\" aria-haspopup=\"menu\" aria-expanded=\"false\" tabindex=\"-1\">" +
          HtmlText(entry.caption) + "</" + std::string(tag) + ">\n";
  html += Indent(depth + 1) + "<div class=\"popup\" role=\"menu\"" +
          Attribute("aria-labelledby", entry.name) + ">\n";
  // The popup is at depth + 1, so its entries go one level deeper. The recursion ends at a menu
  // that no entry names as its parent.
  WriteMenuEntries(html, entry.name, depth + 2);
  html += Indent(depth + 1) + "</div>\n" + Indent(depth) + "</div>\n";
}

// Scans the whole table for each parent, so entries appear in table order and a menu's entries
// need not stand next to each other.
void WriteMenuEntries(std::string& html, std::string_view parent, int depth) {
  for (const WindowMenuEntry& entry : kWindowMenus) {
    if (entry.parent != parent) continue;
    if (entry.kind == MenuKind::Menu || entry.kind == MenuKind::Submenu)
      WriteMenu(html, entry, depth);
    else
      WriteItem(html, entry, depth);
  }
}

void WriteRadioItems(std::string& html, const WindowControl& group, int depth) {
  const int count = static_cast<int>(group.items.size());
  for (int row = 0; row < count; ++row) {
    const ControlPlace place = RadioItemPlace(group.place, kCaptionHeight, count, row);
    // The value is the row counted from 0, the numbering ChooseControlItem expects. The shared
    // name makes the browser keep one choice per group. No item is ticked here.
    html += Indent(depth) + "<label style=\"" + Style(place) + "\"><input type=\"radio\"" +
            Attribute("name", group.name) + Attribute("value", std::to_string(row)) + ">" +
            HtmlText(group.items[static_cast<std::size_t>(row)]) + "</label>\n";
  }
}

// Writes the controls of one parent in table order. Only group boxes and radio groups lead to a
// further call, so a control whose parent is of another kind would not be written.
void WriteControls(std::string& html, std::string_view parent, int depth) {
  for (const WindowControl& control : kWindowControls) {
    if (control.parent != parent) continue;
    const std::string id = Attribute("id", control.name);
    const std::string style = ControlStyle(control);
    const std::string caption = HtmlText(control.caption);
    switch (control.kind) {
      case ControlKind::GroupBox:
      case ControlKind::RadioGroup: {
        const bool radio = control.kind == ControlKind::RadioGroup;
        // A group box keeps the fieldset's own role; a radio group is given its role and is named
        // by the legend, whose id CaptionId also supplies to NameOf.
        html += Indent(depth) + "<fieldset" + id +
                (radio ? " class=\"radio-group\" role=\"radiogroup\"" +
                             Attribute("aria-labelledby", CaptionId(control.name))
                       : "") +
                style + "><legend" + Attribute("id", CaptionId(control.name)) + ">" + caption +
                "</legend>\n";
        if (radio) WriteRadioItems(html, control, depth + 1);
        WriteControls(html, control.name, depth + 1);
        html += Indent(depth) + "</fieldset>\n";
        break;
      }
      case ControlKind::Edit:
        // No value is written: the fields are empty until the window's start-up fills them.
        html += Indent(depth) + "<input" + id + " autocomplete=\"off\" spellcheck=\"false\"" +
                NameOf(control) + style + ">\n";
        break;
      case ControlKind::ReadOnlyEdit:
        html += Indent(depth) + "<input" + id + " readonly" + NameOf(control) + style + ">\n";
        break;
      case ControlKind::Label:
        // The id is what NameOf lists for the fields of the same group.
        html += Indent(depth) + "<span" + id + style + ">" + caption + "</span>\n";
        break;
      case ControlKind::Button:
        html += Indent(depth) + "<button" + id + NameOf(control) + style + ">" + caption +
                "</button>\n";
        break;
      case ControlKind::Picture:
        // The attributes set the canvas's drawing size and the style its size on the page. Both
        // come from the same place, so one drawn pixel covers one CSS pixel; without the
        // attributes the browser would stretch its default 300 by 150.
        html += Indent(depth) + "<canvas" + id +
                Attribute("width", std::to_string(control.place.width)) +
                Attribute("height", std::to_string(control.place.height)) + " role=\"img\"" +
                style + "></canvas>\n";
        break;
    }
  }
}

}  // namespace

std::string WindowHtml() {
  std::string html = "<div id=\"Form1\">\n";
  html += "  <nav id=\"MainMenu1\" role=\"menubar\" aria-label=\"Menu\">\n";
  // An empty parent marks the top of both tables: the bar's titles here, and the controls outside
  // any group below. Depth 2 matches the two elements already open around them.
  WriteMenuEntries(html, "", 2);
  html += "  </nav>\n\n  <div id=\"Client\">\n";
  WriteControls(html, "", 2);
  html += "  </div>\n</div>\n";
  return html;
}

}  // namespace morvane
