// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// One oscillogram to read, held as a student reads it: whole and half divisions counted on the
// graticule, and the rungs the legends show.

namespace morvane {

enum class ExerciseKind {
  Period,
  Amplitude,
  DcComponent,
  PhaseShift,
  DutyRatio,
  Noise,
  EllipsePhase,  // two sines of one frequency in XY mode, channel 1 across
  RmsValue,
  RiseTime,  // the rising ramp of a triangle whose time high is its rise
  Trigger,   // the level and slope a steady trace starts on
};

// A length on the graticule in half divisions: 5 is 2.5 divisions.
using HalfDivisions = int;

struct TraceDrawing {
  int forme;       // FormeSinus, FormeRectangle or FormeTriangle
  int index_gain;  // a rung of the sensitivity ladder
  HalfDivisions peak_to_peak;
  HalfDivisions middle = 0;  // the trace's middle above its ground marker (below: negative)
  HalfDivisions lead = 0;    // ahead of channel 1 (behind: negative)
  HalfDivisions high = 0;    // a rectangle's time high, a triangle's rise; 0 for half the period
  bool noisy = false;
};

struct Exercise {
  ExerciseKind kind;
  int index_basedetemps;  // a rung of the time-base ladder
  HalfDivisions period;
  std::vector<TraceDrawing> traces;  // channel 1, then channel 2
  // In XY mode, the height between the two points where the ellipse crosses the vertical axis;
  // channel 2's peak to peak is the ellipse's whole height.
  HalfDivisions chord = 0;
  // Where channel 1's trace starts, on the screen's left edge: its level above the ground
  // marker, on the falling slope or the rising one.
  HalfDivisions start_level = 0;
  bool falling = false;
};

}  // namespace morvane
