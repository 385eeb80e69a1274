// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "render/canvas.h"
#include "render/colours.h"
#include "support/rect.h"

// Assertions on pictures whose failure messages show where and how the picture is wrong.

namespace morvane {

inline const std::map<char, Colour> kColourLegend = {
    {'.', clWhite}, {'#', clBlack}, {'R', clRed}, {'B', clBlue}, {'G', clGreen}, {'P', clPurple},
};

// The region as ASCII art: rows[y][x] is the legend character of pixel (left + x, top + y).
// A failure shows the expected and actual art side by side ('?' for a colour the legend lacks)
// and the first differing pixel.
testing::AssertionResult PixelsAre(const Canvas& canvas, Rect region,
                                   const std::vector<std::string>& rows,
                                   const std::map<char, Colour>& legend = kColourLegend);

// Every pixel equal; a failure names the first differing pixel and the number that differ.
testing::AssertionResult MatchesPicture(const Canvas& actual, const Canvas& expected);

// Compares with a committed PNG; a relative path is taken from the tests source folder
// (for example "render/goldens/startup.png"). A failure names the first differing pixel, the
// number of differing pixels, and writes <name>.actual.png and <name>.diff.png into the
// working folder. With MORVANE_UPDATE_GOLDENS=1 in the environment the golden is (re)written
// instead and the assertion passes.
testing::AssertionResult MatchesGolden(const Canvas& canvas, const std::string& golden_path);

}  // namespace morvane
