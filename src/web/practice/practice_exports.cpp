// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions that the practice page calls: a series from the link's words, each
// exercise's picture, each answer's check and what it makes of the box, the outcomes, and the
// measuring cursors over the picture where a teacher's link asks for them. None of them waits for
// the user.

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
#include "web/practice/attempt_json.h"
#include "web/practice/practice_series_json.h"
#include "web/practice/practice_tries_json.h"
#include "web/shared/cursors_on_show.h"
#include "web/shared/json_text.h"
#include "web/shared/page_cursors.h"
#include "web/shared/picture_rgba.h"
#include "web/shared/seed_clock.h"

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
// The language of the series on show, which its cursors read in.
morvane::Language series_language = morvane::Language::fr;

morvane::Language LanguageNamed(const char* name) {
  return morvane::ReadLanguageWord(name).value_or(morvane::Language::fr);
}

// The cursors as the window's page has them, over the exercise's picture.
std::string CursorsJson() {
  const std::string channel =
      std::string(morvane::ChannelName(morvane::NumeroVoie, series_language));
  return morvane::CursorStateJson(
      cursors, morvane::Text(morvane::Message::window_curseurs1, series_language),
      morvane::NumeroVoie,
      cursors.Shown() && picture
          ? morvane::CursorReadout(morvane::ReadCursors(cursors), channel,
                                   morvane::DecimalSeparator(series_language))
          : std::vector<morvane::ReadoutLine>{});
}

}  // namespace

extern "C" {

// The series a link's query asks for (practice_series_json.h), with `language` ("fr" or "en")
// the page's, which the cursors read in from then on: its JSON (practice_series_json.h), or
// {"error": "why"} and no series.
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_series(const char* query, const char* language) {
  ahead.reset();
  series_language = LanguageNamed(language);
  try {
    series = morvane::ReadPracticeSeries(query, morvane::CalendarSeconds(), series_language);
    answer = morvane::SeriesJson(*series, series_language);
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

// The measuring cursors over each exercise's picture, for a teacher's link: shown, the cursors'
// exports (cursor_exports.cpp) act on them from now on.
EMSCRIPTEN_KEEPALIVE void morvane_practice_offer_cursors() {
  cursors.SetShown(true);
  morvane::ShowCursors({&cursors, [] { cursors.SetShown(!cursors.Shown()); },
                        [] { return picture ? &*picture : nullptr; }, CursorsJson});
}

// A box of the exercise on show after a check's verdict, or as a suspended attempt stored it
// (practice_tries_json.h).
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_box(const char* state, double tries,
                                                      const char* shown, const char* verdict) {
  answer = morvane::BoxJson(state, tries, shown, verdict);
  return answer.c_str();
}

// An exercise's boxes' outcomes, or a round's exercises', taken together.
EMSCRIPTEN_KEEPALIVE const char* morvane_practice_outcomes(const char* letters) {
  answer = morvane::OutcomesJson(letters);
  return answer.c_str();
}

}  // extern "C"
