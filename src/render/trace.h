// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

namespace morvane {

// Draws channel ch's 4008 samples in its colour, as a polyline (Vecteur) or as dots of
// size EpaisseurVecteur, the sweep starting `start` seconds after the origin (a trigger's
// edge). Throws ArithmeticFault on a fault of the arithmetic.
void PlotChannelTrace(Canvas& canvas, int ch, double start = 0);

}  // namespace morvane
