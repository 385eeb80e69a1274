// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/recording_view.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace morvane {

namespace {

// Stands in for the panel's window in tests: the setters keep the last state of each control in
// maps, and what the panel does to the view becomes text entries in one shared log. Tests read the
// maps for the state and the log for the order of calls, so the exact wording of an entry is part
// of what they compare. Control goes back to the panel from a change of selection alone, and the
// save dialog is answered from a queue the test fills beforehand.
std::string Name(Control control) { return std::string(ControlName(control)); }

// Pads to six digits, so 0xFF gives 0000FF; snprintf cuts at seven characters rather than overrun
// the buffer.
std::string Hex(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
  return text;
}

}  // namespace

std::string RecordingView::Text(Control field) { return texts[field]; }

void RecordingView::SetText(Control control, std::string_view text) {
  texts[control] = std::string(text);
  log.push_back("text " + Name(control) + " = " + std::string(text));
}

void RecordingView::SetFontColour(Control field, Colour colour) {
  colours[field] = colour;
  log.push_back("colour " + Name(field) + " " + Hex(colour));
}

void RecordingView::SetChecked(Control item, bool checked) {
  marks[item] = checked;
  log.push_back("mark " + Name(item) + (checked ? " on" : " off"));
}

void RecordingView::SetItems(Control group, std::span<const std::string_view> new_items) {
  items[group].assign(new_items.begin(), new_items.end());
  // Set directly, so dropping the old selection neither logs a "select" entry nor calls the panel.
  selected[group] = -1;
  log.push_back("items " + Name(group));
}

void RecordingView::SetItemIndex(Control group, int index) {
  // Setting the index already held does nothing, which also ends the recursion if ChooseItem sets
  // the same index again.
  if (selected[group] == index) return;
  selected[group] = index;
  log.push_back("select " + Name(group) + " " + std::to_string(index));
  if (panel != nullptr) panel->ChooseItem(group, index);
}

void RecordingView::ShowPicture() { log.emplace_back("picture"); }

void RecordingView::ShowMessage(const std::string& text, const std::string& caption) {
  log.push_back("message " + caption + ": " + text);
}

void RecordingView::ShowError(const std::string& text) { log.push_back("error " + text); }

std::optional<SaveDialogChoice> RecordingView::AskSaveFileName(const std::string& file_name,
                                                               std::span<const FileFilter> filters,
                                                               int filter_index) {
  std::string entry = "ask " + file_name + " |";
  for (const FileFilter& filter : filters)
    entry += " " + filter.description + " " + filter.pattern + ";";
  log.push_back(entry + " " + std::to_string(filter_index));
  // An empty queue and a queued nullopt both cancel, but only the second is used up.
  if (save_answers.empty()) return std::nullopt;
  std::optional<SaveDialogChoice> answer = save_answers.front();
  save_answers.pop_front();
  return answer;
}

void RecordingView::SavePicture(PictureFormat format, const std::string& file_name) {
  // Thrown before the log entry, so a failed save leaves no "save" line.
  if (file_name == unwritable_name) throw std::runtime_error("No space left on device");
  log.push_back((format == PictureFormat::Bitmap ? "save bitmap " : "save jpeg ") + file_name);
}

std::vector<std::string> RecordingView::TakeLog() { return std::exchange(log, {}); }

// Counts since the last TakeLog, which empties the log.
int RecordingView::Redraws() const {
  return static_cast<int>(std::count(log.begin(), log.end(), "picture"));
}

}  // namespace morvane
