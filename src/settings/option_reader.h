// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

// The options of a command line read GNU style, "--name value" or "--name=value", and "-o FILE"
// or "-oFILE", for both command-line programs.

namespace morvane {

struct Option {
  std::string_view name;  // as written: "--grid", "-o"
  std::optional<std::string_view> value;
};

// Splits the arguments into options, taking an option's value from the next argument when it is
// not attached to it. Throws UsageError for an argument that is no option, or a value missing.
class OptionReader {
public:
  explicit OptionReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  bool AtEnd() const { return next_ == arguments_.size(); }

  Option Next();
  std::string_view ValueOf(const Option& option);

  // Throws UsageError when the option was given a value.
  static void RefuseValue(const Option& option);

private:
  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
};

}  // namespace morvane
