// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "texts/language.h"

// Every sentence Morvane shows, by message id and language. The texts live in po/CODE.po; the
// build checks that every catalogue holds every message of po/en.po, with its placeholders
// {0}, {1}..., so a lookup here never comes back empty.

namespace morvane {

// The message as the catalogue holds it (placeholders left in), or its first plural form.
constexpr std::string_view Text(Message message, Language language) {
  const MessageTexts& texts = message.Texts();
  return texts.forms[texts.by_language[static_cast<std::size_t>(language)].first];
}

// The message with {0}, {1}... replaced by `arguments`, in order.
std::string Say(Message message, Language language,
                std::initializer_list<std::string_view> arguments = {});

// A message with plural forms: the form the language uses for `count`; {0} is the count
// itself, {1}... the other arguments.
std::string SayCount(Message message, Language language, unsigned long count,
                     std::initializer_list<std::string_view> arguments = {});

// A message and its arguments kept as a value, said later in whichever language is asked:
// what an error carries up to the front end that knows its reader's language. An argument is
// a text, another message said in the same language, or choices said as "a, b or c".
struct Choices {
  std::vector<std::string> items;
};
using SentenceArgument = std::variant<std::string, Message, Choices>;
struct Sentence {
  Message message;
  std::vector<SentenceArgument> arguments;
};

std::string Say(const Sentence& sentence, Language language);

// "Voie 1" to "Voie 4": the name of channel `channel` (1 to 4).
std::string_view ChannelName(int channel, Language language);

}  // namespace morvane
