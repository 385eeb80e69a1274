// SPDX-License-Identifier: GPL-3.0-or-later
// The class set for morvane-worksheet's option words, drawn right to left, as hex on standard
// output. No option sets the direction yet: built natively and for node, it holds the teacher's
// module's right-to-left pages to the program's, byte for byte (tests/wasm).

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "worksheet/worksheet.h"
#include "worksheet/worksheet_options.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  morvane::WorksheetOptions options = morvane::ParseWorksheetOptions(words, 0);
  options.request.direction = morvane::TextDirection::RightToLeft;
  for (const std::uint8_t byte : morvane::MakeWorksheet(options.request, false).sheets) {
    std::printf("%02x", byte);
  }
  std::printf("\n");
  return 0;
}
