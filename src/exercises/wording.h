// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The worksheet's texts in its two languages: French, as taught in French schools, and English.

namespace morvane {

// Pairs each worksheet text with its French and English forms, so that callers pick one through
// Wording::In with the language they were given.
enum class Language { French, English };

// Holds views, not copies: the texts must outlive it, as string literals do.
struct Wording {
  std::string_view french;
  std::string_view english;
  // Any value other than French selects English, so a further language would need a change here
  // and in DecimalSeparator.
  std::string_view In(Language language) const {
    return language == Language::French ? french : english;
  }
};

// 4.5 is thus written "4,5" in French and "4.5" in English.
inline char DecimalSeparator(Language language) { return language == Language::French ? ',' : '.'; }

inline constexpr Wording kDefaultTitle{"Lecture d'oscillogrammes", "Reading oscillograms"};
inline constexpr Wording kVariant{"Variante", "Variant"};
inline constexpr Wording kExercise{"Exercice", "Exercise"};
inline constexpr Wording kName{"Nom :", "Name:"};
inline constexpr Wording kChannel{"Voie", "Channel"};
inline constexpr Wording kTimeBase{"Base de temps", "Time base"};
// French sets a space before the colon as well as after, so the separator differs between
// languages and not just the words.
inline constexpr Wording kColon{" : ", ": "};
inline constexpr Wording kSemicolon{" ; ", "; "};
inline constexpr Wording kPage{"page", "page"};
inline constexpr Wording kKey{"Corrigé", "Answer key"};
inline constexpr Wording kVariants{"Variantes", "Variants"};
inline constexpr Wording kTo{" à ", " to "};
// Ends in a space so that the seed can follow directly.
inline constexpr Wording kSameSet{" ; la même série : --seed ", "; the same set: --seed "};
inline constexpr Wording kRedraw{"Le même oscillogramme :", "The same oscillogram:"};
// Both sentences speak of channel 2 relative to channel 1; swapping the channels would reverse the
// meaning.
inline constexpr Wording kChannel2Leads{"la voie 2 est en avance sur la voie 1",
                                        "channel 2 leads channel 1"};
inline constexpr Wording kChannel2Lags{"la voie 2 est en retard sur la voie 1",
                                       "channel 2 lags channel 1"};

}  // namespace morvane
