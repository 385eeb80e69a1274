// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_refusals.h"

#include "exercises/exercise_kinds.h"
#include "model/shown_as_data.h"

namespace morvane {

std::string TooFewMessage(const TooFewReadable& error, std::size_t variants) {
  return std::string(KindName(error.Kind())) + ": only " + std::to_string(error.Readable()) +
         " exercises with different answers can be read on whole and half divisions, fewer than"
         " the " +
         std::to_string(variants) + " variants asked for; ask for --variants " +
         std::to_string(error.Readable()) + " or fewer, or leave this kind out of --kinds";
}

std::string SameFileMessage(const std::string& key_output, const std::string& output) {
  return "--key " + ShownAsData(key_output) + " and -o " + ShownAsData(output) +
         " name the same file: the key needs a file of its own";
}

}  // namespace morvane
