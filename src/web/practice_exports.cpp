// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions that the practice page calls: a series from the link's words, each
// exercise's picture and each answer's check. None of them waits for the user.

#include <emscripten.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "web/json_text.h"
#include "web/page_view.h"
#include "web/practice_series_json.h"
#include "web/seed_clock.h"

// clang-format off
EM_JS(void, MorvanePracticeShowPicture, (const unsigned char* rgba, int size), {
  Module.practice.showPicture(new Uint8ClampedArray(HEAPU8.buffer, rgba, size));
});
// clang-format on

namespace {

std::optional<morvane::LinkedSeries> series;
std::string answer;

morvane::Language LanguageNamed(const char* name) {
  return std::string_view(name) == "en" ? morvane::Language::English : morvane::Language::French;
}

}  // namespace

extern "C" {

// The series a link asks for (its words as given, "" where it has none), in `language` ("fr"
// or "en"): its JSON (practice_series_json.h), or {"error": "why"} and no series.
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_series(const char* kinds, const char* count,
                                                         const char* seed, const char* language) {
  try {
    series = morvane::ReadPracticeSeries(kinds, count, seed, morvane::CalendarSeconds(),
                                         LanguageNamed(language));
    answer = morvane::SeriesJson(*series, LanguageNamed(language));
  } catch (const std::invalid_argument& error) {
    series.reset();
    answer = "{\"error\":" + morvane::JsonQuoted(error.what()) + "}";
  }
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* morvane_practice_kinds(const char* language) {
  answer = morvane::KindsJson(LanguageNamed(language));
  return answer.c_str();
}

// Draws exercise `index` (from 0) of the series on the page's canvas.
EMSCRIPTEN_KEEPALIVE void morvane_practice_picture(int index) {
  static std::vector<std::uint8_t> rgba;
  if (!series || index < 0 || static_cast<std::size_t>(index) >= series->exercises.size()) return;
  morvane::PictureToRgba(
      morvane::PracticePicture(series->exercises[static_cast<std::size_t>(index)], series->seed),
      rgba);
  MorvanePracticeShowPicture(rgba.data(), static_cast<int>(rgba.size()));
}

EMSCRIPTEN_KEEPALIVE const char* morvane_practice_check(int index, int box, const char* typed,
                                                        int lead, const char* language) {
  if (!series || index < 0 || static_cast<std::size_t>(index) >= series->exercises.size() ||
      box < 0)
    return "{}";
  answer = morvane::CheckJson(series->exercises[static_cast<std::size_t>(index)],
                              static_cast<std::size_t>(box), typed, lead, LanguageNamed(language));
  return answer.c_str();
}

}  // extern "C"
