// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which way a document's lines read: a language's direction.

namespace morvane {

enum class TextDirection { LeftToRight, RightToLeft };

}  // namespace morvane
