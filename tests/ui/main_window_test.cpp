// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <stdexcept>

#include "model/instrument_state.h"
#include "ui/radio_group.h"

// The window as the program starts: its controls, menus, start-up values and first picture,
// its frame, the tab order, errors escaping a handler, and quitting.

namespace morvane {

namespace {

// Each test builds the whole window through a FormHarness of its own, and a data-driven test
// builds one per row. The checks then read two sides: widgets found by object name, and model
// variables such as Basedetemps and Gain, which are read directly. The helpers ahead of the class
// reduce palettes, pictures, menus and keyboard focus to numbers or text that QCOMPARE can
// compare. The harness also gathers the messages shown and the errors that escaped a handler, and
// several tests end by checking those lists.
QRgb Rgb(const QWidget* widget, QPalette::ColorRole role) {
  // The mask drops the alpha byte: an opaque red is 0xFFFF0000 as a QRgb and comes back as
  // 0xFF0000.
  return widget->palette().color(role).rgb() & 0xFFFFFF;
}

// Both ends of the loops are inclusive because QRect::bottom() is top + height - 1: {0, 0, 501,
// 20} covers x 0 to 500 and y 0 to 19. The area has to lie inside the image. The match is exact,
// so blended pixels at the edge of a glyph are not counted.
int CountColour(const QImage& image, QRect area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == colour) ++count;
  return count;
}

// One line per entry: name, caption, then [x] or [ ] for a marked item, > for a submenu.
QString Describe(const QMenu* menu) {
  QString lines;
  for (const QAction* item : menu->actions()) {
    const QMenu* submenu = item->menu();
    // An entry that opens a submenu is listed under the menu's object name, the same name
    // harness.Menu() takes, as with ligne2. The cast gives both branches of the conditional a
    // common type.
    const QObject* named = submenu != nullptr ? static_cast<const QObject*>(submenu) : item;
    lines += named->objectName() + QLatin1Char(' ') + item->text();
    if (submenu != nullptr) lines += QStringLiteral(" >");
    // Items that cannot be checked get no mark at all, so a plain command and an unchecked item
    // read differently.
    if (item->isCheckable())
      lines += item->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
    lines += QLatin1Char('\n');
  }
  return lines;
}

// The focused widget, a radio item named after its group.
QString FocusName() {
  // Null when no widget of the application holds the keyboard focus; the text "(none)" then shows
  // up in the comparison instead of a crash.
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return QStringLiteral("(none)");
  // Relies on the buttons being direct children of their group, giving for example
  // "RadioGroupForme:Sinus".
  if (const auto* item = qobject_cast<const QRadioButton*>(focus))
    return item->parentWidget()->objectName() + QLatin1Char(':') + item->text();
  return focus->objectName();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Qt Test runs this before startupFields, which is then called once per row with the columns
  // fetched by name.
  void startupFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("frequency") << "EditFrequence" << QStringLiteral("200");
    QTest::newRow("amplitude") << "EditVpp" << QStringLiteral("4");
    QTest::newRow("offset") << "EditOffset" << QStringLiteral("0");
    QTest::newRow("duty cycle") << "EditDutyCycle" << QStringLiteral("50");
    // Goes through Decimal because the separator follows the locale; the whole numbers in the
    // other rows read the same everywhere.
    QTest::newRow("noise") << "EditNiveauBruit" << Decimal("0.02");
    QTest::newRow("position") << "EditDecalageVertical" << QStringLiteral("0");
    QTest::newRow("phase") << "EditPhase" << QStringLiteral("0");
    QTest::newRow("time base") << "EditBasedetemps" << QStringLiteral("1 ms");
    QTest::newRow("sensitivity") << "EditGain" << QStringLiteral("1 V");
  }

  void startupFields() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    FormHarness harness;
    QCOMPARE(harness.Edit(qPrintable(field))->text(), text);
  }

  void startupSelectionsCaptionsAndColours() {
    FormHarness harness;
    // Item indexes count from 0 but channels from 1: index 0 here is the channel that NumeroVoie
    // holds as 1.
    QCOMPARE(harness.Group("RadioGroupNumeroVoie")->ItemIndex(), 0);
    QCOMPARE(harness.Group("RadioGroupForme")->ItemIndex(), 2);
    QCOMPARE(harness.Group("RadioGroupForme")->ItemCaption(2), QStringLiteral("Sinus"));
    // Rebuilt by the channel's handler, with the blank before the parenthesis.
    QCOMPARE(harness.Box("GroupBoxGain")->title(), QStringLiteral("Amplification (Voie 1 )"));
    QCOMPARE(harness.Box("GroupBoxSignal")->title(), QStringLiteral("Réglage Signal (Voie 1 )"));
    QCOMPARE(harness.Box("GroupBoxDecalageVertical")->title(),
             QStringLiteral("Position (Voie 1 )"));
    // These eight fields sit in the boxes titled for Voie 1 and share its red. The time base is a
    // single value, not one per channel, and stays black.
    for (const char* field : {"EditFrequence", "EditVpp", "EditOffset", "EditDutyCycle",
                              "EditNiveauBruit", "EditPhase", "EditDecalageVertical", "EditGain"})
      QCOMPARE(Rgb(harness.Edit(field), QPalette::Text), QRgb(0xFF0000));
    QCOMPARE(Rgb(harness.Edit("EditBasedetemps"), QPalette::Text), QRgb(0x000000));
    QCOMPARE(Rgb(harness.Widget("Label6"), QPalette::WindowText), QRgb(0x800080));
  }

  void startupSettingsAndFirstPicture() {
    FormHarness harness;
    QCOMPARE(Basedetemps, 0.001);
    // Slot 0 belongs to no channel. It holds 1e-6, the value of ladder index 0, while the four
    // channels start at index 18, which is 1 V.
    QCOMPARE(Gain[0], 1e-6);
    for (int ch = 1; ch <= 4; ++ch) QCOMPARE(Gain[ch], 1.0);
    // From here to PhaseValide, both copies of a setting must agree once start-up is over; a
    // difference would mean that one was set without the other.
    QCOMPARE(FrequenceValide, Frequence);
    QCOMPARE(VppValide, Vpp);
    QCOMPARE(OffsetValide, Offset);
    QCOMPARE(DutyCycleValide, DutyCycle);
    QCOMPARE(NiveauBruitValide, NiveauBruit);
    QCOMPARE(DecalageVerticalValide, DecalageVertical);
    QCOMPARE(PhaseValide, Phase);
    QCOMPARE(NumeroVoie, 1);
    // Indexed by channel: channel 1 holds 2, the item selected in RadioGroupForme, and channel 2
    // holds 3. These two non-zero entries are the active channels whose legends are looked for
    // below. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(Forme, (PerChannel<int>{0, 2, 3, 0, 0}));
    // The waveform's nested handler, the channel's handler, then the final redraw.
    QCOMPARE(harness.redraws_at_creation, 3);
    QVERIFY(harness.messages.empty());
    // The legends of the two active channels, in their colours, above the screen.
    const QImage picture = harness.Picture();
    QCOMPARE(picture.size(), QSize(541, 285));
    // Asks for at least one pixel rather than an exact number, since the count depends on how the
    // font is drawn.
    QVERIFY(CountColour(picture, {0, 0, 501, 20}, 0xFF0000) > 0);
    QVERIFY(CountColour(picture, {0, 0, 501, 20}, 0x0000FF) > 0);
  }

  void windowFrame() {
    FormHarness harness;
    TForm1& form = harness.Form();
    // The version is joined by literal concatenation, so MORVANE_VERSION has to be a string
    // literal.
    QCOMPARE(form.windowTitle(), QStringLiteral("Morvane      " MORVANE_VERSION));
    // frameGeometry() includes the border and title bar, which size() would leave out.
    QCOMPARE(form.frameGeometry().size(), QSize(731, 505));
    const QPoint offset =
        form.frameGeometry().center() - form.screen()->availableGeometry().center();
    // One pixel is allowed because QRect::center() rounds to whole pixels. The limit is on the sum
    // of both axes: an offset of (0, 1) passes, (1, 1) does not.
    QVERIFY2(offset.manhattanLength() <= 1, "the window is not centred");
    QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // A spot of the client area that no control covers.
    const QImage client = form.centralWidget()->grab().toImage();
    // By the places listed below, the point (400, 445) lies under Image1, which ends at y 420,
    // right of Label6, which ends at x 278, and left of GroupBoxSignal, which starts at x 560.
    // Moving a control over it would break this check.
    QCOMPARE(client.pixel(400, 445) & 0xFFFFFF, QRgb(0xFFFFE1));
  }

  // Places are relative to the container, not to the window. EditBasedetemps at (8, 32) sits in a
  // box at (8, 16) inside one at (168, 8), so it appears at (184, 56) in the client area.
  void controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");  // empty: the client area
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("font_pixels");
    QTest::addColumn<bool>("bold");
    // The values must be streamed in the order and types of the columns above; the control's name
    // doubles as the row's tag.
    const auto row = [](const char* name, const char* container, QRect place, int pixels,
                        bool bold) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container) << place
                          << pixels << bold;
    };
    row("Image1", "", {8, 136, 541, 285}, 11, false);
    row("Label6", "", {24, 428, 255, 13}, 11, true);
    row("RadioGroupNumeroVoie", "", {8, 8, 153, 121}, 11, false);
    row("GroupBoxOscillo", "", {168, 8, 385, 121}, 11, false);
    row("GroupBoxBasedetemps", "GroupBoxOscillo", {8, 16, 121, 97}, 11, false);
    row("EditBasedetemps", "GroupBoxBasedetemps", {8, 32, 57, 21}, 11, true);
    row("Label10", "GroupBoxBasedetemps", {72, 36, 25, 13}, 11, false);
    row("ButtonBasedetempsPlus", "GroupBoxBasedetemps", {64, 64, 41, 25}, 16, true);
    row("ButtonBasedetempsMoins", "GroupBoxBasedetemps", {16, 64, 41, 25}, 16, true);
    row("GroupBoxGain", "GroupBoxOscillo", {136, 16, 121, 97}, 11, false);
    row("EditGain", "GroupBoxGain", {8, 32, 57, 21}, 11, true);
    row("Label11", "GroupBoxGain", {72, 36, 25, 13}, 11, false);
    row("ButtonGainMoins", "GroupBoxGain", {16, 64, 41, 25}, 16, true);
    row("ButtonGainPlus", "GroupBoxGain", {64, 64, 41, 25}, 16, true);
    row("GroupBoxDecalageVertical", "GroupBoxOscillo", {264, 16, 113, 97}, 11, false);
    row("EditDecalageVertical", "GroupBoxDecalageVertical", {16, 32, 65, 21}, 11, true);
    row("Label1", "GroupBoxDecalageVertical", {88, 36, 7, 13}, 11, false);
    row("ButtonPositionMoins", "GroupBoxDecalageVertical", {8, 64, 41, 25}, 16, true);
    row("ButtonPositionPlus", "GroupBoxDecalageVertical", {56, 64, 41, 25}, 16, true);
    row("GroupBoxSignal", "", {560, 8, 153, 433}, 11, false);
    row("RadioGroupForme", "GroupBoxSignal", {8, 16, 137, 121}, 11, false);
    row("GroupBoxFrequence", "GroupBoxSignal", {8, 144, 137, 41}, 11, false);
    row("GroupBoxVpp", "GroupBoxSignal", {8, 192, 137, 41}, 11, false);
    row("GroupBoxOffset", "GroupBoxSignal", {8, 240, 137, 41}, 11, false);
    // Fourth in a column of boxes 48 pixels apart, above the duty cycle, although the tab order
    // visits the phase after the noise.
    row("GroupPhase", "GroupBoxSignal", {8, 288, 137, 41}, 11, false);
    row("GroupBoxDutyCycle", "GroupBoxSignal", {8, 336, 137, 41}, 11, false);
    row("GroupBoxBruit", "GroupBoxSignal", {8, 384, 137, 41}, 11, false);
    row("EditFrequence", "GroupBoxFrequence", {16, 16, 81, 21}, 11, true);
    row("EditVpp", "GroupBoxVpp", {16, 16, 81, 21}, 11, true);
    row("EditOffset", "GroupBoxOffset", {16, 16, 81, 21}, 11, true);
    row("EditPhase", "GroupPhase", {16, 16, 81, 21}, 11, true);
    row("EditDutyCycle", "GroupBoxDutyCycle", {16, 16, 81, 21}, 11, true);
    row("EditNiveauBruit", "GroupBoxBruit", {16, 16, 81, 21}, 11, true);
  }

  void controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(int, font_pixels);
    QFETCH(bool, bold);
    FormHarness harness;
    const QWidget* control = harness.Widget(qPrintable(name));
    const QWidget* expected_parent = container.isEmpty() ? harness.Form().centralWidget()
                                                         : harness.Widget(qPrintable(container));
    // Checked before the geometry, which means nothing against the wrong parent.
    QCOMPARE(control->parentWidget(), expected_parent);
    QCOMPARE(control->geometry(), place);
    // QFontInfo describes the font actually found, not the one requested, so a machine without
    // Liberation Sans fails here.
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), font_pixels);
    QCOMPARE(font.bold(), bold);
  }

  // The time base and the sensitivity change through their buttons, while the position can also be
  // typed.
  void readOnlyFields() {
    FormHarness harness;
    QVERIFY(harness.Edit("EditBasedetemps")->isReadOnly());
    QVERIFY(harness.Edit("EditGain")->isReadOnly());
    QVERIFY(!harness.Edit("EditDecalageVertical")->isReadOnly());
  }

  void menuTree() {
    FormHarness harness;
    QStringList bar;
    // Each entry of the bar must open a menu, since its name is read through entry->menu().
    for (const QAction* entry : harness.Form().menuBar()->actions())
      bar << entry->menu()->objectName() + QLatin1Char(' ') + entry->text();
    QCOMPARE(bar, (QStringList{"Fichier1 Fichier", "Edition1 Edition", "ligne1 Vecteur",
                               "Grille1 Grille", "Language1 Language"}));
    QCOMPARE(Describe(harness.Menu("Fichier1")),
             QStringLiteral("Enregistrersous1 Enregistrer l'oscillogramme (bitmap 541x285 pixels)\n"
                            "Jpeg1 Enregistrer l'oscillogramme (JPEG 541x285 pixels)\n"
                            "Quitter1 Quitter\n"));
    QCOMPARE(Describe(harness.Menu("Edition1")),
             QStringLiteral("Copier1 Copier l'oscillogramme\n"));
    QCOMPARE(Describe(harness.Menu("ligne1")), QStringLiteral("ligne2 On >\npoint1 Off >\n"));
    // One mark is expected across the six thickness items of ligne2 and point1 together, so point1
    // below lists three unmarked ones.
    QCOMPARE(
        Describe(harness.Menu("ligne2")),
        QStringLiteral("N1pixel1 1 pixel [x]\nN2pixels1 2 pixels [ ]\nN3pixels1 3 pixels [ ]\n"));
    QCOMPARE(
        Describe(harness.Menu("point1")),
        QStringLiteral("N1pixel2 1 pixel [ ]\nN2pixels2 2 pixels [ ]\nN3pixels2 3 pixels [ ]\n"));
    QCOMPARE(Describe(harness.Menu("Grille1")),
             QStringLiteral("On1 Grille 1 [x]\nOff1 Grille 2 [ ]\nOff2 Off [ ]\n"));
    QCOMPARE(Describe(harness.Menu("Language1")),
             QStringLiteral("Franais1 Français [x]\nEnglish1 English [ ]\n"));
  }

  // Phase last among the fields, then the waveform group; the radio groups are one stop each,
  // on their selected item.
  void tabOrder() {
    FormHarness harness;
    harness.Form().activateWindow();
    // Activation is a request the window system answers later. Without this wait focusWidget()
    // could still be null and the key presses would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&harness.Form()));
    harness.Edit("EditFrequence")->setFocus();
    QStringList visited;
    // Seventeen stops plus one step more: the eighteenth name must be the first again, which
    // proves that the chain closes. The name is noted before Tab is pressed, so the list begins
    // with the starting field.
    for (int step = 0; step < 18; ++step) {
      visited << FocusName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The time base pair runs plus then minus, against its left-to-right places; the other two
    // pairs run minus first.
    QCOMPARE(visited,
             (QStringList{"EditFrequence", "EditVpp", "EditOffset", "EditDutyCycle",
                          "EditNiveauBruit", "EditPhase", "RadioGroupForme:Sinus",
                          "EditBasedetemps", "ButtonBasedetempsPlus", "ButtonBasedetempsMoins",
                          "EditGain", "ButtonGainMoins", "ButtonGainPlus", "EditDecalageVertical",
                          "ButtonPositionMoins", "ButtonPositionPlus",
                          "RadioGroupNumeroVoie:Voie 1", "EditFrequence"}));
  }

  void anEscapedErrorIsShownAndTheWindowCarriesOn() {
    FormHarness harness;
    // The presenter itself throws, so the error arises in the middle of the handler that rejects
    // the entry.
    harness.Form().SetMessagePresenter(
        [](const QString&, const QString&) { throw std::runtime_error("no box today"); });
    harness.Retype("EditFrequence", QStringLiteral("-5"));
    harness.PressEnter("EditFrequence");
    // The harness records the exception's own text, which shows that it left the handler and was
    // caught further out.
    QCOMPARE(harness.errors, (std::vector<QString>{"no box today"}));

    // The next redraw meets the same entry and finishes the job the failed one began.
    harness.Form().SetMessagePresenter([&harness](const QString& text, const QString& caption) {
      harness.messages.push_back({text, caption});
    });
    // This button has nothing to do with the frequency, but its redraw reads that field again,
    // still at -5. The message now gets through, the field returns to 200, and the time base moves
    // from 1 ms to 2 ms all the same.
    harness.Button("ButtonBasedetempsPlus")->click();
    QCOMPARE(harness.Edit("EditBasedetemps")->text(), QStringLiteral("2 ms"));
    QCOMPARE(harness.messages,
             (std::vector<ShownMessage>{{"La fréquence doit être positive !", "Erreur 01"}}));
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200"));
    // Still the one error from before: the second pass threw nothing.
    QCOMPARE(harness.errors.size(), std::size_t{1});
  }

  void quitClosesWithoutAQuestion() {
    FormHarness harness;
    harness.Item("Quitter1")->trigger();
    QVERIFY(!harness.Form().isVisible());
    QVERIFY(harness.messages.empty());
    // Redraws() leaves out the three made at creation, so 0 means that quitting drew nothing.
    QCOMPARE(harness.Redraws(), 0);
  }
};

}  // namespace morvane

// Supplies main() and runs the private slots. The class is declared in a .cpp file, so the
// generated .moc has to be included after it.
QTEST_MAIN(morvane::MainWindowTest)
#include "main_window_test.moc"
