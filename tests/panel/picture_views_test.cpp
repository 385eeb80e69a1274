// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel/panel_fixture.h"
#include "panel/picture_views.h"

// The further views of the picture's context menu: their items, check marks, dialogs and the
// dialogs' checks; and the measurements panel.

namespace morvane {

namespace {

using PictureViewsTest = PanelTest;

// The picture's pixels, to compare two pictures.
std::vector<std::uint32_t> PixelsOf(const Canvas& canvas) {
  // Two pointers cannot become pixel values, so the braces pick the vector's range constructor.
  // The result is a copy, which keeps the old picture for comparison after the panel redraws.
  return {canvas.Pixels(), canvas.Pixels() + Canvas::kWidth * Canvas::kHeight};
}

// The values in field order, the same order in which ApplyViewDialog takes them, so what was
// applied and what is shown can be compared directly.
std::vector<std::string> Values(const ViewDialog& dialog) {
  std::vector<std::string> values;
  for (const DialogField& field : dialog.fields) values.push_back(field.value);
  return values;
}

TEST_F(PictureViewsTest, EveryViewIsOffAtStartUpAndItsDialogShowsTheSettingsInForce) {
  Start();
  for (const ViewItem item : kViewItems) {
    SCOPED_TRACE(ViewItemName(item));
    EXPECT_FALSE(panel.IsViewChecked(item));
    // Name and item must convert both ways, or an item looked up by its name would open another
    // view.
    EXPECT_EQ(ViewItemNamed(ViewItemName(item)), item);
  }
  EXPECT_EQ(panel.ViewCaption(ViewItem::Declenchement1), "Déclenchement…");
  const ViewDialog trigger = panel.ViewDialogOf(ViewItem::Declenchement1);
  EXPECT_EQ(trigger.title, "Déclenchement");
  // Choices are given as indices in decimal text, while the level is a quantity with its unit. The
  // five sources are index 0, off, and the channels 1 to 4.
  EXPECT_EQ(Values(trigger), (std::vector<std::string>{"0", "0V", "0", "0", "0"}));
  EXPECT_EQ(trigger.fields[0].choices.size(), 5u);
  EXPECT_EQ(Values(panel.ViewDialogOf(ViewItem::Couplage1)),
            (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_EQ(Values(panel.ViewDialogOf(ViewItem::VoieMath1)),
            (std::vector<std::string>{"0", "0", "1", "18", "0V"}));
  // The fourth field is an index into the sensitivity ladder: rung 18 is 1 V, the start-up
  // sensitivity of the channels.
  EXPECT_EQ(panel.ViewDialogOf(ViewItem::VoieMath1).fields[3].choices[18], "1 V");
  panel.English1Click();
  EXPECT_EQ(panel.ViewCaption(ViewItem::ModeXY1), "XY mode…");
  EXPECT_EQ(panel.ViewDialogOf(ViewItem::Spectre1).fields[0].choices[2], "Channel 2");
}

// Each dialog's OK puts its settings in force, checks its item and redraws; its dialog then
// shows them. The level reads with the decimal separator in force and an SI prefix.
TEST_F(PictureViewsTest, EachDialogPutsItsSettingsInForceAndRedraws) {
  // Set before the creation, and needed by the cases below: "0,5" and "1,5V" are read with a
  // comma, and "1,5V" is also written back with one.
  view.separator = ',';
  Start();
  const std::vector<std::uint32_t> start_up = PixelsOf(panel.Picture());
  // `shown` differs from `values` where the level is rewritten in its shortest form: "0,5" comes
  // back as "500mV", and "-250 mV" loses its blank.
  const struct {
    ViewItem item;
    std::vector<std::string> values;
    std::vector<std::string> shown;
  } kCases[] = {
      {ViewItem::Declenchement1, {"1", "0,5", "1", "1", "1"}, {"1", "500mV", "1", "1", "1"}},
      {ViewItem::Declenchement1, {"2", "-250 mV", "0", "0", "0"}, {"2", "-250mV", "0", "0", "0"}},
      {ViewItem::VoieMath1, {"2", "0", "1", "17", "1,5V"}, {"2", "0", "1", "17", "1,5V"}},
      {ViewItem::Spectre1, {"1", "1"}, {"1", "1"}},
      {ViewItem::ModeXY1, {"1", "1"}, {"1", "1"}},
      {ViewItem::Couplage1, {"1", "2", "0", "0"}, {"1", "2", "0", "0"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ViewItemName(c.item));
    // Each case starts again from the start-up settings, so that its picture is compared with the
    // start-up one and not with what the previous dialog left.
    ResetInstrumentState();
    ForgetLastDrawnValues();
    panel.FormCreate();
    // Without this check, a picture still changed by the previous case would let the EXPECT_NE
    // below pass for the wrong reason.
    ASSERT_EQ(PixelsOf(panel.Picture()), start_up);
    view.TakeLog();
    EXPECT_EQ(panel.ApplyViewDialog(c.item, c.values), std::nullopt);
    EXPECT_TRUE(panel.IsViewChecked(c.item));
    EXPECT_NE(PixelsOf(panel.Picture()), start_up);
    EXPECT_EQ(Values(panel.ViewDialogOf(c.item)), c.shown);
  }
  // Off again: the start-up picture.
  EXPECT_EQ(panel.ApplyViewDialog(ViewItem::Couplage1, {"0", "0", "0", "0"}), std::nullopt);
  // Only the coupling needs turning off, because the last case of the loop was the coupling dialog
  // and every earlier one was reset.
  EXPECT_FALSE(panel.IsViewChecked(ViewItem::Couplage1));
  EXPECT_EQ(PixelsOf(panel.Picture()), start_up);
}

// A refused dialog names the field to correct and changes nothing, the picture neither.
TEST_F(PictureViewsTest, RefusedFieldsChangeNothing) {
  Start();
  const std::vector<std::uint32_t> start_up = PixelsOf(panel.Picture());
  // `field` is the name of the field to correct. It is empty when the list has the wrong length,
  // as with two values for the four of the coupling, since no single field is then at fault. The
  // index cases lie just outside their ranges: source 5 after 0 to 4, sensitivity 27 after the
  // last rung, 26.
  const struct {
    ViewItem item;
    std::vector<std::string> values;
    const char* field;
  } kCases[] = {
      {ViewItem::Declenchement1, {"1", "abc", "0", "0", "0"}, "TriggerLevel"},
      {ViewItem::Declenchement1, {"1", "1 Hz", "0", "0", "0"}, "TriggerLevel"},
      {ViewItem::Declenchement1, {"1", "1e999", "0", "0", "0"}, "TriggerLevel"},
      {ViewItem::Declenchement1, {"1", "0,5", "0", "0", "0"}, "TriggerLevel"},  // a point here
      {ViewItem::Declenchement1, {"5", "0", "0", "0", "0"}, "TriggerSource"},
      {ViewItem::Declenchement1, {"1", "0", "0", "0", "2"}, "TriggerHFReject"},
      {ViewItem::Declenchement1, {"-1", "0", "0", "0", "0"}, "TriggerSource"},
      {ViewItem::ModeXY1, {"2", "1"}, "XYChannelY"},
      {ViewItem::VoieMath1, {"1", "0", "1", "27", "0"}, "MathGain"},
      {ViewItem::Couplage1, {"0", "3", "0", "0"}, "Coupling2"},
      {ViewItem::Couplage1, {"0", "0"}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    const std::optional<DialogRefusal> refusal = panel.ApplyViewDialog(c.item, c.values);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, c.field);
    EXPECT_FALSE(refusal->text.empty());
    // Nothing is reset between the cases, so a setting that slipped through in one of them would
    // also show in those that follow.
    for (const ViewItem item : kViewItems) EXPECT_FALSE(panel.IsViewChecked(item));
    EXPECT_EQ(PixelsOf(panel.Picture()), start_up);
  }
}

// XY and the spectrum are two views of one screen: turning one on turns the other off.
TEST_F(PictureViewsTest, XYAndTheSpectrumTakeTheScreenInTurn) {
  Start();
  ASSERT_EQ(panel.ApplyViewDialog(ViewItem::Spectre1, {"1", "0"}), std::nullopt);
  ASSERT_EQ(panel.ApplyViewDialog(ViewItem::ModeXY1, {"1", "1"}), std::nullopt);
  EXPECT_TRUE(panel.IsViewChecked(ViewItem::ModeXY1));
  EXPECT_FALSE(panel.IsViewChecked(ViewItem::Spectre1));
  // The same exclusion the other way round, with channel 2 this time; testing one direction alone
  // would miss a view that fails to yield.
  ASSERT_EQ(panel.ApplyViewDialog(ViewItem::Spectre1, {"2", "1"}), std::nullopt);
  EXPECT_FALSE(panel.IsViewChecked(ViewItem::ModeXY1));
  EXPECT_TRUE(panel.IsViewChecked(ViewItem::Spectre1));
}

// Finds a row by its label, which is in the language in force. The reference points into `m`, so
// it must not outlive it. A missing label throws, which GoogleTest reports as a failure of the
// test.
const MeasurementRow& RowNamed(const MeasurementPanel& m, const std::string& label) {
  for (const MeasurementRow& row : m.rows) {
    if (row.label == label) return row;
  }
  throw std::runtime_error("no row " + label);
}

// The panel beside the picture: hidden at start-up, shown by its item, the picture unchanged;
// a clipped value marked with its reason, "—" with its reason, the shift between two channels.
TEST_F(PictureViewsTest, MeasurementsPanelShowsEachChannelAndThePair) {
  // Without noise the measured values depend on the waveforms alone, so exact texts can be
  // expected. Slot 0 belongs to no channel.
  NiveauBruit = {0, 0, 0, 0, 0};
  // Channel 2 now runs from 0 to 5 V, and at 1 V/div that passes the top of the screen, about four
  // divisions above the centre. Its maximum is therefore clipped, while channel 1 with its 2 V
  // peak fits.
  Offset[2] = 2.5;
  Vpp[2] = 5;
  Frequence[2] = 1000;
  Forme[3] = FormeContinu;
  Start();
  const std::vector<std::uint32_t> before = PixelsOf(panel.Picture());
  EXPECT_FALSE(panel.MeasurementsShown());
  panel.ViewItemClick(ViewItem::Mesures1);
  EXPECT_TRUE(panel.MeasurementsShown());
  EXPECT_TRUE(panel.IsViewChecked(ViewItem::Mesures1));
  EXPECT_EQ(PixelsOf(panel.Picture()), before);
  const MeasurementPanel& m = panel.Measurements();
  // Channel 4 is off and gets no column, so cells[0] to cells[2] are channels 1 to 3.
  EXPECT_EQ(m.headers, (std::vector<std::string>{"Voie 1", "Voie 2", "Voie 3"}));
  const MeasurementRow& frequency = RowNamed(m, "Fréquence");
  EXPECT_EQ(frequency.cells[0].text, "200.0 Hz");
  // Channel 3 is DC and has no period, hence a dash and a reason in place of a frequency.
  EXPECT_EQ(frequency.cells[2].text, "\u2014");
  EXPECT_FALSE(frequency.cells[2].reason.empty());
  const MeasurementRow& maximum = RowNamed(m, "Maximum");
  EXPECT_FALSE(maximum.cells[0].clipped);
  EXPECT_TRUE(maximum.cells[1].clipped);
  EXPECT_FALSE(maximum.cells[1].reason.empty());
  // The figure is measured, not copied from DutyCycle, which is 50.
  EXPECT_EQ(RowNamed(m, "Rapport cyclique").cells[1].text, "50.15 %");
  EXPECT_EQ(RowNamed(m, "Temps de montée").cells[1].text, "\u2014");
  // Channel 1 against 2: not the same period.
  EXPECT_EQ(m.shift.cells.at(0).text, "\u2014");
  // Channel 4 is off, so there is still no shift to give, and the reason has to name that channel.
  panel.SetMeasuredPair(1, 4);
  EXPECT_NE(panel.Measurements().shift.cells.at(0).reason.find("4"), std::string::npos);
  panel.ViewItemClick(ViewItem::Mesures1);
  EXPECT_FALSE(panel.MeasurementsShown());
}

TEST_F(PictureViewsTest, MeasuresThePhaseBetweenTwoChannelsAsTheirSettingsGive) {
  NiveauBruit = {0, 0, 0, 0, 0};
  // Both channels are now 200 Hz sines, as a phase between two channels needs one common period.
  Forme[2] = FormeSinus;
  Phase[2] = 90;
  Start();
  panel.ViewItemClick(ViewItem::Mesures1);
  panel.English1Click();
  EXPECT_EQ(panel.Measurements().phase.cells.at(0).text, "90.00 °");
  // A quarter of the 5 ms period: 90 / 360 x 5 ms = 1.25 ms. The shift is negative where the phase
  // is positive, so the two signs must be changed together.
  EXPECT_EQ(panel.Measurements().shift.cells.at(0).text, "-1.250 ms");
  EXPECT_EQ(panel.Measurements().phase.label, "Phase");
}

}  // namespace
}  // namespace morvane
