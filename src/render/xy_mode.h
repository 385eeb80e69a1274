// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

// XY mode: channel VoieX across, on its own sensitivity per horizontal division and its
// position, channel VoieY up, as a trace maps it; the sweep's samples become the figure's
// points, in channel Y's colour, joined or as dots in the trace's style.

namespace morvane {

// The spectrum, another view of the screen, comes first.
bool XYInUse();

// Column values: pixels right of the screen's left edge at which channel ch's voltage v lies
// across, ((v + DecalageVertical) + 5 Gain) / (10 Gain / 500), carried in extended precision
// and stored, so that 0 V at position 0 falls on the centre column 250 and every division on
// a division column. Throws ArithmeticFault when it leaves the double range.
class ColumnScale {
public:
  explicit ColumnScale(int ch);
  double ColumnValue(double v) const;

private:
  double gain_;
  double position_;
};

// The figure from channels X and Y's samples of the sweep that starts at `start`; every
// active channel is synthesised in turn as for the traces, so that the noise is theirs.
// Throws ArithmeticFault as a trace does.
void PlotXYFigure(Canvas& canvas, double start);

}  // namespace morvane
