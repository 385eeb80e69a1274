// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <functional>

// Runs part of a test in a forked child, for what must not touch the test process itself:
// giving up root, a file size limit, a signal that ends the process.

namespace morvane {

// Starts `body` in a child, which exits with its result without running any destructor of the
// test process.
pid_t StartChild(const std::function<int()>& body);

// The child's status as waitpid reports it once it has ended.
int WaitForChild(pid_t child);

// As `StartChild` then `WaitForChild`.
int RunInChild(const std::function<int()>& body);

}  // namespace morvane
