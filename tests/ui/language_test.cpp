// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/instrument_state.h"
#include "panel/interface_texts.h"
#include "panel/window_layout.h"
#include "panel/window_menus.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

// Switching the interface between French and English.

namespace morvane {

namespace {

// A menu's title, an item's, a group box's, a label's or a button's caption.
QString Caption(const FormHarness& harness, const QString& name) {
  // The name is looked up among all objects, then tried as one type after another. A name not
  // found gives null, which fails every cast and ends in qFatal like an unsupported type.
  const QObject* named = harness.Form().findChild<QObject*>(name);
  if (const auto* menu = qobject_cast<const QMenu*>(named)) return menu->title();
  if (const auto* item = qobject_cast<const QAction*>(named)) return item->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(named)) return box->title();
  if (const auto* label = qobject_cast<const QLabel*>(named)) return label->text();
  if (const auto* button = qobject_cast<const QPushButton*>(named)) return button->text();
  qFatal("no caption for %s", qPrintable(name));
}

QStringList Items(const RadioGroup* group) {
  QStringList items;
  for (int index = 0; index < group->ItemCount(); ++index) items << group->ItemCaption(index);
  return items;
}

QStringList Texts(std::span<const std::string_view> texts) {
  QStringList list;
  for (const std::string_view text : texts) list << ToQString(text);
  return list;
}

QString Named(std::string_view name) {
  // A string_view need not end in a null character, so the length is passed along.
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Passed to the harness as `adjust_start`, so the window is created with it. Channels count from 1
// here: index 3 is channel 3.
void SelectChannel3WithItsOwnWaveform() { Forme[3] = FormeContinu; }

}  // namespace

// The expected texts come from two sources: the panel's own tables, for complete checks of every
// control, and literal strings, where a test follows one case through a switch.
class LanguageTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Every caption of the window's controls and menus is the panel's, in both languages; the
  // rule that picks each is the panel's and tested there.
  void captionsAreThePanels() {
    FormHarness harness;
    // A failed comparison leaves only this lambda, so one failing language doesn't stop the steps
    // after it.
    const auto expect_language = [&harness](const InterfaceTexts& texts) {
      const auto expected = [&texts](std::string_view name, std::string_view fixed) {
        const std::optional<Control> control = FindControl(name);
        std::optional<std::string> caption;
        // The panel's caption for the language wins. A name that is no Control, or one without a
        // caption of its own, keeps the fixed caption from the window's table in both languages.
        if (control) caption = LanguageCaption(texts, *control, 1);
        return ToQString(caption.value_or(std::string(fixed)));
      };
      for (const WindowMenuEntry& entry : kWindowMenus)
        QCOMPARE(Caption(harness, Named(entry.name)), expected(entry.name, entry.caption));
      for (const WindowControl& control : kWindowControls) {
        // Entries without a caption are skipped, since Caption would stop the program on a widget
        // that has none, such as an edit field.
        if (!control.caption.empty())
          QCOMPARE(Caption(harness, Named(control.name)), expected(control.name, control.caption));
      }
      QCOMPARE(Items(harness.Group("RadioGroupNumeroVoie")), Texts(texts.ChannelItems));
      QCOMPARE(Items(harness.Group("RadioGroupForme")), Texts(texts.FormeItems));
    };
    expect_language(kFrenchTexts);
    harness.Item("English1")->trigger();
    expect_language(kEnglishTexts);
    // Going back shows that each caption changed to English is also restored.
    harness.Item("Franais1")->trigger();
    expect_language(kFrenchTexts);
  }

  void marksStartAsThePanelsSettings() {
    FormHarness harness;
    const std::array<bool, kControlCount> marks = MarksOfSettingsInForce();
    for (const WindowMenuEntry& entry : kWindowMenus) {
      if (entry.kind != MenuKind::MarkedItem) continue;
      // `marks` is indexed by the control's value, so every marked item of the menu table must be
      // known to FindControl; its result is used without a check.
      QCOMPARE(harness.Form().findChild<QAction*>(Named(entry.name))->isChecked(),
               marks[static_cast<std::size_t>(*FindControl(entry.name))]);
    }
  }

  // Tab walks the controls in the table's order, round to the first again.
  void tabWalksTheTablesOrder() {
    FormHarness harness;
    harness.Form().activateWindow();
    // Keyboard focus exists only in the active window, so the walk can't start before this.
    QVERIFY(QTest::qWaitForWindowActive(&harness.Form()));
    QStringList order;
    for (const WindowControl& control : kWindowControls) {
      if (TakesFocus(control.kind)) order << Named(control.name);
    }
    harness.Widget(qPrintable(order.front()))->setFocus();
    QStringList walk;
    for (qsizetype step = 0; step < order.size(); ++step) {
      // The key goes to whichever widget has the focus at that moment, as it would for a user.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      // Inside a radio group the focus sits on one of its buttons, while the table names the
      // group, which is the button's parent.
      if (qobject_cast<QRadioButton*>(focused) != nullptr) focused = focused->parentWidget();
      walk << focused->objectName();
    }
    // The walk records the widget after each Tab, so it starts at the second and ends at the
    // first. For A, B, C it reads B, C, A, and the expected order is turned the same way.
    order.append(order.takeFirst());
    QCOMPARE(walk, order);
  }

  void marksTellTheLanguage() {
    FormHarness harness;
    QVERIFY(harness.Item("Franais1")->isChecked());
    QVERIFY(!harness.Item("English1")->isChecked());
    harness.Item("English1")->trigger();
    QVERIFY(!harness.Item("Franais1")->isChecked());
    QVERIFY(harness.Item("English1")->isChecked());
    harness.Item("Franais1")->trigger();
    QVERIFY(harness.Item("Franais1")->isChecked());
    QVERIFY(!harness.Item("English1")->isChecked());
  }

  void switchingWithChannel3Selected() {
    FormHarness harness(SelectChannel3WithItsOwnWaveform);
    // Item 2 counts from 0, so this selects channel 3.
    harness.Choose("RadioGroupNumeroVoie", 2);
    // Forgets the redraw caused by selecting the channel; the count checked below then belongs to
    // the switch alone.
    harness.Forget();
    harness.Item("English1")->trigger();
    const RadioGroup* channels = harness.Group("RadioGroupNumeroVoie");
    const RadioGroup* waveforms = harness.Group("RadioGroupForme");
    QCOMPARE(Items(channels), (QStringList{"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
    // The items have been given new texts, and the selection must survive that, here and in the
    // waveform group.
    QCOMPARE(channels->ItemIndex(), 2);
    QCOMPARE(Items(waveforms), (QStringList{"Off", "DC", "Sine", "Square", "Triangle"}));
    QCOMPARE(waveforms->ItemIndex(), int{FormeContinu});
    QCOMPARE(harness.Box("GroupBoxGain")->title(), QStringLiteral("Vertical (Channel 3 )"));
    QCOMPARE(harness.Box("GroupBoxSignal")->title(), QStringLiteral("Signal Setup (Channel 3 )"));
    QCOMPARE(harness.Box("GroupBoxDecalageVertical")->title(),
             QStringLiteral("Position (Channel 3 )"));
    QCOMPARE(NumeroVoie, 3);
    QCOMPARE(Forme[3], int{FormeContinu});
    // Reselecting the channel redraws, then reselecting its waveform redraws.
    QCOMPARE(harness.Redraws(), 2);
    // The colour value carries its opacity in the top byte, which the mask removes to leave red,
    // green and blue.
    QCOMPARE(harness.Edit("EditFrequence")->palette().color(QPalette::Text).rgb() & 0xFFFFFF,
             QRgb(0x008000));

    harness.Item("Franais1")->trigger();
    QCOMPARE(Items(channels), (QStringList{"Voie 1", "Voie 2", "Voie 3", "Voie 4"}));
    QCOMPARE(Items(waveforms), (QStringList{"Off", "Continu", "Sinus", "Rectangle", "Triangle"}));
    QCOMPARE(harness.Box("GroupBoxGain")->title(), QStringLiteral("Amplification (Voie 3 )"));
  }

  void captionsBuiltLaterFollowTheLanguage() {
    FormHarness harness;
    harness.Item("English1")->trigger();
    // The channel is chosen after the switch, so these titles are put together anew and must use
    // the language in force then.
    harness.Choose("RadioGroupNumeroVoie", 3);
    QCOMPARE(harness.Box("GroupBoxGain")->title(), QStringLiteral("Vertical (Channel 4 )"));
    QCOMPARE(harness.Box("GroupBoxSignal")->title(), QStringLiteral("Signal Setup (Channel 4 )"));
    QCOMPARE(harness.Box("GroupBoxDecalageVertical")->title(),
             QStringLiteral("Position (Channel 4 )"));
  }

  // Choosing the language shown still reloads the fields and redraws.
  void theSameLanguageAgainRepeatsTheSwitch() {
    FormHarness harness;
    harness.Item("English1")->trigger();
    harness.Forget();
    // Typed without Enter, so the field differs from the stored amplitude. The return to "4" below
    // shows that the field was reloaded.
    harness.Type("EditVpp", QStringLiteral("9"));
    harness.Item("English1")->trigger();
    QCOMPARE(harness.Edit("EditVpp")->text(), QStringLiteral("4"));
    // The same two redraws as for a real change of language.
    QCOMPARE(harness.Redraws(), 2);
    QCOMPARE(harness.Box("GroupBoxVpp")->title(), QStringLiteral("Amplitude (Vpp)"));
  }

  void anUnconfirmedFrequencyIsDropped() {
    FormHarness harness;
    const QImage before = harness.Picture();
    harness.Retype("EditFrequence", QStringLiteral("1000"));
    harness.Item("English1")->trigger();
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200"));
    // The typed 1000 reached neither the field nor the stored setting, and the dropped value
    // brings up no message box.
    QCOMPARE(Frequence[1], 200.0);
    QVERIFY(harness.messages.empty());
    // The switch does redraw, but from unchanged settings and with the fixed noise time, so the
    // picture comes out identical.
    QCOMPARE(harness.Picture(), before);
  }

  // The refilled groups keep their place in the tab chain.
  void theTabOrderSurvivesTheRefill() {
    FormHarness harness;
    harness.Item("English1")->trigger();
    harness.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&harness.Form()));
    // Starts from the control just before the waveform group, so a single Tab shows whether the
    // refilled group is still next in the chain.
    harness.Edit("EditPhase")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab enters a radio group at its checked button, so the text confirms both the place in the
    // chain and the selected item.
    QCOMPARE(qobject_cast<QRadioButton*>(QApplication::focusWidget())->text(),
             QStringLiteral("Sine"));
    harness.Button("ButtonPositionPlus")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(qobject_cast<QRadioButton*>(QApplication::focusWidget())->text(),
             QStringLiteral("Channel 1"));
    // One Tab leaves the whole group and doesn't stop at its other buttons, so the focus must
    // reach the field that follows it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), harness.Edit("EditFrequence"));
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::LanguageTest)
#include "language_test.moc"
