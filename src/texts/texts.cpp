// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/texts.h"

#include <array>
#include <stdexcept>

namespace morvane {

namespace {

// The build has checked that every brace is a placeholder {0} to {9}.
template <typename Argument>
std::string Fill(std::string_view text, const Argument* arguments, std::size_t count) {
  std::string said;
  said.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound keeps text[i + 2] inside the view; a brace with fewer than two characters after it
    // is copied as it stands.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '0');
      // A placeholder with no matching argument vanishes from the result. Inserted text is not
      // scanned again, so braces inside an argument stay literal.
      if (index < count) said += arguments[index];
      // Together with the loop's own step this passes the three characters of the placeholder.
      i += 2;
    } else {
      said += text[i];
    }
  }
  return said;
}

std::string Said(const Choices& choices, Language language) {
  const std::vector<std::string>& items = choices.items;
  if (items.size() < 2) return items.empty() ? std::string() : items.front();
  std::string first = items.front();
  // Stops before the last item, which the "or" message joins on: a, b, c makes "a, b" here, then
  // {0} is "a, b" and {1} is "c". With two items the loop does not run.
  for (std::size_t i = 1; i + 1 < items.size(); ++i) first += ", " + items[i];
  return Say(Message::usage_or, language, {first, items.back()});
}

}  // namespace

std::string Say(Message message, Language language,
                std::initializer_list<std::string_view> arguments) {
  return Fill(Text(message, language), arguments.begin(), arguments.size());
}

std::string SayCount(Message message, Language language, unsigned long count,
                     std::initializer_list<std::string_view> arguments) {
  const MessageTexts& texts = message.Texts();
  const MessageForms& forms = texts.by_language[static_cast<std::size_t>(language)];
  std::size_t form = kCatalogueRows[static_cast<std::size_t>(language)].plural_form(count);
  // A rule that names a form past the catalogue's takes its last rather than another message.
  if (form >= forms.count) form = forms.count - 1u;
  // The count goes in front, which shifts the caller's arguments by one: the first of them fills
  // {1}.
  std::vector<std::string> all = {std::to_string(count)};
  all.insert(all.end(), arguments.begin(), arguments.end());
  // The forms of every language share one array, so the plural index is relative to the language's
  // first form: first 4 and form 1 read forms[5].
  return Fill(texts.forms[forms.first + form], all.data(), all.size());
}

std::string Say(const Sentence& sentence, Language language) {
  std::vector<std::string> arguments;
  for (const SentenceArgument& argument : sentence.arguments) {
    // A nested message is inserted as the catalogue holds it, without arguments of its own;
    // placeholders in it would show as written.
    if (const Message* message = std::get_if<Message>(&argument))
      arguments.emplace_back(Text(*message, language));
    else if (const Choices* choices = std::get_if<Choices>(&argument))
      arguments.push_back(Said(*choices, language));
    else
      arguments.push_back(std::get<std::string>(argument));
  }
  return Fill(Text(sentence.message, language), arguments.data(), arguments.size());
}

std::string_view ChannelName(int channel, Language language) {
  constexpr std::array<Message, 4> kChannels = {Message::channel_1, Message::channel_2,
                                                Message::channel_3, Message::channel_4};
  // Checked before the subtraction below, since channel 0 would become a huge index once cast to
  // an unsigned type.
  if (channel < 1 || channel > 4) throw std::out_of_range("a channel is 1 to 4");
  return Text(kChannels[static_cast<std::size_t>(channel - 1)], language);
}

}  // namespace morvane
