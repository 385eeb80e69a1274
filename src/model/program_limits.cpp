// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/program_limits.h"

#include <csignal>
#include <cstdio>
#include <new>

#include "model/memory_reserve.h"
#include "texts/locale_language.h"
#include "texts/texts.h"

namespace morvane {

namespace {

constexpr int kOutOfMemory = 1;

// Nothing here allocates: the message must get out when memory is what is missing.
int ReportOutOfMemory(const char* program) {
  std::fputs(program, stderr);
  const std::string_view said = Text(Message::out_of_memory, LanguageOfEnvironment());
  std::fwrite(said.data(), 1, said.size(), stderr);
  std::fputs("\n", stderr);
  return kOutOfMemory;
}

}  // namespace

int RunWithinLimits(const char* program, int argc, char** argv,
                    int (*run)(const std::vector<std::string_view>& arguments)) {
  std::signal(SIGXFSZ, SIG_IGN);
  if (!KeepMemoryReserve()) return ReportOutOfMemory(program);
  try {
    return run(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    return ReportOutOfMemory(program);
  }
}

}  // namespace morvane
