// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The C++ library of Debian's emscripten (3.1.6) predates std::bit_cast, which the extended
// arithmetic below every front end (src/render) and its tests use; the compiler's builtin is the
// same operation. It completes the toolchain's library rather than the code's, so the
// WebAssembly build forces it into every C++ file (CMakeLists.txt): the sources stay plain C++20,
// a new file that uses std::bit_cast needs nothing more, and with a newer library the guard makes
// it empty.

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
