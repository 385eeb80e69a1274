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

#include "model/instrument_state.h"
#include "ui/radio_group.h"

// Switching the interface between French and English.

namespace morvane {

namespace {

// A menu's title, an item's, a group box's, a label's or a button's caption.
QString Caption(const FormHarness& harness, const QString& name) {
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

void SelectChannel3WithItsOwnWaveform() { Forme[3] = FormeContinu; }

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void captionsFollowTheLanguage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    const auto row = [](const char* name, const char* french, const char* english) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(french)
                          << QString::fromUtf8(english);
    };
    row("Fichier1", "Fichier", "File");
    row("Enregistrersous1", "Enregistrer l'oscillogramme (bitmap 541x285 pixels)",
        "Save Oscillogram (bitmap 541x285 pixels)");
    row("Jpeg1", "Enregistrer l'oscillogramme (JPEG 541x285 pixels)",
        "Save Oscillogram (JPEG 541x285 pixels)");
    row("Quitter1", "Quitter", "Exit");
    row("Copier1", "Copier l'oscillogramme", "Copy to clipboard");
    row("ligne1", "Vecteur", "Vector");
    row("Grille1", "Grille", "Grid");
    row("On1", "Grille 1", "Grid 1");
    row("Off1", "Grille 2", "Grid 2");
    row("Language1", "Language", "Langue");
    row("RadioGroupNumeroVoie", "Sélection Voie", "Channel Selection");
    row("GroupBoxOscillo", "Réglage Oscilloscope", "Oscilloscope Setup");
    row("GroupBoxBasedetemps", "Base de temps", "Horizontal");
    row("RadioGroupForme", "Forme", "Waveform");
    row("GroupBoxFrequence", "Fréquence (Hz)", "Frequency (Hz)");
    row("GroupBoxVpp", "Amplitude crête à crête (V)", "Amplitude (Vpp)");
    row("GroupPhase", "Phase à l'origine (°)", "Phase (°)");
    row("GroupBoxDutyCycle", "Rapport cyclique (%)", "Duty cycle (%)");
    row("GroupBoxBruit", "Valeur efficace du bruit (V)", "Noise (Vrms)");
    // The same in both languages.
    row("Edition1", "Edition", "Edition");
    row("ligne2", "On", "On");
    row("point1", "Off", "Off");
    row("N2pixels2", "2 pixels", "2 pixels");
    row("Off2", "Off", "Off");
    row("Franais1", "Français", "Français");
    row("English1", "English", "English");
    row("GroupBoxOffset", "Offset (V)", "Offset (V)");
    row("Label10", "/ div.", "/ div.");
    row("Label1", "V", "V");
    row("ButtonGainPlus", "+", "+");
  }

  void captionsFollowTheLanguage() {
    QFETCH(QString, name);
    QFETCH(QString, french);
    QFETCH(QString, english);
    FormHarness harness;
    QCOMPARE(Caption(harness, name), french);
    harness.Item("English1")->trigger();
    QCOMPARE(Caption(harness, name), english);
    harness.Item("Franais1")->trigger();
    QCOMPARE(Caption(harness, name), french);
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
    harness.Choose("RadioGroupNumeroVoie", 2);
    harness.Forget();
    harness.Item("English1")->trigger();
    const RadioGroup* channels = harness.Group("RadioGroupNumeroVoie");
    const RadioGroup* waveforms = harness.Group("RadioGroupForme");
    QCOMPARE(Items(channels), (QStringList{"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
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
    harness.Type("EditVpp", QStringLiteral("9"));
    harness.Item("English1")->trigger();
    QCOMPARE(harness.Edit("EditVpp")->text(), QStringLiteral("4"));
    QCOMPARE(harness.Redraws(), 2);
    QCOMPARE(harness.Box("GroupBoxVpp")->title(), QStringLiteral("Amplitude (Vpp)"));
  }

  void anUnconfirmedFrequencyIsDropped() {
    FormHarness harness;
    const QImage before = harness.Picture();
    harness.Retype("EditFrequence", QStringLiteral("1000"));
    harness.Item("English1")->trigger();
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200"));
    QCOMPARE(Frequence[1], 200.0);
    QVERIFY(harness.messages.empty());
    QCOMPARE(harness.Picture(), before);
  }

  // The refilled groups keep their place in the tab chain.
  void theTabOrderSurvivesTheRefill() {
    FormHarness harness;
    harness.Item("English1")->trigger();
    harness.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&harness.Form()));
    harness.Edit("EditPhase")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(qobject_cast<QRadioButton*>(QApplication::focusWidget())->text(),
             QStringLiteral("Sine"));
    harness.Button("ButtonPositionPlus")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(qobject_cast<QRadioButton*>(QApplication::focusWidget())->text(),
             QStringLiteral("Channel 1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), harness.Edit("EditFrequence"));
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::LanguageTest)
#include "language_test.moc"
