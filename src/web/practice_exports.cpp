// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions that the practice page calls: a series from the link's words, each
// exercise's picture and each answer's check, and the measuring cursors over the picture where
// a teacher's link asks for them. None of them waits for the user.

#include <emscripten.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exercises/class_request.h"
#include "exercises/language_word.h"
#include "model/instrument_snapshot.h"
#include "model/instrument_state.h"
#include "panel/cursor_readout.h"
#include "panel/cursors.h"
#include "texts/texts.h"
#include "web/attempt_json.h"
#include "web/json_text.h"
#include "web/page_cursors.h"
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
// The picture on show, whose settings stay in force for the cursors' readings.
std::optional<morvane::Canvas> picture;
morvane::Cursors cursors;

// An exercise's picture drawn while the page waited for the student, with the state its drawing
// left, which becomes the state on show with it.
struct DrawnAhead {
  int index;
  morvane::Canvas picture;
  morvane::InstrumentSnapshot state;
};
std::optional<DrawnAhead> ahead;

bool InSeries(int index) {
  return series && index >= 0 && static_cast<std::size_t>(index) < series->exercises.size();
}

morvane::Language LanguageNamed(const char* name) {
  return morvane::ReadLanguageWord(name).value_or(morvane::Language::fr);
}

}  // namespace

extern "C" {

// The series a link's query asks for (practice_series_json.h), with `language` ("fr" or "en")
// the page's: its JSON (practice_series_json.h), or {"error": "why"} and no series.
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_series(const char* query, const char* language) {
  ahead.reset();
  try {
    series =
        morvane::ReadPracticeSeries(query, morvane::CalendarSeconds(), LanguageNamed(language));
    answer = morvane::SeriesJson(*series, LanguageNamed(language));
  } catch (const morvane::RequestError& error) {
    series.reset();
    answer = "{\"error\":" + morvane::JsonQuoted(error.what()) + "}";
  }
  return answer.c_str();
}

// The chooser's limits for the kinds and seed of `query`.
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_counts(const char* query, const char* language) {
  answer = morvane::CountsJson(query, morvane::CalendarSeconds(), LanguageNamed(language));
  return answer.c_str();
}

// The page's language as the link's lang word names it, by its code ("fr", "en"...), or
// `fallback`'s for a word the request refuses (the series then says why).
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_language(const char* word, const char* fallback) {
  const std::optional<morvane::Language> language = morvane::ReadLanguageWord(word);
  // The codes are the table's string literals, which end in a null.
  return morvane::About(language.value_or(LanguageNamed(fallback))).code.data();
}

EMSCRIPTEN_KEEPALIVE const char* morvane_practice_kinds(const char* language) {
  answer = morvane::KindsJson(LanguageNamed(language));
  return answer.c_str();
}

// The chooser's levels, and the one `query`'s level word names.
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_levels(const char* query, const char* language) {
  answer = morvane::LevelsJson(query, LanguageNamed(language));
  return answer.c_str();
}

// The attempt's score and status for a learning platform (attempt_json.h).
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_attempt(const char* outcomes,
                                                          const char* mastery) {
  answer = morvane::AttemptJson(outcomes, mastery);
  return answer.c_str();
}

// Draws exercise `index` (from 0) of the series on the page's canvas.
EMSCRIPTEN_KEEPALIVE void morvane_practice_picture(int index) {
  static std::vector<std::uint8_t> rgba;
  if (!InSeries(index)) return;
  if (ahead && ahead->index == index) {
    ahead->state.Restore();
    picture = std::move(ahead->picture);
  } else {
    picture = morvane::SeriesPicture(*series, static_cast<std::size_t>(index));
  }
  ahead.reset();
  morvane::PictureToRgba(*picture, rgba);
  MorvanePracticeShowPicture(rgba.data(), static_cast<int>(rgba.size()));
}

// Draws exercise `index` ahead of its time, so that its picture is there at once when it is
// shown, as the same drawing then would give it; the state of the picture on show is left as
// it was (the noise generator aside, which every drawing seeds afresh).
EMSCRIPTEN_KEEPALIVE void morvane_practice_draw_ahead(int index) {
  if (!InSeries(index) || (ahead && ahead->index == index)) return;
  const morvane::InstrumentSnapshot shown;
  ahead.reset();
  try {
    morvane::Canvas drawn = morvane::SeriesPicture(*series, static_cast<std::size_t>(index));
    ahead.emplace(DrawnAhead{index, std::move(drawn), morvane::InstrumentSnapshot()});
  } catch (const std::exception&) {
    // Shown, it is drawn then, and fails as it does.
  }
  shown.Restore();
}

EMSCRIPTEN_KEEPALIVE const char* morvane_practice_check(int index, int box, const char* typed,
                                                        int lead, const char* language) {
  if (!series || index < 0 || static_cast<std::size_t>(index) >= series->exercises.size() ||
      box < 0)
    return "{}";
  answer = morvane::CheckJson(series->exercises[static_cast<std::size_t>(index)],
                              static_cast<std::size_t>(box), typed, lead, LanguageNamed(language),
                              series->tolerance);
  return answer.c_str();
}

// The cursors as the window's page has them (page_exports.cpp), over the exercise's picture.
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_cursors(const char* language) {
  const morvane::Language in = LanguageNamed(language);
  const std::string channel = std::string(morvane::ChannelName(morvane::NumeroVoie, in));
  answer = morvane::CursorStateJson(
      cursors, morvane::Text(morvane::Message::window_curseurs1, in), morvane::NumeroVoie,
      cursors.Shown() && picture ? morvane::CursorReadout(morvane::ReadCursors(cursors), channel,
                                                          morvane::DecimalSeparator(in))
                                 : std::vector<morvane::ReadoutLine>{});
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void morvane_practice_cursors_click() { cursors.SetShown(!cursors.Shown()); }

EMSCRIPTEN_KEEPALIVE int morvane_practice_cursor_press(int x, int y, int touch) {
  return cursors.Press(x, y, touch ? morvane::Pointer::Touch : morvane::Pointer::Mouse) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void morvane_practice_cursor_drag(int x, int y) { cursors.Drag(x, y); }

EMSCRIPTEN_KEEPALIVE void morvane_practice_cursor_release() { cursors.Release(); }

EMSCRIPTEN_KEEPALIVE int morvane_practice_cursor_key(const char* key, int shift) {
  const std::optional<morvane::CursorKey> cursor_key = morvane::CursorKeyNamed(key);
  return cursor_key && cursors.Key(*cursor_key, shift != 0) ? 1 : 0;
}

// Where the readout box of width x height picture pixels goes: x + 65536 y.
EMSCRIPTEN_KEEPALIVE int morvane_practice_readout_place(int width, int height) {
  if (!picture) return 0;
  const morvane::Point corner = morvane::ReadoutPlace(*picture, width, height);
  return corner.x + 65536 * corner.y;
}

}  // extern "C"
