// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/xml_bytes.h"

#include <utility>

namespace morvane {

namespace {

// Turns a pugixml document into bytes in memory: save() hands its output to the writer, and the
// gathered bytes are then moved out.
class ByteWriter : public pugi::xml_writer {
public:
  // Appends, since pugixml may call this several times in one save.
  void write(const void* data, std::size_t size) override {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
  }
  std::vector<std::uint8_t> Bytes() && { return std::move(bytes_); }

private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

void DeclareXml(pugi::xml_document& document) {
  // Appended last, so it opens the file only while the document is still empty.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
}

std::vector<std::uint8_t> XmlBytes(const pugi::xml_document& document) {
  ByteWriter writer;
  document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  return std::move(writer).Bytes();
}

}  // namespace morvane
