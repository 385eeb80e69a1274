// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <signal.h>

#include <cstddef>

// While files are being written beside their targets: the signals that would end the process
// (SIGINT, SIGTERM, SIGHUP, and SIGPIPE from a reader of standard output that went away) first
// remove the temporary files, then end it as they would have;
// SIGXFSZ is ignored, so that a file past the size limit is an ordinary write error (EFBIG)
// instead of the end of the process. An ending signal that the program ignores or handles
// itself is left as it was. The dispositions are process-wide: one replace at a time.

namespace morvane {

class SignalCleanup {
public:
  SignalCleanup();
  ~SignalCleanup();
  SignalCleanup(const SignalCleanup&) = delete;
  SignalCleanup& operator=(const SignalCleanup&) = delete;

  static constexpr std::size_t kMaxWatched = 2;

  // From now on a signal removes `path`, until `slot` is released or watches another path. Call
  // it before the file is created, so that no moment remains where the file exists and a signal
  // would leave it. `slot` < kMaxWatched.
  void Watch(std::size_t slot, const char* path);
  void Release(std::size_t slot);
};

// While it lives, the ending signals wait, whether the program handles them or not: one that
// arrives meanwhile is delivered, and ends the process, as it goes. For steps that must all be
// taken once the first is, such as the renames of files that go together.
class EndingSignalsHeld {
public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
  sigset_t previous_;
};

}  // namespace morvane
