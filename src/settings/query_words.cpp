// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/query_words.h"

namespace morvane {

namespace {

// Splits a query at each '&', then at the first '=', and decodes the halves only afterwards, so
// that an encoded separator stays part of its text. Words keep their order and duplicates.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, 'A'; a malformed or cut-short escape keeps its '%' as
      // written.
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

std::vector<QueryWord> QueryWords(std::string_view query) {
  std::vector<QueryWord> words;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    // Without '=', equals is npos and substr takes the whole pair as the name.
    QueryWord& word = words.emplace_back(QueryWord{Decoded(pair.substr(0, equals)), {}});
    if (equals != std::string_view::npos) word.value = Decoded(pair.substr(equals + 1));
  }
  return words;
}

}  // namespace morvane
