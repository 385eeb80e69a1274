// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

// A piece of HTML built as a tree of elements, so that every text and attribute is escaped on the
// way out. Written in the form of XHTML that HTML reads alike: void elements as "<br />", no
// other element left empty.

namespace morvane {

class HtmlFragment {
public:
  HtmlFragment() : root_(document_.append_child("fragment")) {}

  pugi::xml_node Root() const { return root_; }

  // The fragment's elements and text, one after the other, without the root.
  std::string Text() const;

private:
  pugi::xml_document document_;
  pugi::xml_node root_;
};

// Appends <name>text</name> to `parent` and gives it.
pugi::xml_node AppendElement(pugi::xml_node parent, const char* name, std::string_view text = {});

// Appends text to `parent`.
void AppendText(pugi::xml_node parent, std::string_view text);

// Appends <br />.
void AppendBreak(pugi::xml_node parent);

}  // namespace morvane
