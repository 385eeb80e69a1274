// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "ui/radio_group.h"

// Selecting a channel, choosing its waveform, and Enter in the entry fields.

namespace morvane {

namespace {

// Drives the form's channel selector, waveform group and entry fields through a harness, then
// checks the fields, the per-channel globals, the messages and the number of redraws. Tests build
// a harness of their own and expect the start-up settings in it, some with a function that changes
// them. Typing only alters a field's text; Enter starts the redraw that reads it. The colour
// helper here drops the alpha byte, so a field's colour compares equal to a plain 0xRRGGBB number.
QRgb TextColour(const QLineEdit* field) {
  return field->palette().color(QPalette::Text).rgb() & 0xFFFFFF;
}

// Channel 3 with values of its own, so that loading it shows in every field.
void GiveChannel3ItsOwnSettings() {
  Frequence[3] = 1234.5;
  Vpp[3] = 0.25;
  Offset[3] = -1.5;
  DutyCycle[3] = 12.5;
  NiveauBruit[3] = 0;
  DecalageVertical[3] = 2;
  Phase[3] = -90;
  IndexGain[3] = 9;  // "1 mV"
  Forme[3] = FormeTriangle;
}

// Serves both the recolouring test and the rows of onlyEnterRedraws, so a name added here must be
// a field that redraws on Enter.
const char* const kEntryFieldNames[] = {"EditFrequence", "EditVpp",         "EditOffset",
                                        "EditDutyCycle", "EditNiveauBruit", "EditDecalageVertical",
                                        "EditPhase"};

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies rows for the slot of
// the same name without the ending, which then runs once for each row.
class ChannelEntryTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Items count from 0 and channels from 1, so item 1 is channel 2. Channel 1 has no row: it is
  // selected at the start, and choosing it again does nothing.
  void selectingAChannelLoadsRelabelsAndRecolours_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("channel 2") << 1 << QRgb(0x0000FF);
    QTest::newRow("channel 3") << 2 << QRgb(0x008000);
    QTest::newRow("channel 4") << 3 << QRgb(0x800080);
  }

  void selectingAChannelLoadsRelabelsAndRecolours() {
    QFETCH(int, item);
    QFETCH(QRgb, colour);
    FormHarness harness(GiveChannel3ItsOwnSettings);
    harness.Choose("RadioGroupNumeroVoie", item);
    const int channel = item + 1;
    QCOMPARE(NumeroVoie, channel);
    const QString number = QString::number(channel);
    QCOMPARE(harness.Box("GroupBoxGain")->title(), "Amplification (Voie " + number + " )");
    QCOMPARE(harness.Box("GroupBoxSignal")->title(), "Réglage Signal (Voie " + number + " )");
    QCOMPARE(harness.Box("GroupBoxDecalageVertical")->title(), "Position (Voie " + number + " )");
    for (const char* field : kEntryFieldNames) QCOMPARE(TextColour(harness.Edit(field)), colour);
    QCOMPARE(TextColour(harness.Edit("EditGain")), colour);
    // The time base does not belong to a channel, so its field stays black.
    QCOMPARE(TextColour(harness.Edit("EditBasedetemps")), QRgb(0x000000));
    // For channel 3 this is the triangle set above; channels 2 and 4 show their start-up
    // waveforms.
    QCOMPARE(harness.Group("RadioGroupForme")->ItemIndex(), Forme[channel]);
  }

  void channel3ShowsItsOwnSettings() {
    FormHarness harness(GiveChannel3ItsOwnSettings);
    harness.Choose("RadioGroupNumeroVoie", 2);
    // Decimal writes the number with the locale's separator, so the test does not depend on the
    // language of the machine.
    QCOMPARE(harness.Edit("EditFrequence")->text(), Decimal("1234.5"));
    QCOMPARE(harness.Edit("EditVpp")->text(), Decimal("0.25"));
    QCOMPARE(harness.Edit("EditOffset")->text(), Decimal("-1.5"));
    QCOMPARE(harness.Edit("EditDutyCycle")->text(), Decimal("12.5"));
    QCOMPARE(harness.Edit("EditNiveauBruit")->text(), QStringLiteral("0"));
    QCOMPARE(harness.Edit("EditDecalageVertical")->text(), QStringLiteral("2"));
    QCOMPARE(harness.Edit("EditPhase")->text(), QStringLiteral("-90"));
    QCOMPARE(harness.Edit("EditGain")->text(), QStringLiteral("1 mV"));
    QCOMPARE(harness.Group("RadioGroupForme")->ItemIndex(), int{FormeTriangle});
    // The waveform group's nested handler, then the channel's own redraw; nothing rejected.
    QCOMPARE(harness.Redraws(), 2);
    QVERIFY(harness.messages.empty());
    // The redraws ran with the loaded fields, and the stored value must come through them
    // unchanged.
    QCOMPARE(Frequence[3], 1234.5);
  }

  // Moving the waveform selection stores the new channel's own code: nothing changes.
  void theWaveformSelectionFollowsTheChannel() {
    FormHarness harness;
    harness.Choose("RadioGroupNumeroVoie", 1);
    QCOMPARE(harness.Group("RadioGroupForme")->ItemIndex(), int{FormeRectangle});
    // Index 0 belongs to no channel, so the sine in the second place is channel 1's.
    QCOMPARE(Forme, (PerChannel<int>{0, FormeSinus, FormeRectangle, FormeOff, FormeOff}));
  }

  // Both off: the waveform selection does not move, so only the channel's redraw runs.
  void theSameWaveformRunsNoSecondRedraw() {
    FormHarness harness;
    harness.Choose("RadioGroupNumeroVoie", 2);
    // Going from channel 1's sine to channel 3's off moves the waveform selection and redraws for
    // it. Those redraws are forgotten, so that only the step from 3 to 4 is counted.
    harness.Forget();
    harness.Choose("RadioGroupNumeroVoie", 3);
    QCOMPARE(harness.Redraws(), 1);
  }

  void selectingTheSelectedChannelDoesNothing() {
    FormHarness harness;
    harness.Type("EditFrequence", QStringLiteral("x"));
    harness.Choose("RadioGroupNumeroVoie", 0);
    QCOMPARE(harness.Redraws(), 0);
    // A reload would have put back "200"; the typed x still there shows that none took place.
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200x"));
  }

  // Text not confirmed with Enter is overwritten before anything reads it.
  void anUnconfirmedEntryIsDroppedSilently() {
    FormHarness harness;
    // A negative frequency would bring a message if a redraw read it, so the empty list below
    // shows that it was overwritten first.
    harness.Retype("EditFrequence", QStringLiteral("-5"));
    harness.Choose("RadioGroupNumeroVoie", 1);
    QVERIFY(harness.messages.empty());
    QCOMPARE(Frequence[1], 200.0);
    harness.Choose("RadioGroupNumeroVoie", 0);
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200"));
  }

  void offAndBackKeepsTheChannelsValues() {
    FormHarness harness;
    harness.Retype("EditVpp", QStringLiteral("3"));
    harness.PressEnter("EditVpp");
    // Enter has stored 3 and redrawn. Forgetting that leaves the single redraw of switching off to
    // be counted.
    harness.Forget();
    harness.Choose("RadioGroupForme", FormeOff);
    QCOMPARE(Forme[1], int{FormeOff});
    QCOMPARE(harness.Redraws(), 1);
    harness.Choose("RadioGroupForme", FormeSinus);
    QCOMPARE(Forme[1], int{FormeSinus});
    QCOMPARE(Vpp[1], 3.0);
    QCOMPARE(harness.Edit("EditVpp")->text(), QStringLiteral("3"));
  }

  void offClearsTheTraceAndSineRestoresIt() {
    FormHarness harness;
    const QImage before = harness.Picture();
    harness.Choose("RadioGroupForme", FormeOff);
    QVERIFY(harness.Picture() != before);
    harness.Choose("RadioGroupForme", FormeSinus);
    // Comparing whole pictures also catches a setting that was lost while the channel was off.
    QCOMPARE(harness.Picture(), before);
  }

  // Any other character goes into the field untouched and redraws nothing.
  void onlyEnterRedraws_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : kEntryFieldNames) QTest::newRow(field) << QString::fromLatin1(field);
  }

  void onlyEnterRedraws() {
    QFETCH(QString, field);
    FormHarness harness;
    const QString before = harness.Edit(qPrintable(field))->text();
    // A trailing space changes the text but not the number, so the Enter below redraws without a
    // message.
    harness.Type(qPrintable(field), QStringLiteral(" "));
    QCOMPARE(harness.Edit(qPrintable(field))->text(), before + " ");
    QCOMPARE(harness.Redraws(), 0);
    harness.PressEnter(qPrintable(field));
    QCOMPARE(harness.Redraws(), 1);
    QVERIFY(harness.messages.empty());
  }

  // The letter is only judged by the redraw that Enter starts.
  void enterJudgesWhatWasTyped() {
    FormHarness harness;
    harness.Type("EditFrequence", QStringLiteral("x"));
    QVERIFY(harness.messages.empty());
    harness.PressEnter("EditFrequence");
    QCOMPARE(harness.messages, (std::vector<ShownMessage>{{"Valeur non valide !", "Erreur 06"}}));
    // The field held "200x"; after the rejection it shows the last good value again.
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200"));
  }

  // A value that reads well but faults while drawing: one "Erreur 06", the field shows its last
  // drawn value again with the picture it drew, and no later redraw complains.
  void aValueThatCannotBeDrawnDoesNotStick_data() {
    // The texts are within the range of a double, which ends near 1.8e308: -17e307 is -1.7e308.
    // Reading them therefore succeeds, and the fault comes only from the arithmetic of drawing.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("noise 1e308") << "EditNiveauBruit"
                                 << "1e308";
    QTest::newRow("offset 1e308") << "EditOffset"
                                  << "1e308";
    QTest::newRow("position near the double range") << "EditDecalageVertical"
                                                    << "-17e307";
  }

  void aValueThatCannotBeDrawnDoesNotStick() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    FormHarness harness;
    const QString drawn = harness.Edit(qPrintable(field))->text();
    const QImage picture = harness.Picture();
    harness.Retype(qPrintable(field), text);
    harness.PressEnter(qPrintable(field));
    QCOMPARE(harness.messages, (std::vector<ShownMessage>{{"Valeur non valide !", "Erreur 06"}}));
    QCOMPARE(harness.Edit(qPrintable(field))->text(), drawn);
    QCOMPARE(harness.Picture(), picture);

    // The button and Enter each redraw once, which makes two. A bad value still held anywhere in
    // the settings would bring its message back in one of them.
    harness.Forget();
    harness.Button("ButtonBasedetempsPlus")->click();
    harness.PressEnter("EditFrequence");
    QCOMPARE(harness.Redraws(), 2);
    QVERIFY(harness.messages.empty());
  }

  void enterDrawsTheNewValue() {
    FormHarness harness;
    const QImage before = harness.Picture();
    harness.Retype("EditVpp", QStringLiteral("6"));
    // Typing alone must leave the picture as it was; only Enter may change it.
    QCOMPARE(harness.Picture(), before);
    harness.PressEnter("EditVpp");
    QCOMPARE(Vpp[1], 6.0);
    QVERIFY(harness.Picture() != before);
  }

  // Only the selected channel is read and checked.
  void enterChecksOnlyTheSelectedChannel() {
    // The -1 is put straight into channel 3's setting, not typed. Enter on channel 2 must neither
    // report it nor correct it, so it is still -1 at the end.
    FormHarness harness([] { Frequence[3] = -1; });
    harness.Choose("RadioGroupNumeroVoie", 1);
    harness.PressEnter("EditFrequence");
    QVERIFY(harness.messages.empty());
    QCOMPARE(Frequence[3], -1.0);
  }
};

}  // namespace morvane

// Supplies main and runs the class. The moc file has to be included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(morvane::ChannelEntryTest)
#include "channel_entry_test.moc"
