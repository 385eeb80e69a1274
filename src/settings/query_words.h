// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A URL's query as name=value pairs, decoded as a browser's URLSearchParams decodes them:
// "%XX" is a byte, '+' a blank; a '%' without two hex digits stands for itself.

namespace morvane {

struct QueryWord {
  std::string name;
  std::optional<std::string> value;  // nothing for a name without '='
};

// `query`: the URL's search string without its '?'; empty pairs are left out.
std::vector<QueryWord> QueryWords(std::string_view query);

}  // namespace morvane
