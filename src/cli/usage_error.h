// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

// A command line that cannot be carried out as written: an unknown option, a malformed value
// or a setting the window would refuse. The text names the option and what it needs.

namespace morvane {

class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace morvane
