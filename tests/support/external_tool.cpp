// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/external_tool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

namespace morvane {

namespace {

// Runs a program through the shell and returns its stdout and exit code. RunTool quotes the
// program and each argument, so spaces and $ reach the tool unchanged, then reads the pipe to its
// end before closing it for the status.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the quote is closed, \' added and a new
      // one opened: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

ToolResult RunTool(const std::filesystem::path& program,
                   const std::vector<std::string>& arguments) {
  // popen succeeds once the shell starts, even if the program does not exist, hence this check
  // first.
  if (::access(program.c_str(), X_OK) != 0) {
    ADD_FAILURE() << program << " is missing: run tools/setup.sh";
    return {-1, ""};
  }
  std::string command = ShellQuoted(program.string());
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return {-1, ""};
  }
  ToolResult result{-1, ""};
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    result.output.append(buffer, count);
  const int status = ::pclose(pipe);
  // After any other ending than a normal exit, exit_code keeps its -1.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

}  // namespace morvane
