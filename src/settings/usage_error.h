// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/shown_as_data.h"
#include "texts/texts.h"

// A command line that cannot be carried out as written: an unknown option, a malformed value
// or a setting the window would refuse. The sentence names the option and what it needs; the
// front end says it in its reader's language (what() holds it in English).

namespace morvane {

class UsageError : public std::runtime_error {
public:
  explicit UsageError(Sentence sentence)
      : std::runtime_error(Say(sentence, Language::en)), sentence_(std::move(sentence)) {}
  UsageError(Message message, std::vector<SentenceArgument> arguments = {})
      : UsageError(Sentence{message, std::move(arguments)}) {}

  std::string Said(Language language) const { return Say(sentence_, language); }

private:
  Sentence sentence_;
};

// An option and its value as messages quote them: "--grid 3", the value shown as data.
inline std::string AsWritten(std::string_view option, std::string_view value) {
  return ShownAsData(option) + " " + ShownAsData(value);
}

}  // namespace morvane
