// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/exact_entries.h"

#include <cstdlib>
#include <string>

#include "model/double_chars.h"
#include "model/entry_fields.h"
#include "model/instrument_state.h"
#include "model/number_text.h"

namespace morvane {

// Writes numbers into the entry fields with enough digits to read back as the same double. The
// shortest scientific form is split into sign, digits and exponent, then laid out in plain or E
// notation with the caller's separator. The selected channel's values are captured first and
// passed in later, to be compared with what the fields then show.
std::string ExactEntryText(double value, char separator) {
  char buffer[40];
  const auto written = ShortestScientificToChars(buffer, buffer + sizeof buffer, value);
  // "-d.ddde+XX": the sign, the digits, and the exponent of the first digit.
  const std::string scientific(buffer, written.ptr);
  const std::size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string text = negative ? "-" : "";
  // Exponents from -4 to 14 are written plainly, the others with an E: 1.5e15 with a comma gives
  // "1,5E15".
  if (exponent < -4 || exponent >= 15) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += separator + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  // For 0.0025 the digits are "25" and the exponent -3, so two zeros follow the separator:
  // "0,0025".
  if (exponent < 0) return text + "0" + separator + std::string(-exponent - 1, '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  // For 1200 the digits are "12" and four whole places are needed, so two zeros are added and no
  // separator.
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + separator + digits.substr(whole);
}

EntryValues SelectedEntryValues() {
  EntryValues values;
  // Filled by table position but read by field number in ShowExactEntries, so the rows of
  // kEntryFields must stand in the order of the field enumeration.
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = (*kEntryFields[i].variable)[NumeroVoie];
  return values;
}

void ShowExactEntries(ControlPanel& panel, PanelView& view, const EntryValues& values) {
  const char separator = view.DecimalSeparator();
  bool rewritten = false;
  for (const EntryFieldRule& rule : kEntryFields) {
    const double value = values[static_cast<std::size_t>(rule.field)];
    const Control field = EntryControl(rule.field);
    // A field whose text already reads as exactly this value keeps its wording.
    if (TextToNumber(view.Text(field), separator) == value) continue;
    view.SetText(field, ExactEntryText(value, separator));
    rewritten = true;
  }
  if (rewritten) panel.EditFrequenceKeyPress(kEnterKey);
}

}  // namespace morvane
