// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/shown_as_data.h"

// A command line that cannot be carried out as written: an unknown option, a malformed value
// or a setting the window would refuse. The text names the option and what it needs.

namespace morvane {

class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// An option and its value as messages quote them: "--grid 3", the value shown as data.
inline std::string AsWritten(std::string_view option, std::string_view value) {
  return ShownAsData(option) + " " + ShownAsData(value);
}

}  // namespace morvane
