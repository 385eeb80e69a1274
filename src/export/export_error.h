// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

// A picture that could not be saved. The text names the file and gives the system's reason,
// and reaches the user as it stands.

namespace morvane {

class ExportError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace morvane
