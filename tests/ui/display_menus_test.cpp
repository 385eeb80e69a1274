// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QTest>

#include "model/instrument_state.h"

// The Grille and Vecteur menus: each item stores its setting, takes the only mark of its
// group, and redraws.

namespace morvane {

namespace {

// The first name in each list is the item marked at start-up, so a test of one menu expects the
// other menu still marked there.
const char* const kGridItems[] = {"On1", "Off1", "Off2"};
const char* const kSizeItems[] = {"N1pixel1", "N2pixels1", "N3pixels1",
                                  "N1pixel2", "N2pixels2", "N3pixels2"};

// The names of the marked items among `items`.
template <std::size_t N>
QStringList Marked(const FormHarness& harness, const char* const (&items)[N]) {
  // Names come out in the order of the array. Comparing with a list of one name therefore checks
  // two things: that item is marked, and no other item in the array is.
  QStringList marked;
  for (const char* item : items)
    if (harness.Item(item)->isChecked()) marked << QString::fromLatin1(item);
  return marked;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot named with the suffix _data fills the table for
// its namesake, which then runs once per row with a new harness.
class DisplayMenusTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void gridItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("grille");
    QTest::newRow("Grille 1, already marked") << "On1" << 1;
    QTest::newRow("Grille 2") << "Off1" << 2;
    QTest::newRow("Off") << "Off2" << 3;
  }

  void gridItems() {
    QFETCH(QString, item);
    QFETCH(int, grille);
    FormHarness harness;
    harness.Item(qPrintable(item))->trigger();
    QCOMPARE(Grille, grille);
    QCOMPARE(Marked(harness, kGridItems), QStringList{item});
    QCOMPARE(Marked(harness, kSizeItems), QStringList{"N1pixel1"});
    // One redraw is expected even in the row whose item was marked already.
    QCOMPARE(harness.Redraws(), 1);
  }

  // One thickness serves both styles; the six items of both submenus share one mark.
  void sizeItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("vecteur");
    QTest::addColumn<int>("thickness");
    QTest::newRow("lines 1, already marked") << "N1pixel1" << true << 1;
    QTest::newRow("lines 2") << "N2pixels1" << true << 2;
    QTest::newRow("lines 3") << "N3pixels1" << true << 3;
    QTest::newRow("dots 1") << "N1pixel2" << false << 1;
    QTest::newRow("dots 2") << "N2pixels2" << false << 2;
    QTest::newRow("dots 3") << "N3pixels2" << false << 3;
  }

  void sizeItems() {
    QFETCH(QString, item);
    QFETCH(bool, vecteur);
    QFETCH(int, thickness);
    FormHarness harness;
    harness.Item(qPrintable(item))->trigger();
    QCOMPARE(Vecteur, vecteur);
    QCOMPARE(EpaisseurVecteur, thickness);
    QCOMPARE(Marked(harness, kSizeItems), QStringList{item});
    QCOMPARE(Marked(harness, kGridItems), QStringList{"On1"});
    QCOMPARE(harness.Redraws(), 1);
  }

  // The first item sets lines of thickness 3, the second dots of thickness 1. An item that changed
  // only the style would leave 3 behind.
  void dotsAfterThickLinesAreOfTheirOwnSize() {
    FormHarness harness;
    harness.Item("N3pixels1")->trigger();
    harness.Item("N1pixel2")->trigger();
    QCOMPARE(Vecteur, false);
    QCOMPARE(EpaisseurVecteur, 1);
    QCOMPARE(Marked(harness, kSizeItems), QStringList{"N1pixel2"});
  }

  void theGraticuleGoesAndComesBack() {
    FormHarness harness;
    const QImage dotted = harness.Picture();
    harness.Item("Off2")->trigger();
    QVERIFY(harness.Picture() != dotted);
    harness.Item("On1")->trigger();
    // Pixel equality can hold across redraws because the harness gives the noise a fixed time.
    QCOMPARE(harness.Picture(), dotted);
  }

  void thickerLinesChangeThePicture() {
    FormHarness harness;
    const QImage thin = harness.Picture();
    harness.Item("N3pixels1")->trigger();
    QVERIFY(harness.Picture() != thin);
  }
};

}  // namespace morvane

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included here
// as well.
QTEST_MAIN(morvane::DisplayMenusTest)
#include "display_menus_test.moc"
