// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the teacher's page's kinds, readings and levels as its first paint shows them, in
// French, from the exercises' tables and the catalogues: morvane-teacher-form KINDS_FILE
// ASKS_FILE LEVELS_FILE. Run under node at build time.

#include <iostream>
#include <string_view>

#include "web/shared/written_file.h"
#include "web/teacher/teacher_form/teacher_form_html.h"

constexpr std::string_view kProgram = "morvane-teacher-form";

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: morvane-teacher-form KINDS_FILE ASKS_FILE LEVELS_FILE\n";
    return 2;
  }
  using morvane::Language;
  return morvane::WriteBuildFile(kProgram, argv[1], morvane::KindRowsHtml(Language::fr)) &&
                 morvane::WriteBuildFile(kProgram, argv[2],
                                         morvane::OwnAskRowsHtml(Language::fr)) &&
                 morvane::WriteBuildFile(kProgram, argv[3], morvane::LevelOptionsHtml(Language::fr))
             ? 0
             : 1;
}
