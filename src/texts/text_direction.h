// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which way a language's lines read, as its row of po/languages.tsv says.

namespace morvane {

enum class TextDirection { LeftToRight, RightToLeft };

}  // namespace morvane
