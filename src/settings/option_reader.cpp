// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/option_reader.h"

#include <string>

#include "model/shown_as_data.h"
#include "settings/usage_error.h"

namespace morvane {

// Splits arguments into names and values that are views into the caller's text. Next reads without
// a bounds check, so AtEnd must be false before it; a detached value stays unread until ValueOf
// takes it, so call that before the following Next.
Option OptionReader::Next() {
  const std::string_view argument = arguments_[next_++];
  if (argument.starts_with("--")) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return {argument, std::nullopt};
    // "--grid=" yields an empty value, which still counts as given.
    return {argument.substr(0, equals), argument.substr(equals + 1)};
  }
  if (argument.starts_with("-") && argument.size() > 1) {
    if (argument.size() == 2) return {argument, std::nullopt};
    return {argument.substr(0, 2), argument.substr(2)};
  }
  throw UsageError(Message::usage_unexpected_argument, {ShownAsData(argument)});
}

std::string_view OptionReader::ValueOf(const Option& option) {
  if (option.value) return *option.value;
  if (AtEnd()) throw UsageError(Message::usage_needs_value, {ShownAsData(option.name)});
  // Taken as it stands, even when it begins with a dash.
  return arguments_[next_++];
}

void OptionReader::RefuseValue(const Option& option) {
  if (option.value) throw UsageError(Message::usage_takes_no_value, {ShownAsData(option.name)});
}

}  // namespace morvane
