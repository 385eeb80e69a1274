// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/program_limits.h"

#include <csignal>
#include <cstdio>
#include <new>

#include "model/memory_reserve.h"
#include "model/standard_streams.h"
#include "texts/locale_language.h"
#include "texts/texts.h"

namespace morvane {

namespace {

constexpr int kFailed = 1;

// Nothing here allocates: the message must get out when memory is what is missing.
int ReportFailure(const char* program, std::string_view reason) {
  std::fputs(program, stderr);
  std::fputs(": ", stderr);
  std::fwrite(reason.data(), 1, reason.size(), stderr);
  std::fputs("\n", stderr);
  return kFailed;
}

// In the locale's language, read without allocating.
std::string_view OutOfMemory() { return Text(Message::out_of_memory, LanguageOfEnvironment()); }

}  // namespace

int RunWithinLimits(const char* program, int argc, char** argv,
                    int (*run)(const std::vector<std::string_view>& arguments)) {
  std::signal(SIGXFSZ, SIG_IGN);
  if (!KeepMemoryReserve()) return ReportFailure(program, OutOfMemory());
  int status = kFailed;
  try {
    status = run(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    status = ReportFailure(program, OutOfMemory());
  } catch (const StandardOutputLost& lost) {
    status = ReportFailure(program, lost.what());
  }
  return StatusOnceOutputIsOut(program, status);
}

}  // namespace morvane
