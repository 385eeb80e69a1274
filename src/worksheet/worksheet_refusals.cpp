// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_refusals.h"

#include "model/shown_as_data.h"

namespace morvane {

std::string SameFileMessage(const std::string& key_output, const std::string& output) {
  return "--key " + ShownAsData(key_output) + " and -o " + ShownAsData(output) +
         " name the same file: the key needs a file of its own";
}

}  // namespace morvane
