// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the teacher's page's kinds, readings and levels as its first paint shows them, in
// French, from the exercises' tables and the catalogues: morvane-teacher-form KINDS_FILE
// ASKS_FILE LEVELS_FILE. Run under node at build time.

#include <fstream>
#include <iostream>
#include <string>

#include "web/teacher/teacher_form/teacher_form_html.h"

namespace {

bool Write(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (file) return true;
  std::cerr << "morvane-teacher-form: cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: morvane-teacher-form KINDS_FILE ASKS_FILE LEVELS_FILE\n";
    return 2;
  }
  using morvane::Language;
  return Write(argv[1], morvane::KindRowsHtml(Language::fr)) &&
                 Write(argv[2], morvane::OwnAskRowsHtml(Language::fr)) &&
                 Write(argv[3], morvane::LevelOptionsHtml(Language::fr))
             ? 0
             : 1;
}
