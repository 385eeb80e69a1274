// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

// What a command-line program prints, checked: a write to standard output or standard error that
// does not arrive (a full disk, a file size limit, a closed pipe ignored by its parent) is a
// failure of the run, never a success with part of the output lost.

namespace morvane {

// "standard output: " and the system's reason.
class StandardOutputLost : public std::runtime_error {
public:
  explicit StandardOutputLost(int error);
};

// Writes every byte to standard output, or throws StandardOutputLost. When standard output is a
// regular file written at its end (`>` or `>>`), a failure gives the file back as it was before
// the program's first byte, so that no half-written table or picture is left to be taken for a
// whole one; a pipe, a terminal or a file written in the middle keeps what reached it.
void WriteStandardOutput(std::span<const std::uint8_t> bytes);
void WriteStandardOutput(std::string_view text);

// The run's exit status once standard output is flushed and closed: a success becomes 1 when
// anything written to standard output or standard error through the C or C++ library was lost,
// with "PROGRAM: standard output: REASON" on standard error where it can still be written. A
// failure keeps its own status: its message was its only output.
int StatusOnceOutputIsOut(const char* program, int status);

}  // namespace morvane
