// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

namespace morvane {

// A new document that starts <?xml version="1.0" encoding="UTF-8"?>.
void DeclareXml(pugi::xml_document& document);

// The document as a file: UTF-8, indented by two blanks.
std::vector<std::uint8_t> XmlBytes(const pugi::xml_document& document);

}  // namespace morvane
