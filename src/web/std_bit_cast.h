// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The C++ library of Debian's emscripten (3.1.6) predates std::bit_cast, which the extended
// arithmetic and its tests use; the compiler's builtin is the same operation. Every C++ file of
// the WebAssembly build includes this first.

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
