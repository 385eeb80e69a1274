// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Typed text as its writer meant it, before its words are compared: a Latin letter followed by
// combining marks is composed as Unicode's NFC composes it (an "e" and U+0301 are "é"), where
// the marks come in canonical order, and the no-break spaces (U+00A0, U+2007, U+202F) are
// spaces. Everything else, bytes that are not UTF-8 included, is left as it is.

namespace morvane {

std::string MeantText(std::string_view text);

}  // namespace morvane
