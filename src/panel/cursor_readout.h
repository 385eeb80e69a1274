// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/cursors.h"
#include "render/canvas.h"
#include "render/colours.h"

// What the cursors read, through the very mapping the picture was drawn with: a column's
// instant is that of the first sample the trace puts on it, a row's voltage the one the
// selected channel's trace draws across the middle of that row.

namespace morvane {

// The instant of the first sample on picture column `column` for the time base in force.
double ColumnTime(int column);

// The voltage of channel ch's scale at the middle of picture row `row`; nothing where the
// arithmetic leaves the double range (a position far beyond any picture).
std::optional<double> RowVolts(int ch, int row);

struct CursorReadings {
  int channel;  // the selected channel, on whose scale the voltage cursors read
  double t1, t2;
  std::optional<double> v1, v2;
};

// For the time base, the selected channel and its sensitivity and position in force.
CursorReadings ReadCursors(const Cursors& cursors);

struct ReadoutLine {
  std::string text;
  Colour colour;
};

// t1, t2, Δt = t2 - t1 and 1/|Δt|, the channel's caption, then V1, V2 and ΔV = V2 - V1, with
// SI prefixes and `separator`: "Δt = 6,000 ms". "—" where there is nothing to read.
std::vector<ReadoutLine> CursorReadout(const CursorReadings& readings,
                                       std::string_view channel_caption, char separator);

// Where a readout box of width x height picture pixels goes: the corner of the screen where
// it hides the fewest trace pixels of `picture`; of equals, the first of top left, top right,
// bottom left, bottom right.
Point ReadoutPlace(const Canvas& picture, int width, int height);

// The time cursors in black; the voltage cursors in the colour of the channel they read.
Colour CursorColour(CursorId id, int channel);

}  // namespace morvane
