// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The one source of chance behind a class set: the same seed gives the same variants on every
// machine, since the engine's sequence is fixed by the standard and the draws below use nothing
// else (the standard's distributions may differ between libraries).

namespace morvane {

class VariantRandom {
public:
  explicit VariantRandom(std::uint64_t seed) : engine_(seed) {}

  // A whole number from 0 to count - 1; count > 0.
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }

  template <typename T>
  const T& OneOf(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
  }

private:
  std::mt19937_64 engine_;
};

}  // namespace morvane
