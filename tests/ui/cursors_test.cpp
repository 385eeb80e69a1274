// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

// The measuring cursors in the window: the picture's context menu, dragging, the keys, the
// readout, and the pictures the window saves and copies, which never hold them.

namespace morvane {

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The picture the Copy command puts on the clipboard.
QImage Copied(FormHarness& harness) {
  QGuiApplication::clipboard()->clear();
  harness.Item("Copier1")->trigger();
  return Rgb32(QGuiApplication::clipboard()->image());
}

// The readout as the picture's description tells it, each '.' the locale's separator.
QString Readout(std::initializer_list<const char*> lines) {
  QStringList texts;
  for (const char* line : lines) texts << QString::fromUtf8(line).replace(".", Decimal("."));
  return texts.join('\n');
}

QString ShownReadout(FormHarness& harness) {
  return harness.Widget("Image1")->accessibleDescription();
}

// Through the window system, as a user's input arrives there: Qt makes the context menu of a
// right click or of the context-menu key from it.
void RightClick(FormHarness& harness, QPoint at) {
  QWidget* picture = harness.Widget("Image1");
  QTest::mouseClick(harness.Form().windowHandle(), Qt::RightButton, {},
                    picture->mapTo(&harness.Form(), at));
}

// A left button's press, moves and release, through the window system.
void Drag(FormHarness& harness, std::initializer_list<QPoint> path) {
  QWidget* picture = harness.Widget("Image1");
  QWindow* window = harness.Form().windowHandle();
  const auto at = [&](QPoint p) { return picture->mapTo(&harness.Form(), p); };
  QTest::mousePress(window, Qt::LeftButton, {}, at(*path.begin()));
  for (const QPoint p : path) QTest::mouseMove(window, at(p));
  QTest::mouseRelease(window, Qt::LeftButton, {}, at(*(path.end() - 1)));
}

void Press(FormHarness& harness, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(harness.Form().windowHandle(), key, modifiers);
}

// Once the context menu shows: lists its items as "name caption [x]" and triggers `name`'s,
// or none for an empty name, then closes it.
struct MenuVisit {
  QString listed;
  bool shown = false;
};

std::shared_ptr<MenuVisit> AtTheMenu(const QString& trigger) {
  auto visit = std::make_shared<MenuVisit>();
  QTimer::singleShot(0, [trigger, visit] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    visit->shown = true;
    for (QAction* item : menu->actions()) {
      visit->listed +=
          item->objectName() + " " + item->text() + (item->isChecked() ? " [x]" : " [ ]");
    }
    menu->close();
    for (QAction* item : menu->actions()) {
      if (item->objectName() == trigger) item->trigger();
    }
  });
  return visit;
}

}  // namespace

class CursorsTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void hiddenAtStartUpSoTheWindowOpensAsAlways() {
    FormHarness harness;
    QCOMPARE(Rgb32(harness.Picture()), Copied(harness));
    QCOMPARE(ShownReadout(harness), QString());
    // Clicked into for its keys, but not in the window's tab order.
    QCOMPARE(harness.Widget("Image1")->focusPolicy(), Qt::ClickFocus);
    Drag(harness, {QPoint(100, 100)});
    Press(harness, Qt::Key_Right);
    QCOMPARE(Rgb32(harness.Picture()), Copied(harness));
  }

  void contextMenuTurnsThemOnAndOffInTheLanguageInForce() {
    FormHarness harness;
    auto visit = AtTheMenu("Curseurs1");
    RightClick(harness, QPoint(250, 150));
    QVERIFY(visit->shown);
    QVERIFY(visit->listed.startsWith("Curseurs1 Curseurs [ ]"));
    QCOMPARE(ShownReadout(harness), Readout({"t1 = 2.000 ms", "t2 = 8.000 ms", "\u0394t = 6.000 ms",
                                             "1/\u0394t = 166.7 Hz", "Voie 1", "V1 = 2.000 V",
                                             "V2 = -2.000 V", "\u0394V = -4.000 V"}));
    const QImage with_cursors = Rgb32(harness.Picture());
    QVERIFY(with_cursors != Copied(harness));
    // t1 drawn on column 100 in black, V2 on row 211 in channel 1's red, dashed: the focused
    // cursor alone is solid.
    QCOMPARE(with_cursors.pixel(100, 150) & 0xFFFFFF, 0x000000u);
    QCOMPARE(with_cursors.pixel(101, 150) & 0xFFFFFF, 0xFFFFFFu);
    int red = 0;
    for (int x = 1; x < 500; ++x) red += (with_cursors.pixel(x, 211) & 0xFFFFFF) == 0xFF0000;
    QVERIFY2(red > 150 && red < 450, qPrintable(QString::number(red)));

    // In English, by the context-menu key on the focused picture.
    harness.Item("English1")->trigger();
    QVERIFY(ShownReadout(harness).contains("Channel 1"));
    harness.Widget("Image1")->setFocus();
    visit = AtTheMenu("Curseurs1");
    Press(harness, Qt::Key_Menu);
    QVERIFY(visit->shown);
    QVERIFY(visit->listed.startsWith("Curseurs1 Cursors [x]"));
    QCOMPARE(ShownReadout(harness), QString());
    QCOMPARE(Rgb32(harness.Picture()), Copied(harness));
  }

  void dragAndKeysMoveThemAndTheReadoutFollowsTheControls() {
    FormHarness harness;
    QWidget* picture = harness.Widget("Image1");
    AtTheMenu("Curseurs1");
    RightClick(harness, QPoint(250, 150));
    harness.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&harness.Form()));
    // t2 from column 400 dragged to 300.
    Drag(harness, {QPoint(402, 150), QPoint(350, 160), QPoint(300, 170)});
    QCOMPARE(ShownReadout(harness), Readout({"t1 = 2.000 ms", "t2 = 6.000 ms", "\u0394t = 4.000 ms",
                                             "1/\u0394t = 250.0 Hz", "Voie 1", "V1 = 2.000 V",
                                             "V2 = -2.000 V", "\u0394V = -4.000 V"}));
    QCOMPARE(Rgb32(harness.Picture()).pixel(300, 100) & 0xFFFFFF, 0x000000u);
    // Keys on the focused picture: t2 a pixel right, then to the next tenth; V1 a pixel up,
    // then down to its next tenth, 147 - round(3.2 x 20) = row 83.
    QVERIFY(picture->hasFocus());
    Press(harness, Qt::Key_Right);
    Press(harness, Qt::Key_Right, Qt::ShiftModifier);
    Press(harness, Qt::Key_Up);
    QCOMPARE(ShownReadout(harness), Readout({"t1 = 2.000 ms", "t2 = 6.100 ms", "\u0394t = 4.100 ms",
                                             "1/\u0394t = 243.9 Hz", "Voie 1", "V1 = 2.031 V",
                                             "V2 = -2.000 V", "\u0394V = -4.031 V"}));
    Press(harness, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(ShownReadout(harness).contains(Decimal("V1 = 2.000 V")));
    // Channel 2 at 2 V/div, moved a division up, at 500 us/div.
    harness.Choose("RadioGroupNumeroVoie", 1);
    harness.Button("ButtonGainPlus")->click();
    harness.Button("ButtonPositionPlus")->click();
    harness.Button("ButtonPositionPlus")->click();
    harness.Button("ButtonBasedetempsMoins")->click();
    QCOMPARE(ShownReadout(harness), Readout({"t1 = 1.000 ms", "t2 = 3.050 ms", "\u0394t = 2.050 ms",
                                             "1/\u0394t = 487.8 Hz", "Voie 2", "V1 = 2.000 V",
                                             "V2 = -6.000 V", "\u0394V = -8.000 V"}));
  }

  void savedCopiedAndRedrawnPicturesAreTheSameWithTheCursorsOnOrOff() {
    FormHarness harness;
    QTemporaryDir folder;
    QString saved_as;
    harness.Form().SetSaveDialogAsk([&](const QString&, const QStringList&, int) {
      return SaveDialogAnswer{true, saved_as, 0};
    });
    const auto save = [&](const QString& name) {
      saved_as = folder.filePath(name);
      harness.Item("Enregistrersous1")->trigger();
      return FileBytes(saved_as);
    };
    const QImage copied_off = Copied(harness);
    const QByteArray saved_off = save("off.bmp");
    QVERIFY(!saved_off.isEmpty());

    AtTheMenu("Curseurs1");
    RightClick(harness, QPoint(250, 150));
    Drag(harness, {QPoint(250, 147)});
    QVERIFY(Rgb32(harness.Picture()) != copied_off);
    QCOMPARE(Copied(harness), copied_off);
    QCOMPARE(save("on.bmp"), saved_off);
    // A redraw with the cursors on draws the same picture again.
    harness.PressEnter("EditFrequence");
    QCOMPARE(Copied(harness), copied_off);
    QCOMPARE(save("redrawn.bmp"), saved_off);
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::CursorsTest)
#include "cursors_test.moc"
