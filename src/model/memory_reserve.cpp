// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memory_reserve.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace morvane {

namespace {

// Several times what an exception, its unwinding and a message take.
constexpr std::size_t kReserveBytes = std::size_t{256} << 10;

void* reserve = nullptr;

// Called by operator new when it finds no memory; it then tries again.
void GiveBackReserve() {
  std::free(reserve);
  reserve = nullptr;
  std::set_new_handler(nullptr);
}

}  // namespace

bool KeepMemoryReserve() {
  reserve = std::malloc(kReserveBytes);
  if (reserve == nullptr) return false;
  std::set_new_handler(GiveBackReserve);
  return true;
}

}  // namespace morvane
