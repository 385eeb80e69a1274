// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/answer_choice.h"

#include <stdexcept>

namespace morvane {

namespace {

// Settles which choice of two goes with an answer and gives that choice its right option, its
// messages and its identifiers. ChoiceAsked derives the kind from the quantity; RightOption calls
// it again, while the other functions are handed the kind and an option counted from 1. The two
// tables are filled by position, so their messages must stay in the field order of ChoiceWords.
constexpr ChoiceWords kLeadingWords = {
    Message::question_leading,
    Message::bank_leading_channel,
    Message::key_leading,
    Message::bank_wrong_channel,
    Message::check_choose_leading,
    Message::check_only_channel_wrong,
    Message::check_only_shift_wrong,
    Message::check_both_wrong,
};

constexpr ChoiceWords kSlopeWords = {
    Message::question_trigger_slope,
    Message::bank_trigger_slope,
    Message::key_slope,
    Message::bank_wrong_slope,
    Message::check_choose_slope,
    Message::check_only_slope_wrong,
    Message::check_only_level_wrong,
    Message::check_both_trigger_wrong,
};

void CheckOption(int option) {
  if (option < 1 || option > kChoiceOptions) throw std::out_of_range("an option is 1 or 2");
}

}  // namespace

ChoiceKind ChoiceAsked(Quantity quantity) {
  if (quantity == Quantity::TimeShift) return ChoiceKind::LeadingChannel;
  if (quantity == Quantity::TriggerLevel) return ChoiceKind::Slope;
  return ChoiceKind::None;
}

// The slope comes from the exercise, the leading channel from the sign of the answer's value: a
// time shift of -2 ms gives option 1. A quantity without a choice, such as Period, throws, so ask
// ChoiceAsked first.
int RightOption(const Exercise& exercise, const Answer& answer) {
  switch (ChoiceAsked(answer.quantity)) {
    case ChoiceKind::LeadingChannel:
      return LeadingChannel(answer);
    case ChoiceKind::Slope:
      return exercise.falling ? 2 : 1;
    case ChoiceKind::None:
      break;
  }
  throw std::logic_error("no choice asked with this answer");
}

const ChoiceWords& WordsOf(ChoiceKind kind) {
  if (kind == ChoiceKind::None) throw std::logic_error("the words of no choice");
  return kind == ChoiceKind::Slope ? kSlopeWords : kLeadingWords;
}

std::string_view OptionName(ChoiceKind kind, int option, Language language) {
  CheckOption(option);
  if (kind == ChoiceKind::Slope)
    return Text(option == 1 ? Message::option_rising_slope : Message::option_falling_slope,
                language);
  return ChannelName(option, language);
}

std::string_view OptionSaid(ChoiceKind kind, int option, Language language) {
  CheckOption(option);
  if (kind == ChoiceKind::Slope)
    return Text(option == 1 ? Message::sheet_rising_slope : Message::sheet_falling_slope, language);
  // The sentence is told from channel 2's side: option 1, channel 1 ahead, becomes "channel 2
  // lags".
  return Text(option == 2 ? Message::sheet_channel_2_leads : Message::sheet_channel_2_lags,
              language);
}

std::string OptionIdentifier(ChoiceKind kind, int option) {
  CheckOption(option);
  if (kind == ChoiceKind::Slope) return option == 1 ? "RISING" : "FALLING";
  return "CH" + std::to_string(option);
}

}  // namespace morvane
