// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_refusals.h"

#include "model/shown_as_data.h"

namespace morvane {

// Pairs the same-file message with both names, the key's first, each passed through ShownAsData on
// the way in.
Sentence SameFileRefusal(const std::string& key_output, const std::string& output) {
  return {Message::usage_key_same_file, {ShownAsData(key_output), ShownAsData(output)}};
}

}  // namespace morvane
