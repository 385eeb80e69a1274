#pragma once

// From a channel's volts to picture coordinates, shared by the traces and the markers.

namespace morvane {

// Pixels below the top of the 256-pixel scale at which channel ch places the voltage v:
// ((4 Gain - DecalageVertical) - v) * 256 / (8 Gain), rounded to a double.
// Throws ArithmeticFault when it leaves the double range.
double RowValue(int ch, double v);

// The picture row of a row value: (y - 0.5) + 20, carried in extended precision.
long double PictureRow(double y);

// trunc(c) as a pixel coordinate. Throws ArithmeticFault from 2^63 up, as the conversion to
// a 64-bit integer would fault there; below that, magnitudes beyond 2^29 are held at +-2^29,
// far outside the picture, so that the canvas's integers never overflow.
int PixelCoordinate(long double c);

}  // namespace morvane
