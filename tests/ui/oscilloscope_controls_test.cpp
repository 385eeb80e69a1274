// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/instrument_state.h"

// The plus and minus buttons of the time base, the sensitivity and the position.

namespace morvane {

// Clicks the step buttons and compares three results: the model's index or value, the text in the
// field and the number of redraws. Where a test needs another starting point, it hands the harness
// a callback that sets the index, then clicks as a user would. Data rows hold the expected ladder
// values, and the remaining tests check that a click reaches the selected channel, the legend and
// the entries still pending in other fields.
class OscilloscopeControlsTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The ends hold: the index stays, the label is written again, and the picture is redrawn.
  // The sensitivity buttons act on channel 1, the one selected at start-up.
  void ladderButtons_data() {
    // Both ladders climb in steps of 1, 2 and 5, three indexes to a decade. The time base runs
    // from index 0 (1 ns) to 33 (100 s), the sensitivity from 0 (1 µV) to 26 (500 V). Index 18 is
    // six decades up: 1 ms on one, 1 V on the other.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    const QString time_up = QStringLiteral("ButtonBasedetempsPlus");
    const QString time_down = QStringLiteral("ButtonBasedetempsMoins");
    QTest::newRow("time base up to the top") << time_up << 32 << 33 << 100.0 << "100 s";
    QTest::newRow("time base up at the top") << time_up << 33 << 33 << 100.0 << "100 s";
    QTest::newRow("time base down to the bottom") << time_down << 1 << 0 << 1e-9 << "1 ns";
    QTest::newRow("time base down at the bottom") << time_down << 0 << 0 << 1e-9 << "1 ns";
    QTest::newRow("time base up from 1 ms") << time_up << 18 << 19 << 0.002 << "2 ms";
    QTest::newRow("time base down from 1 ms") << time_down << 18 << 17 << 5e-4 << "500 µs";
    const QString gain_up = QStringLiteral("ButtonGainPlus");
    const QString gain_down = QStringLiteral("ButtonGainMoins");
    QTest::newRow("sensitivity up to the top") << gain_up << 25 << 26 << 500.0 << "500 V";
    QTest::newRow("sensitivity up at the top") << gain_up << 26 << 26 << 500.0 << "500 V";
    QTest::newRow("sensitivity down to the bottom") << gain_down << 1 << 0 << 1e-6 << "1 µV";
    QTest::newRow("sensitivity down at the bottom") << gain_down << 0 << 0 << 1e-6 << "1 µV";
    QTest::newRow("sensitivity down from 1 V") << gain_down << 18 << 17 << 0.5 << "500 mV";
  }

  void ladderButtons() {
    QFETCH(QString, button);
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(QString, label);
    const bool time_base = button.startsWith(QStringLiteral("ButtonBasedetemps"));
    // References, not copies: the checks after the click must read the model as the handler left
    // it.
    int& rung = time_base ? IndexBasedetemps : IndexGain[1];
    const double& rung_value = time_base ? Basedetemps : Gain[1];
    FormHarness harness([&rung, start] { rung = start; });
    harness.Button(qPrintable(button))->click();
    QCOMPARE(rung, index);
    QCOMPARE(rung_value, value);
    QCOMPARE(harness.Edit(time_base ? "EditBasedetemps" : "EditGain")->text(), label);
    QCOMPARE(harness.Redraws(), 1);
  }

  void sensitivityActsOnTheSelectedChannelOnly() {
    FormHarness harness;
    // Item 1 is channel 2, so the click must move slot 2 alone, from index 18 to 19 and from 1 V
    // to 2 V.
    harness.Choose("RadioGroupNumeroVoie", 1);
    harness.Button("ButtonGainPlus")->click();
    QCOMPARE(IndexGain, (PerChannel<int>{0, 18, 19, 18, 18}));
    QCOMPARE(Gain, (PerChannel<double>{1e-6, 1, 2, 1, 1}));
    QCOMPARE(harness.Edit("EditGain")->text(), QStringLiteral("2 V"));
    // Going back to channel 1 must rewrite the field from that channel's own value, which the
    // click left at 1 V.
    harness.Choose("RadioGroupNumeroVoie", 0);
    QCOMPARE(harness.Edit("EditGain")->text(), QStringLiteral("1 V"));
  }

  void theTimeBaseLegendFollows() {
    FormHarness harness;
    const QImage before = harness.Picture();
    harness.Button("ButtonBasedetempsPlus")->click();
    const QRect legend_band(0, 0, 501, 20);
    // Only the strip above the screen is compared; a trace that changed lower down cannot satisfy
    // the test.
    QVERIFY(harness.Picture().copy(legend_band) != before.copy(legend_band));
  }

  // Half a division a click, written as the locale writes numbers.
  void positionSteps_data() {
    QTest::addColumn<int>("gain_index");
    QTest::addColumn<QString>("clicks");  // + and -
    QTest::addColumn<QStringList>("texts");
    // At 1 V a division, each click moves the position by 0.5.
    QTest::newRow("1 V") << 18 << "++--" << QStringList{Decimal("0.5"), "1", Decimal("0.5"), "0"};
    QTest::newRow("10 µV") << 3 << "+" << QStringList{"5E-6"};
    // In doubles 0.1 + 0.1 + 0.1 gives 0.30000000000000004, yet the field must read 0.3.
    QTest::newRow("200 mV") << 16 << "+++"
                            << QStringList{Decimal("0.1"), Decimal("0.2"), Decimal("0.3")};
    QTest::newRow("500 V down") << 26 << "-" << QStringList{"-250"};
  }

  void positionSteps() {
    QFETCH(int, gain_index);
    QFETCH(QString, clicks);
    QFETCH(QStringList, texts);
    FormHarness harness([gain_index] { IndexGain[1] = gain_index; });
    QStringList shown;
    // The text is noted after each click, so a wrong step in the middle cannot be hidden by a
    // right final value.
    for (QChar click : clicks) {
      harness.Button(click == '+' ? "ButtonPositionPlus" : "ButtonPositionMoins")->click();
      shown << harness.Edit("EditDecalageVertical")->text();
    }
    QCOMPARE(shown, texts);
    QCOMPARE(harness.Redraws(), clicks.size());
  }

  // The redraw of every button reads the other fields as they stand.
  void aButtonConfirmsPendingEntries() {
    FormHarness harness;
    // Typed but not confirmed with Enter: it is the button's redraw that rejects the value, shows
    // the message and puts 200 back.
    harness.Retype("EditFrequence", QStringLiteral("-5"));
    harness.Button("ButtonGainPlus")->click();
    QCOMPARE(harness.messages,
             (std::vector<ShownMessage>{{"La fréquence doit être positive !", "Erreur 01"}}));
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200"));
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::OscilloscopeControlsTest)
#include "oscilloscope_controls_test.moc"
