// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window's HTML for the page and the tables its tests read, from the panel's
// tables: morvane-window-tables HTML_FILE JSON_FILE. Run under node at build time.

#include <iostream>
#include <string_view>

#include "web/shared/written_file.h"
#include "web/window/window_tables/window_html.h"
#include "web/window/window_tables/window_tables_json.h"

constexpr std::string_view kProgram = "morvane-window-tables";

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: morvane-window-tables HTML_FILE JSON_FILE\n";
    return 2;
  }
  return morvane::WriteBuildFile(kProgram, argv[1], morvane::WindowHtml()) &&
                 morvane::WriteBuildFile(kProgram, argv[2], morvane::WindowTablesJson())
             ? 0
             : 1;
}
