// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace morvane {

pid_t StartChild(const std::function<int()>& body) {
  // Empties the stdio buffers first; otherwise the child would inherit pending output, which could
  // be written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  return child;
}

int WaitForChild(pid_t child) {
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so EINTR starts it again.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

int RunInChild(const std::function<int()>& body) { return WaitForChild(StartChild(body)); }

}  // namespace morvane
