// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quality of every JPEG the program writes, on libjpeg's scale of 1 to 100; the page's
// encoder takes it as a fraction of 100.

namespace morvane {

inline constexpr int kJpegQuality = 90;

}  // namespace morvane
