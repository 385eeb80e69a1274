// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

// The further views in the window: the picture's context menu below the cursors, each view's
// dialog and its checks, the measurements' tool window; the window itself unchanged.

namespace morvane {

namespace {

// Works the picture's context menu and the dialogs behind it as a user would, then compares whole
// pictures pixel by pixel. Menus and dialogs are handled by callbacks queued on a zero timer
// before the click or choice that opens them, since they must run while the popup or dialog is up.
// A test that expects a dialog therefore calls AtTheDialog first and ChooseInTheMenu second.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage Copied(FormHarness& harness) {
  // Cleared first, so a Copy that put nothing there gives a null image instead of an earlier
  // picture.
  QGuiApplication::clipboard()->clear();
  harness.Item("Copier1")->trigger();
  return Rgb32(QGuiApplication::clipboard()->image());
}

// Once the dialog is up, `act` runs on it (in the dialog's own loop).
void AtTheDialog(const std::function<void(QDialog&)>& act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // This timer is queued before the menu opens, so it can fire with no dialog up yet. It then
    // queues itself again, until the item chosen in the menu has opened one.
    if (dialog == nullptr) return AtTheDialog(act);
    act(*dialog);
  });
}

// The menu opened by a right click; its items as "name [x]", then `name`'s triggered.
std::shared_ptr<QStringList> ChooseInTheMenu(FormHarness& harness, const QString& name) {
  // Shared by the queued callback and the caller, so the list stays valid whichever of them
  // finishes last. If no popup is up when the timer fires it stays empty, with no second try.
  auto listed = std::make_shared<QStringList>();
  QTimer::singleShot(0, [name, listed] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* item : menu->actions()) {
      if (!item->isSeparator())
        *listed << item->objectName() + (item->isChecked() ? " [x]" : " [ ]");
    }
    // Closed before the trigger, because an item may run a dialog's loop inside trigger() and the
    // popup must be gone by then. The menu's actions are still read afterwards, so closing must
    // not delete it at once.
    menu->close();
    for (QAction* item : menu->actions()) {
      if (item->objectName() == name) item->trigger();
    }
  });
  QWidget* picture = harness.Widget("Image1");
  QTest::mouseClick(harness.Form().windowHandle(), Qt::RightButton, {},
                    picture->mapTo(&harness.Form(), QPoint(250, 150)));
  return listed;
}

QWidget* MeasurementsPanel(FormHarness& harness) {
  // Finds the panel through its Qt parent, which it keeps even as a separate window; null if there
  // is none yet.
  return harness.Form().findChild<QWidget*>("MeasurementsPanel");
}

}  // namespace

class ViewsTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void theMenuOffersEveryViewOffAtStartUp() {
    FormHarness harness;
    const QImage start_up = Rgb32(harness.Picture());
    const QSize size = harness.Form().size();
    const auto listed = ChooseInTheMenu(harness, "");
    QCOMPARE(*listed,
             QStringList({"Curseurs1 [ ]", "Declenchement1 [ ]", "ModeXY1 [ ]", "VoieMath1 [ ]",
                          "Spectre1 [ ]", "Couplage1 [ ]", "Mesures1 [ ]"}));
    // Passes whether the panel is created on first use or created early and kept hidden.
    QVERIFY(MeasurementsPanel(harness) == nullptr || !MeasurementsPanel(harness)->isVisible());
    QCOMPARE(Rgb32(harness.Picture()), start_up);
    QCOMPARE(harness.Form().size(), size);
  }

  // A refused level keeps the dialog open on its field, with the reason; a good one redraws,
  // and the item is then checked.
  void theTriggersDialogChecksItsLevelThenPutsItInForce() {
    FormHarness harness;
    const QImage start_up = Rgb32(harness.Picture());
    auto refused = std::make_shared<QString>();
    AtTheDialog([refused](QDialog& dialog) {
      QCOMPARE(dialog.objectName(), QString("ViewDialog"));
      dialog.findChild<QComboBox*>("TriggerSource")->setCurrentIndex(1);
      dialog.findChild<QLineEdit*>("TriggerLevel")->setText("abc");
      dialog.findChild<QPushButton*>("ViewDialogOK")->click();
      *refused = dialog.findChild<QLabel*>("ViewDialogError")->text();
      QCOMPARE(dialog.focusWidget(), dialog.findChild<QLineEdit*>("TriggerLevel"));
      // The refused OK left the dialog open, so source 1 is still selected and only the level
      // needs correcting. With a comma locale the text typed is "1,5".
      dialog.findChild<QLineEdit*>("TriggerLevel")->setText(Decimal("1.5"));
      dialog.findChild<QPushButton*>("ViewDialogOK")->click();
    });
    ChooseInTheMenu(harness, "Declenchement1");
    // Still empty if the callback never ran, which fails here too.
    QVERIFY(refused->startsWith("Niveau (V)"));
    const QImage triggered = Rgb32(harness.Picture());
    QVERIFY(triggered != start_up);
    QCOMPARE(Copied(harness), triggered);
    QVERIFY(ChooseInTheMenu(harness, "")->contains("Declenchement1 [x]"));
    // Off again by its source: the start-up picture.
    AtTheDialog([](QDialog& dialog) {
      dialog.findChild<QComboBox*>("TriggerSource")->setCurrentIndex(0);
      dialog.findChild<QPushButton*>("ViewDialogOK")->click();
    });
    ChooseInTheMenu(harness, "Declenchement1");
    // Exact equality needs a redraw under the same settings to repeat every pixel, noise included.
    QCOMPARE(Rgb32(harness.Picture()), start_up);
  }

  void eachDialogsViewChangesThePictureAndCancelChangesNothing() {
    // Each index must be one that alters the start-up picture, or the check after OK fails.
    const struct {
      const char* item;
      const char* field;
      int index;
    } kCases[] = {
        {"ModeXY1", "XYChannelX", 1},
        {"VoieMath1", "MathOperation", 2},
        {"Spectre1", "SpectrumChannel", 1},
        {"Couplage1", "Coupling1", 2},
    };
    for (const auto& c : kCases) {
      // A new window for each row, so the view left on by one row cannot show in the next row's
      // start-up picture.
      FormHarness harness;
      const QImage start_up = Rgb32(harness.Picture());
      // Cancel goes first, with the same selection as the OK pass, so the button alone accounts
      // for the different outcome.
      AtTheDialog([&c](QDialog& dialog) {
        dialog.findChild<QComboBox*>(c.field)->setCurrentIndex(c.index);
        dialog.findChild<QPushButton*>("ViewDialogCancel")->click();
      });
      ChooseInTheMenu(harness, c.item);
      QCOMPARE(Rgb32(harness.Picture()), start_up);
      AtTheDialog([&c](QDialog& dialog) {
        dialog.findChild<QComboBox*>(c.field)->setCurrentIndex(c.index);
        dialog.findChild<QPushButton*>("ViewDialogOK")->click();
      });
      ChooseInTheMenu(harness, c.item);
      QVERIFY2(Rgb32(harness.Picture()) != start_up, c.item);
      QVERIFY(ChooseInTheMenu(harness, "")->contains(QString(c.item) + " [x]"));
    }
  }

  // Its own tool window beside the main one, whose size and picture stay as they were.
  void theMeasurementsShowInAWindowOfTheirOwn() {
    FormHarness harness;
    const QImage start_up = Rgb32(harness.Picture());
    const QSize size = harness.Form().size();
    ChooseInTheMenu(harness, "Mesures1");
    QWidget* panel = MeasurementsPanel(harness);
    QVERIFY(panel != nullptr && panel->isVisible());
    QVERIFY(panel->isWindow());
    auto* table = panel->findChild<QTableWidget*>("MeasurementsTable");
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Voie 1"));
    // The noise moves the crossings a little.
    const QString frequency = table->item(0, 0)->text();
    QVERIFY2(frequency.endsWith(" Hz"), qPrintable(frequency));
    const double hertz = frequency.section(' ', 0, 0).replace(Decimal("."), ".").toDouble();
    QVERIFY2(hertz > 198 && hertz < 202, qPrintable(frequency));
    QCOMPARE(Rgb32(harness.Picture()), start_up);
    QCOMPARE(Copied(harness), start_up);
    QCOMPARE(harness.Form().size(), size);
    // Follows the controls: channel 1 at 2 kHz.
    harness.Retype("EditFrequence", "2000");
    harness.PressEnter("EditFrequence");
    // The cell is looked up afresh each time, so a refresh may replace the table's items.
    QVERIFY(table->item(0, 0)->text().startsWith("2"));
    QVERIFY(table->item(0, 0)->text().contains("kHz"));
    ChooseInTheMenu(harness, "Mesures1");
    // Choosing the item again hides the panel; it must not be deleted, as the pointer from the
    // first choice is still used.
    QVERIFY(!panel->isVisible());
  }
};

}  // namespace morvane

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the test does not link.
QTEST_MAIN(morvane::ViewsTest)
#include "views_test.moc"
