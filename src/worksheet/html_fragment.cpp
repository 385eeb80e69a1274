// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/html_fragment.h"

#include <sstream>

namespace morvane {

// Writes out the tree that the Append functions build under a root element. The root only holds
// the pieces together, so its children are printed one by one, raw, without added indentation or
// line breaks.
std::string HtmlFragment::Text() const {
  std::ostringstream text;
  for (const pugi::xml_node child : root_.children()) {
    child.print(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  }
  return text.str();
}

pugi::xml_node AppendElement(pugi::xml_node parent, const char* name, std::string_view text) {
  pugi::xml_node element = parent.append_child(name);
  // No node is added for an empty text, so callers can still test first_child() to see whether the
  // element holds anything.
  if (!text.empty()) AppendText(element, text);
  return element;
}

void AppendText(pugi::xml_node parent, std::string_view text) {
  // The length is passed because a string_view need not end in a null.
  parent.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

void AppendBreak(pugi::xml_node parent) { parent.append_child("br"); }

}  // namespace morvane
