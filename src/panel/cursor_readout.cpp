// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/cursor_readout.h"

#include <array>
#include <cmath>

#include "model/instrument_state.h"
#include "model/reading_text.h"
#include "render/arithmetic.h"
#include "render/picture_geometry.h"
#include "render/row_mapping.h"
#include "render/synthesis.h"

namespace morvane {

namespace {

// Turns cursor positions into times and voltages, then into coloured lines of text, and picks the
// corner for the box that shows them. ReadCursors takes the settings in force and yields plain
// numbers, which CursorReadout formats without looking at the settings again. A voltage that can't
// be computed travels as an empty optional and ends as a dash.
constexpr std::string_view kNothing = "\u2014";
// Between the readout and the screen's frame.
constexpr int kReadoutMargin = 2;

std::string Line(std::string_view name, std::string_view value) {
  return std::string(name) + " = " + std::string(value);
}

std::string VoltsText(const std::optional<double>& volts, char separator) {
  return volts ? ReadingText(*volts, Unit::Volt, separator) : std::string(kNothing);
}

std::string DifferenceText(const CursorReadings& readings, char separator) {
  if (!readings.v1 || !readings.v2) return std::string(kNothing);
  return ReadingText(*readings.v2 - *readings.v1, Unit::Volt, separator);
}

// Starts at 1 because channels are numbered from 1.
bool IsTraceColour(Colour colour) {
  for (int ch = 1; ch < kChannelSlots; ++ch) {
    if (colour == ChannelColour(ch)) return true;
  }
  return false;
}

// Pixels of the box that fall outside the canvas are skipped, so a box larger than the screen can
// still be counted.
int TracePixels(const Canvas& picture, Point corner, int width, int height) {
  int count = 0;
  for (int y = corner.y; y < corner.y + height; ++y) {
    for (int x = corner.x; x < corner.x + width; ++x) {
      const bool inside = x >= 0 && x < Canvas::kWidth && y >= 0 && y < Canvas::kHeight;
      if (inside && IsTraceColour(picture.Pixel(x, y))) ++count;
    }
  }
  return count;
}

}  // namespace

double ColumnTime(int column) { return SweepInstant(Basedetemps, column * kSamplesPerColumn); }

// A fault in either the scale or the conversion becomes an empty result, so one unreadable row
// doesn't cost the other readings.
std::optional<double> RowVolts(int ch, int row) {
  try {
    return RowScale(ch).VoltsAt(RowCentreValue(row));
  } catch (const ArithmeticFault&) {
    return std::nullopt;
  }
}

CursorReadings ReadCursors(const Cursors& cursors) {
  const int ch = NumeroVoie;
  return {ch, ColumnTime(cursors.Position(CursorId::Time1)),
          ColumnTime(cursors.Position(CursorId::Time2)),
          RowVolts(ch, cursors.Position(CursorId::Volts1)),
          RowVolts(ch, cursors.Position(CursorId::Volts2))};
}

std::vector<ReadoutLine> CursorReadout(const CursorReadings& readings,
                                       std::string_view channel_caption, char separator) {
  // Signed: t1 = 2 ms and t2 = 8 ms give 6 ms, swapped they give -6 ms. The rate takes the
  // magnitude, about 166.7 Hz either way, and two cursors on one column give a dash instead of a
  // division by zero.
  const double dt = readings.t2 - readings.t1;
  const std::string rate =
      dt != 0 ? ReadingText(1 / std::fabs(dt), Unit::Hertz, separator) : std::string(kNothing);
  const Colour channel = ChannelColour(readings.channel);
  return {
      {Line("t1", ReadingText(readings.t1, Unit::Second, separator)), clBlack},
      {Line("t2", ReadingText(readings.t2, Unit::Second, separator)), clBlack},
      {Line("\u0394t", ReadingText(dt, Unit::Second, separator)), clBlack},
      {Line("1/\u0394t", rate), clBlack},
      {std::string(channel_caption), channel},
      {Line("V1", VoltsText(readings.v1, separator)), channel},
      {Line("V2", VoltsText(readings.v2, separator)), channel},
      {Line("\u0394V", DifferenceText(readings, separator)), channel},
  };
}

// The box covers columns left to left + width - 1, so both sides keep the same two clear pixels
// between box and frame; rows work alike.
Point ReadoutPlace(const Canvas& picture, int width, int height) {
  const int left = kScreenLeft + 1 + kReadoutMargin;
  const int right = kScreenRight - kReadoutMargin - width;
  const int top = kScreenTop + 1 + kReadoutMargin;
  const int bottom = kScreenBottom - kReadoutMargin - height;
  const std::array<Point, 4> corners = {Point{left, top}, Point{right, top}, Point{left, bottom},
                                        Point{right, bottom}};
  Point best = corners[0];
  int fewest = TracePixels(picture, best, width, height);
  for (const Point corner : corners) {
    const int hidden = TracePixels(picture, corner, width, height);
    // Strictly fewer, so that on a tie the earlier corner in the list stays.
    if (hidden < fewest) {
      best = corner;
      fewest = hidden;
    }
  }
  return best;
}

Colour CursorColour(CursorId id, int channel) {
  return IsTimeCursor(id) ? clBlack : ChannelColour(channel);
}

}  // namespace morvane
