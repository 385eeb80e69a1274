// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Memory set aside at start-up and given back when an allocation first fails, so that a program
// that runs out of memory still has room to throw, unwind, remove its temporary files and say
// so: without it, the C++ runtime itself may fail to allocate the exception and abort. The next
// failure throws std::bad_alloc as usual.

namespace morvane {

// False when even the reserve cannot be had: the program cannot be expected to run.
bool KeepMemoryReserve();

}  // namespace morvane
