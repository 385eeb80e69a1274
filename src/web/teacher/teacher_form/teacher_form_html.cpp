// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/teacher/teacher_form/teacher_form_html.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "exercises/class_levels.h"
#include "exercises/exercise_kinds.h"
#include "exercises/exercise_texts.h"
#include "web/shared/html_text.h"

namespace morvane {

namespace {

// Builds the HTML rows and options of the teacher's form by walking the tables of kinds and
// levels. Titles, questions and level words go through HtmlText, while the names from KindName and
// LevelName go into ids and values as they are, so they must hold no character special to HTML.
std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// A named kind starts unticked and carries data-named; any other starts ticked. The name,
// prefixed, ties the label and the description to the box, so it must be unique among the rows.
std::string KindRow(ExerciseKind kind, bool named, Language language) {
  const std::string name(KindName(kind));
  return "<div class=\"kind\"><input type=\"checkbox\" id=\"Kind-" + name + "\" value=\"" + name +
         "\"" + (named ? " data-named=\"true\"" : " checked") + " aria-describedby=\"Asks-" + name +
         "\"><label for=\"Kind-" + name + "\">" + HtmlText(KindTitle(kind, language)) +
         "</label><span class=\"asks\" id=\"Asks-" + name + "\">" +
         HtmlText(Joined(Questions(kind, language))) + "</span></div>\n";
}

// The page's script writes a level's word with its first letter upper-cased; the words are
// ASCII there in French, the page's first language.
std::string Capitalised(std::string_view word) {
  std::string text(word);
  // The cast matters because toupper is undefined for a negative char, which a non-ASCII byte can
  // be.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

std::string KindRowsHtml(Language language) {
  std::string html;
  for (const ExerciseKind kind : kAllKinds) html += KindRow(kind, false, language);
  for (const ExerciseKind kind : kNamedKinds) html += KindRow(kind, true, language);
  return html;
}

std::string OwnAskRowsHtml(Language language) {
  std::string html;
  for (const ExerciseKind kind : kAllKinds) {
    // Noise gets no row here, and neither do the kinds found only in kNamedKinds.
    if (kind == ExerciseKind::Noise) continue;
    const std::string name(KindName(kind));
    html += "<div class=\"kind\"><input type=\"checkbox\" id=\"OwnAsk-" + name + "\" value=\"" +
            name + "\"><label for=\"OwnAsk-" + name + "\">" + HtmlText(KindTitle(kind, language)) +
            "</label></div>\n";
  }
  return html;
}

std::string LevelOptionsHtml(Language language) {
  std::string html;
  for (const ClassLevel level : kAllLevels) {
    // The value is the same in every language; only the visible word is translated.
    html += "<option value=\"" + std::string(LevelName(level)) + "\">" +
            HtmlText(Capitalised(LevelWord(level, language))) + "</option>\n";
  }
  return html;
}

}  // namespace morvane
