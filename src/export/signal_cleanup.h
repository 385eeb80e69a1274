// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While a file is being written beside its target: the signals that would end the process
// (SIGINT, SIGTERM, SIGHUP) first remove the temporary file, then end it as they would have;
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

  // From now on a signal removes `path`, until Release. Call it before the file is created, so
  // that no moment remains where the file exists and a signal would leave it.
  void Watch(const char* path);
  void Release();
};

}  // namespace morvane
