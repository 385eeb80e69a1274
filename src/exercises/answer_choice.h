// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "exercises/answers.h"
#include "exercises/exercise.h"
#include "texts/texts.h"

// A choice of two asked beside an answer's value: which channel leads, with a time shift; which
// slope the trace starts on, with a trigger level. Its options are numbered from 1, in the order
// every page offers them.

namespace morvane {

enum class ChoiceKind { None, LeadingChannel, Slope };

inline constexpr int kChoiceOptions = 2;

ChoiceKind ChoiceAsked(Quantity quantity);

// The right option: the channel ahead; 1 for the rising slope, 2 for the falling one.
int RightOption(const Exercise& exercise, const Answer& answer);

// What the pages say of a choice, a message each.
struct ChoiceWords {
  Message question;           // "Which channel leads the other?", after the value's question
  Message name;               // the reading's name in a bank: "Leading channel"
  Message column;             // the key table's column
  Message wrong;              // a bank's feedback on a wrong option
  Message choose;             // a check without an option chosen
  Message only_option_wrong;  // a check's verdicts where the answer is wrong
  Message only_value_wrong;
  Message both_wrong;
};
const ChoiceWords& WordsOf(ChoiceKind kind);

// The option as the choice offers it: "Voie 1", "Front montant".
std::string_view OptionName(ChoiceKind kind, int option, Language language);

// The right option as the key says it after the worked answer: "la voie 2 est en avance sur la
// voie 1", "front montant".
std::string_view OptionSaid(ChoiceKind kind, int option, Language language);

// The option's identifier in a QTI item: "CH1", "RISING".
std::string OptionIdentifier(ChoiceKind kind, int option);

}  // namespace morvane
