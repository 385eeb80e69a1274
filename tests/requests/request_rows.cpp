// SPDX-License-Identifier: GPL-3.0-or-later
#include "request_rows.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace morvane {

namespace {

// The little JSON the rows use: objects of strings, whole numbers and lists of strings.
struct Value {
  // Item decides which of the three is held from the value's first character. Field must ask for
  // that same type, since std::get throws std::bad_variant_access on any other.
  std::variant<std::string, std::size_t, std::vector<std::string>> held;
};

// A recursive descent reader: each method starts at at_ and leaves it just past what it consumed,
// so the calls must follow the order of the text. Malformed input mostly ends in an exception from
// Expect or from a checked at().
class RowsText {
public:
  explicit RowsText(std::string text) : text_(std::move(text)) {}

  std::vector<std::map<std::string, Value>> Rows() {
    std::vector<std::map<std::string, Value>> rows;
    Expect('[');
    while (!Take(']')) {
      rows.push_back(Object());
      // The result is ignored, so a comma may be missing or trail before the bracket. Text that
      // ends too early still stops the loop, as Object then finds no brace and throws.
      Take(',');
    }
    return rows;
  }

private:
  std::map<std::string, Value> Object() {
    std::map<std::string, Value> object;
    Expect('{');
    while (!Take('}')) {
      const std::string key = String();
      Expect(':');
      // A key given twice keeps its last value.
      object[key] = Item();
      Take(',');
    }
    return object;
  }

  Value Item() {
    Blanks();
    if (text_[at_] == '"') return {String()};
    if (Take('[')) {
      std::vector<std::string> list;
      while (!Take(']')) {
        list.push_back(String());
        Take(',');
      }
      return {list};
    }
    // Whatever is neither a string nor a list is taken as a number. With no digit at all, as in
    // true or -5, this yields 0 and leaves at_ in place, and Object then throws when it expects
    // the next key's quote.
    std::size_t number = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
      number = number * 10 + static_cast<std::size_t>(text_[at_++] - '0');
    return {number};
  }

  std::string String() {
    Expect('"');
    std::string text;
    // The checked at() throws std::out_of_range when the closing quote is missing.
    while (text_.at(at_) != '"') {
      const char c = text_[at_++];
      if (c != '\\') {
        text += c;
        continue;
      }
      const char escape = text_.at(at_++);
      if (escape == 'u') {
        char32_t code = Hex4();
        if (code >= 0xD800 && code < 0xDC00) {
          at_ += 2;  // "\u" of the low surrogate
          code = 0x10000 + ((code - 0xD800) << 10) + (Hex4() - 0xDC00);
        }
        Append(text, code);
      } else {
        const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        // Both strings list the escapes in the same order, so n, at index 5, gives the newline at
        // index 5. An unlisted escape finds npos, and at() throws.
        text += to.at(from.find(escape));
      }
    }
    ++at_;
    return text;
  }

  char32_t Hex4() {
    const char32_t code = static_cast<char32_t>(std::stoul(text_.substr(at_, 4), nullptr, 16));
    at_ += 4;
    return code;
  }

  // Writes the code point as UTF-8, in one to four bytes: 0xB0 becomes 0xC2 0xB0.
  static void Append(std::string& text, char32_t code) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  void Blanks() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string::npos)
      ++at_;
  }

  // Blanks are skipped even when the character does not match, so a failed Take can still move
  // at_, though never past anything but blanks.
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void Expect(char c) {
    if (!Take(c)) throw std::runtime_error(std::string("request rows: expected ") + c);
  }

  std::string text_;
  std::size_t at_ = 0;
};

template <typename T>
std::optional<T> Field(const std::map<std::string, Value>& row, const std::string& key) {
  // An absent key is no error: it gives nullopt, which is how a row leaves a word out.
  const auto found = row.find(key);
  if (found == row.end()) return std::nullopt;
  return std::get<T>(found->second.held);
}

}  // namespace

std::vector<RequestRow> ReadRequestRows(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  std::vector<RequestRow> rows;
  for (const auto& row : RowsText(text.str()).Rows()) {
    // The values are matched to RequestRow's members by position, so this order must follow the
    // struct's declaration. Several neighbours share a type, and swapping them would still
    // compile.
    rows.push_back(
        {*Field<std::string>(row, "name"), Field<std::string>(row, "kinds"),
         Field<std::string>(row, "count"), Field<std::string>(row, "seed"),
         Field<std::string>(row, "lang"), Field<std::string>(row, "level"),
         Field<std::string>(row, "tolerance"), Field<std::string>(row, "mastery"),
         Field<std::string>(row, "exercise"), Field<std::string>(row, "ask"),
         Field<std::string>(row, "place"), Field<std::vector<std::string>>(row, "kinds_read"),
         Field<std::size_t>(row, "count_read"), Field<std::string>(row, "lang_read"),
         Field<std::string>(row, "tolerance_read"), Field<std::size_t>(row, "mastery_read"),
         Field<std::vector<std::string>>(row, "asked_read"), Field<std::string>(row, "place_read"),
         Field<std::string>(row, "refused")});
  }
  // Reached only by an empty list. A file that cannot be opened gives empty text, for which Rows
  // has already thrown at the opening bracket.
  if (rows.empty()) throw std::runtime_error("no request rows in " + path);
  return rows;
}

}  // namespace morvane
