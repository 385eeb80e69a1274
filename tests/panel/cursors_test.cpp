// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ladders.h"
#include "panel/cursor_readout.h"
#include "panel/cursors.h"
#include "panel/panel_fixture.h"
#include "render/row_mapping.h"

// The measuring cursors: what they read, how they move, and their readout.

namespace morvane {

namespace {

using CursorsTest = PanelTest;

std::vector<std::string> Texts(const std::vector<ReadoutLine>& lines) {
  std::vector<std::string> texts;
  for (const ReadoutLine& line : lines) texts.push_back(line.text);
  return texts;
}

TEST_F(CursorsTest, HiddenAtStartUpAndTurnedOnAndOffByTheirItem) {
  Start();
  Cursors& cursors = panel.PictureCursors();
  EXPECT_FALSE(cursors.Shown());
  EXPECT_FALSE(cursors.Key(CursorKey::Left, false));
  EXPECT_FALSE(cursors.Press(100, 100, Pointer::Mouse));
  EXPECT_EQ(cursors.Position(CursorId::Time1), 100);
  EXPECT_EQ(panel.CursorsCaption(), "Curseurs");
  panel.Curseurs1Click();
  EXPECT_TRUE(cursors.Shown());
  panel.English1Click();
  EXPECT_EQ(panel.CursorsCaption(), "Cursors");
  panel.Curseurs1Click();
  EXPECT_FALSE(cursors.Shown());
  // Turning them on and off draws nothing: the picture is the view's to draw over.
  EXPECT_EQ(view.TakeLog().back(), "picture");
}

struct ScaleCase {
  const char* name;
  int time_base_index;
  int channel;
  int gain_index;
  double position;
};

// t = column x time base / 50, the first of the column's eight samples; V = (147 - row) x
// sensitivity / 32 - position, the middle of the row. A trace of that voltage is drawn on that
// very row, all the way from the frame's top row to its bottom one.
TEST_F(CursorsTest, ReadingsAtKnownPixelsFollowTheScalesInForce) {
  const ScaleCase kCases[] = {
      {"start-up", 18, 1, 18, 0},
      {"fastest, smallest, channel 3", 0, 3, 0, 2.5e-6},
      {"slowest, largest, channel 4", 33, 4, 26, -1250},
      {"200 us, 500 mV, raised", 16, 2, 17, -0.75},
  };
  const int kColumns[] = {kScreenLeft, 1, 100, kCentreColumn, 333, kScreenRight};
  Start();
  for (const ScaleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    panel.ChooseItem(Control::RadioGroupNumeroVoie, c.channel - 1);
    IndexBasedetemps = c.time_base_index;
    Basedetemps = ValeursBasedetemps[c.time_base_index];
    IndexGain[c.channel] = c.gain_index;
    Gain[c.channel] = ValeursGain[c.gain_index];
    DecalageVertical[c.channel] = c.position;
    for (const int x : kColumns) {
      EXPECT_DOUBLE_EQ(ColumnTime(x), x * Basedetemps / 50) << "column " << x;
    }
    for (int row = kScreenTop; row <= kScreenBottom; ++row) {
      const std::optional<double> volts = RowVolts(c.channel, row);
      ASSERT_TRUE(volts.has_value());
      const double expected = (147 - row) * Gain[c.channel] / 32 - c.position;
      EXPECT_NEAR(*volts, expected, 1e-12 * (Gain[c.channel] * 4 + std::fabs(c.position)))
          << "row " << row;
      EXPECT_EQ(PixelRow(RowValue(c.channel, *volts), 0), row);
    }
    Cursors& cursors = panel.PictureCursors();
    cursors.SetShown(true);
    cursors.Press(333, 0, Pointer::Mouse);
    const CursorReadings readings = ReadCursors(cursors);
    EXPECT_EQ(readings.channel, c.channel);
    EXPECT_EQ(readings.t1, ColumnTime(333));
    EXPECT_EQ(readings.t2, ColumnTime(kScreenRight - 100));
    EXPECT_EQ(readings.v1, RowVolts(c.channel, kCentreRow - 64));
    EXPECT_EQ(readings.v2, RowVolts(c.channel, kCentreRow + 64));
    cursors.SetShown(false);
  }
}

TEST_F(CursorsTest, ReadoutInTheLocalesSeparatorFollowsTheControls) {
  view.separator = ',';
  Start();
  panel.Curseurs1Click();
  EXPECT_EQ(Texts(panel.CursorReadout()),
            (std::vector<std::string>{"t1 = 2,000 ms", "t2 = 8,000 ms", "\u0394t = 6,000 ms",
                                      "1/\u0394t = 166,7 Hz", "Voie 1", "V1 = 2,000 V",
                                      "V2 = -2,000 V", "\u0394V = -4,000 V"}));
  EXPECT_EQ(panel.CursorReadout()[5].colour, clRed);
  // 2 ms/div, channel 2 at 500 mV/div moved up half a division, in English.
  view.separator = '.';
  panel.English1Click();
  panel.ButtonBasedetempsPlusClick();
  panel.ChooseItem(Control::RadioGroupNumeroVoie, 1);
  panel.ButtonGainMoinsClick();
  panel.ButtonPositionPlusClick();
  EXPECT_EQ(Texts(panel.CursorReadout()),
            (std::vector<std::string>{"t1 = 4.000 ms", "t2 = 16.00 ms", "\u0394t = 12.00 ms",
                                      "1/\u0394t = 83.33 Hz", "Channel 2", "V1 = 750.0 mV",
                                      "V2 = -1.250 V", "\u0394V = -2.000 V"}));
  EXPECT_EQ(panel.CursorReadout()[7].colour, clBlue);
  // Both time cursors on one column: no rate to read.
  panel.PictureCursors().Press(400, 0, Pointer::Mouse);
  panel.PictureCursors().Drag(100, 0);
  EXPECT_EQ(Texts(panel.CursorReadout())[3], "1/\u0394t = \u2014");
}

TEST_F(CursorsTest, KeysMoveAPixelOrToTheNextTenthOfADivision) {
  Cursors cursors;
  cursors.SetShown(true);
  EXPECT_TRUE(cursors.Key(CursorKey::Right, false));
  EXPECT_EQ(cursors.Position(CursorId::Time1), 101);
  EXPECT_TRUE(cursors.Key(CursorKey::Right, true));
  EXPECT_EQ(cursors.Position(CursorId::Time1), 105);
  cursors.Key(CursorKey::Left, true);
  cursors.Key(CursorKey::Left, true);
  EXPECT_EQ(cursors.Position(CursorId::Time1), 95);
  // Rows: a division is 32 of them, so ten tenths from row 83 take 3 or 4 rows each and end
  // a division lower, on the marks 147 + round(3.2 k).
  int row = cursors.Position(CursorId::Volts1);
  ASSERT_EQ(row, 83);
  for (int k = -19; k <= -10; ++k) {
    cursors.Key(CursorKey::Down, true);
    const int mark = 147 + static_cast<int>(std::floor(3.2 * k + 0.5));
    EXPECT_EQ(cursors.Position(CursorId::Volts1), mark) << k;
    row = mark;
  }
  EXPECT_EQ(row, 115);
  EXPECT_EQ(cursors.Focused(), CursorId::Volts1);
  // Off a mark, the first mark that way.
  cursors.Key(CursorKey::Up, false);
  cursors.Key(CursorKey::Up, true);
  EXPECT_EQ(cursors.Position(CursorId::Volts1), 112);
  // Left and Right go to the time cursor focused last; the frame holds every cursor.
  cursors.Press(400, 0, Pointer::Mouse);
  cursors.Release();
  cursors.Press(0, 211, Pointer::Mouse);
  cursors.Release();
  EXPECT_EQ(cursors.Focused(), CursorId::Volts2);
  for (int i = 0; i < 30; ++i) cursors.Key(CursorKey::Right, true);
  EXPECT_EQ(cursors.Position(CursorId::Time2), kScreenRight);
  EXPECT_EQ(cursors.Position(CursorId::Time1), 95);
  for (int i = 0; i < 30; ++i) cursors.Key(CursorKey::Down, true);
  EXPECT_EQ(cursors.Position(CursorId::Volts2), kScreenBottom);
  for (int i = 0; i < 90; ++i) cursors.Key(CursorKey::Up, true);
  EXPECT_EQ(cursors.Position(CursorId::Volts2), kScreenTop);
}

TEST(Cursors, PressGrabsTheNearestWithinReachElsePlacesTheFocusedOne) {
  Cursors cursors;
  cursors.SetShown(true);
  // Within a mouse's reach of t2: grabbed, dragged, held to the screen.
  EXPECT_TRUE(cursors.Press(403, 150, Pointer::Mouse));
  EXPECT_EQ(cursors.Focused(), CursorId::Time2);
  EXPECT_EQ(cursors.Position(CursorId::Time2), 403);
  cursors.Drag(700, -30);
  EXPECT_EQ(cursors.Position(CursorId::Time2), kScreenRight);
  cursors.Release();
  cursors.Drag(300, 0);
  EXPECT_EQ(cursors.Position(CursorId::Time2), kScreenRight);
  // Near V2's row: the voltage cursor, whatever the column.
  cursors.Press(250, 208, Pointer::Mouse);
  EXPECT_EQ(cursors.Focused(), CursorId::Volts2);
  cursors.Drag(10, 300);
  EXPECT_EQ(cursors.Position(CursorId::Volts2), kScreenBottom);
  cursors.Release();
  // Ten pixels from t1: out of a mouse's reach, so V2 comes there; within a finger's.
  cursors.Press(110, 150, Pointer::Mouse);
  EXPECT_EQ(cursors.Position(CursorId::Volts2), 150);
  EXPECT_EQ(cursors.Position(CursorId::Time1), 100);
  cursors.Release();
  cursors.Press(110, 30, Pointer::Touch);
  EXPECT_EQ(cursors.Focused(), CursorId::Time1);
  EXPECT_EQ(cursors.Position(CursorId::Time1), 110);
  // Two on one line part again: the focused one moves.
  cursors.Drag(kScreenRight, 0);
  cursors.Release();
  cursors.Press(kScreenRight, 0, Pointer::Mouse);
  cursors.Drag(450, 0);
  EXPECT_EQ(cursors.Position(CursorId::Time1), 450);
  EXPECT_EQ(cursors.Position(CursorId::Time2), kScreenRight);
}

// A 60 x 40 box goes to the corner where it covers the fewest trace pixels; the grid's and
// the frame's do not count.
TEST(ReadoutPlace, TakesTheCornerThatHidesTheFewestTracePixels) {
  Canvas picture;
  const Point top_left{3, 23};
  const Point top_right{500 - 2 - 60, 23};
  const Point bottom_left{3, 274 - 2 - 40};
  EXPECT_EQ(ReadoutPlace(picture, 60, 40), top_left);
  picture.SetBrushColour(clBlack);
  picture.FillRect(0, 20, 501, 275);
  EXPECT_EQ(ReadoutPlace(picture, 60, 40), top_left);
  picture.SetPixel(30, 30, clRed);
  EXPECT_EQ(ReadoutPlace(picture, 60, 40), top_right);
  picture.SetPixel(top_right.x + 59, top_right.y + 39, clPurple);
  picture.SetPixel(top_right.x + 58, top_right.y + 39, clGreen);
  picture.SetPixel(top_right.x + 60, top_right.y + 39, clBlue);  // just outside
  picture.SetPixel(bottom_left.x, bottom_left.y, clBlue);
  picture.SetPixel(bottom_left.x + 1, bottom_left.y, clBlue);
  picture.SetPixel(bottom_left.x + 2, bottom_left.y, clBlue);
  // Three in the bottom left, two in the top right, one in the top left, none bottom right.
  EXPECT_EQ(ReadoutPlace(picture, 60, 40), (Point{top_right.x, bottom_left.y}));
}

}  // namespace
}  // namespace morvane
