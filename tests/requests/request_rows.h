// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The rows of tests/requests/request_rows.json: a class's request as its words are written,
// and the one verdict every front end must give it, the library's reader, morvane-worksheet
// and the practice page's link alike (tests/wasm/request_rows_test.mjs reads the same file).

namespace morvane {

struct RequestRow {
  std::string name;
  // The words as written; nothing where the row does not give the word.
  std::optional<std::string> kinds, count, seed, lang, level, tolerance, mastery;
  std::optional<std::string> exercise, ask, place;  // the teacher's own exercise
  // Accepted: the kinds by their English names, the count, the language ("fr", "en") and the
  // tolerance in small ticks ("0.5").
  std::optional<std::vector<std::string>> kinds_read;
  std::optional<std::size_t> count_read;
  std::optional<std::string> lang_read, tolerance_read;
  std::optional<std::size_t> mastery_read;  // the percent that passes
  // The own exercise's readings by their kinds' English names, and its place ("only", "first").
  std::optional<std::vector<std::string>> asked_read;
  std::optional<std::string> place_read;
  // Refused: a part of the message every front end gives.
  std::optional<std::string> refused;
};

std::vector<RequestRow> ReadRequestRows(const std::string& path);

}  // namespace morvane
