// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window's HTML for the page and the tables its tests read, from the panel's
// tables: morvane-window-tables HTML_FILE JSON_FILE. Run under node at build time.

#include <fstream>
#include <iostream>
#include <string>

#include "web/window/window_tables/window_html.h"
#include "web/window/window_tables/window_tables_json.h"

namespace {

bool Write(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (file) return true;
  std::cerr << "morvane-window-tables: cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: morvane-window-tables HTML_FILE JSON_FILE\n";
    return 2;
  }
  return Write(argv[1], morvane::WindowHtml()) && Write(argv[2], morvane::WindowTablesJson()) ? 0
                                                                                              : 1;
}
