// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/window/page_views.h"

#include "web/shared/json_text.h"

namespace morvane {

namespace {

constexpr char kValueSeparator = '\x1f';

std::string Bool(bool value) { return value ? "true" : "false"; }

// The comma goes before each text but the first, so an empty list gives "[]".
std::string StringsJson(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) json += ",";
    json += JsonQuoted(texts[k]);
  }
  return json + "]";
}

std::string_view KindWord(FieldKind kind) {
  switch (kind) {
    case FieldKind::Choice:
      return "choice";
    case FieldKind::Number:
      return "number";
    case FieldKind::Check:
      return "check";
  }
  // Reached only by a value outside the enumeration. With no default in the switch, a compiler can
  // warn when a new kind has no word.
  return "";
}

// `clipped` is written bare, as a JSON boolean; the two texts go through JsonQuoted.
std::string CellJson(const MeasurementCell& cell) {
  return "{\"text\":" + JsonQuoted(cell.text) + ",\"clipped\":" + Bool(cell.clipped) +
         ",\"reason\":" + JsonQuoted(cell.reason) + "}";
}

std::string RowJson(const MeasurementRow& row) {
  std::string json = "{\"label\":" + JsonQuoted(row.label) + ",\"cells\":[";
  for (std::size_t k = 0; k < row.cells.size(); ++k) {
    if (k > 0) json += ",";
    json += CellJson(row.cells[k]);
  }
  return json + "]}";
}

}  // namespace

std::string ViewItemsJson(const ControlPanel& panel) {
  std::string json = "[";
  for (const ViewItem item : kViewItems) {
    // The first item is told by its value and not by its position, so kViewItems must hold it only
    // once for the commas to come out right.
    if (item != kViewItems.front()) json += ",";
    json += "{\"name\":" + JsonQuoted(ViewItemName(item)) +
            ",\"caption\":" + JsonQuoted(panel.ViewCaption(item)) +
            ",\"checked\":" + Bool(panel.IsViewChecked(item)) +
            ",\"dialog\":" + Bool(HasDialog(item)) + "}";
  }
  return json + "]";
}

std::string ViewDialogJson(const ViewDialog& dialog) {
  std::string json = "{\"title\":" + JsonQuoted(dialog.title) + ",\"fields\":[";
  for (std::size_t k = 0; k < dialog.fields.size(); ++k) {
    const DialogField& field = dialog.fields[k];
    if (k > 0) json += ",";
    // The same five keys are written whatever the kind, so a field without choices carries an
    // empty array rather than lacking the key.
    json += "{\"name\":" + JsonQuoted(field.name) + ",\"label\":" + JsonQuoted(field.label) +
            ",\"kind\":" + JsonQuoted(KindWord(field.kind)) +
            ",\"choices\":" + StringsJson(field.choices) + ",\"value\":" + JsonQuoted(field.value) +
            "}";
  }
  return json + "]}";
}

std::string RefusalJson(const std::optional<DialogRefusal>& refusal) {
  if (!refusal) return "";
  return "{\"field\":" + JsonQuoted(refusal->field) + ",\"text\":" + JsonQuoted(refusal->text) +
         "}";
}

std::string MeasurementsJson(const ControlPanel& panel) {
  // While hidden, the reply has no other key and the panel's measurements are not asked for.
  if (!panel.MeasurementsShown()) return "{\"shown\":false}";
  const MeasurementPanel& m = panel.Measurements();
  std::string json = "{\"shown\":true,\"title\":" + JsonQuoted(m.title) +
                     ",\"headers\":" + StringsJson(m.headers) +
                     ",\"empty\":" + JsonQuoted(m.empty) + ",\"rows\":[";
  for (std::size_t k = 0; k < m.rows.size(); ++k) {
    if (k > 0) json += ",";
    json += RowJson(m.rows[k]);
  }
  // The pair's numbers are written bare, as JSON numbers. Its rows are two, the shift and then the
  // phase, in the same form as the rows above, and they are there even when the table has none.
  return json + "],\"pair\":{\"a\":" + std::to_string(m.pair_a) +
         ",\"b\":" + std::to_string(m.pair_b) + ",\"label\":" + JsonQuoted(m.pair_label) +
         ",\"rows\":[" + RowJson(m.shift) + "," + RowJson(m.phase) + "]}}";
}

std::vector<std::string> DialogValues(std::string_view joined) {
  std::vector<std::string> values;
  std::size_t start = 0;
  // Each separator adds one value, so n of them give n + 1 and empty fields keep their place: "5",
  // separator, separator, "2" gives "5", "" and "2". An empty `joined` gives one empty value, not
  // an empty list.
  while (true) {
    const std::size_t end = joined.find(kValueSeparator, start);
    // Without a further separator end is npos, and substr stops at the end of the text. The piece
    // is copied into a string of its own, so the result does not depend on `joined` afterwards.
    values.emplace_back(joined.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return values;
}

}  // namespace morvane
