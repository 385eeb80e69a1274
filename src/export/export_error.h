// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "model/shown_as_data.h"

// A picture that could not be saved. The text names the file and gives the system's reason,
// and reaches the user as it stands; a front end that speaks another language writes its own
// text from the file and the system's error number.

namespace morvane {

class ExportError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;

  // The system refused `file`, named as the user named it, with errno `error`.
  ExportError(const std::filesystem::path& file, int error)
      : std::runtime_error(ShownAsData(file.string()) + ": " +
                           std::generic_category().message(error)),
        file_(file),
        error_(error) {}

  const std::filesystem::path& File() const { return file_; }
  // 0 when the reason is not the system's.
  int SystemError() const { return error_; }

private:
  std::filesystem::path file_;
  int error_ = 0;
};

}  // namespace morvane
