// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/soak_invariants.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include <array>
#include <cstddef>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "model/number_text.h"
#include "render/colours.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

namespace morvane {

namespace {

// Checks one window against the global instrument state it displays. The constructor looks up the
// controls by name and keeps pointers to them, while the state is read afresh from the globals at
// each check. Check runs its five parts in a fixed order, because the earlier ones prove the
// ladder indexes and the channel number that the later ones use as subscripts. The first mismatch
// ends the check and comes back as a name, which identifies the invariant, and a detail holding
// the values found. Nothing here changes the window or the state.
struct EntryValue {
  // Only used in reports; the value itself is reached through the pointers below.
  const char* name;
  // Points at the global itself, so each check sees the current values; the subscript is the
  // channel number.
  PerChannel<double>* variable;
  PerChannel<double>* valide;
  // A plain function pointer, so the lambdas in the table can capture nothing.
  bool (*in_range)(double);
};

// In the order the redraw reads the fields.
const std::array<EntryValue, 7> kEntryValues = {{
    {"Frequence", &Frequence, &FrequenceValide, [](double v) { return v > 0; }},
    {"Vpp", &Vpp, &VppValide, [](double v) { return v >= 0; }},
    {"Offset", &Offset, &OffsetValide, [](double) { return true; }},
    {"DutyCycle", &DutyCycle, &DutyCycleValide, [](double v) { return v >= 0 && v <= 100; }},
    {"NiveauBruit", &NiveauBruit, &NiveauBruitValide, [](double v) { return v >= 0; }},
    {"DecalageVertical", &DecalageVertical, &DecalageVerticalValide, [](double) { return true; }},
    {"Phase", &Phase, &PhaseValide, [](double v) { return v >= -360 && v <= 360; }},
}};

// Must stay in step with kEntryValues: CheckSelectedChannel pairs the two by position, so entry 3
// here, EditDutyCycle, is compared with DutyCycle.
constexpr const char* kEntryEdits[] = {"EditFrequence", "EditVpp",         "EditOffset",
                                       "EditDutyCycle", "EditNiveauBruit", "EditDecalageVertical",
                                       "EditPhase"};

// 17 significant digits tell any two different doubles apart, so a report never prints two unequal
// values alike: 0.1 comes out as 0.10000000000000001.
QString Number(double value) { return QString::number(value, 'g', 17); }

BrokenInvariant Broken(const char* name, const QString& detail) {
  return {QString::fromLatin1(name), detail};
}

// Menus, actions and group boxes share no caption method, hence the casts. The last cast is not
// tested, so an object that is neither a menu nor an action must be a group box, and null is not
// allowed.
QString Caption(const QObject* named) {
  if (const auto* menu = qobject_cast<const QMenu*>(named)) return menu->title();
  if (const auto* item = qobject_cast<const QAction*>(named)) return item->text();
  return qobject_cast<const QGroupBox*>(named)->title();
}

// Joining all the checked names lets one string comparison prove that exactly one item is checked:
// two marks give "On1 Off1" and no mark gives an empty string, and neither equals the name of a
// single item.
QString CheckedNames(const std::vector<QAction*>& items) {
  QStringList names;
  for (const QAction* item : items)
    if (item->isChecked()) names << item->objectName();
  return names.join(QLatin1Char(' '));
}

// 15 significant digits, what a field can show of a value.
QString Shown(double value) { return ToQString(NumberToText(value, '.')); }

// Text that is not a number becomes an empty result, so the caller can report it as a broken
// invariant instead of letting the exception end the run.
std::optional<double> Denoted(const QString& text, char separator) {
  try {
    return TextToNumber(ToUtf8(text), separator);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// Falls back to a point when the system's decimal separator is not exactly one character.
char WindowSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.size() == 1 ? point.front().toLatin1() : '.';
}

}  // namespace

bool IsRedrawMessage(const ShownMessage& message) {
  // Built once, on the first call. The texts must match what the window shows to the letter,
  // accents and the space before "!" included.
  static const std::array<ShownMessage, 6> kMessages = {{
      {QStringLiteral("La fréquence doit être positive !"), QStringLiteral("Erreur 01")},
      {QStringLiteral("L'amplitude doit être positive !"), QStringLiteral("Erreur 02")},
      {QStringLiteral("Le rapport cyclique doit être compris entre 0 et 100 % !"),
       QStringLiteral("Erreur 03")},
      {QStringLiteral("La valeur efficace du bruit doit être positive !"),
       QStringLiteral("Erreur 04")},
      {QStringLiteral("La phase doit être comprise entre -360° et +360° !"),
       QStringLiteral("Erreur 05")},
      {QStringLiteral("Valeur non valide !"), QStringLiteral("Erreur 06")},
  }};
  for (const ShownMessage& known : kMessages)
    if (message == known) return true;
  return false;
}

SoakInvariants::SoakInvariants(const FormHarness& harness)
    : edit_basedetemps_(harness.Edit("EditBasedetemps")),
      edit_gain_(harness.Edit("EditGain")),
      channels_(harness.Group("RadioGroupNumeroVoie")),
      formes_(harness.Group("RadioGroupForme")),
      channel_boxes_{harness.Box("GroupBoxGain"), harness.Box("GroupBoxSignal"),
                     harness.Box("GroupBoxDecalageVertical")} {
  // Filled in the order of kEntryEdits, which CheckSelectedChannel relies on.
  for (const char* name : kEntryEdits) entry_edits_.push_back(harness.Edit(name));
  // Position is meaning here: CheckMenuMarks finds the item for Grille at Grille - 1, and the six
  // size items by a computed index.
  for (const char* name : {"On1", "Off1", "Off2"}) grid_items_.push_back(harness.Item(name));
  for (const char* name :
       {"N1pixel1", "N2pixels1", "N3pixels1", "N1pixel2", "N2pixels2", "N3pixels2"})
    size_items_.push_back(harness.Item(name));
  french_ = harness.Item("Franais1");
  english_ = harness.Item("English1");

  using T = InterfaceTexts;
  // Stores a pointer to a member of InterfaceTexts rather than a text, so the same list serves
  // both languages: CheckLanguage applies it to whichever table is current. The object is searched
  // by name under the form, and the name must exist because Caption dereferences the result.
  const auto caption = [&](const char* name, std::string_view T::*text) {
    captions_.emplace_back(harness.Form().findChild<QObject*>(QString::fromLatin1(name)), text);
  };
  caption("Fichier1", &T::Fichier1);
  caption("Enregistrersous1", &T::Enregistrersous1);
  caption("Jpeg1", &T::Jpeg1);
  caption("Quitter1", &T::Quitter1);
  caption("Copier1", &T::Copier1);
  caption("ligne1", &T::ligne1);
  caption("Grille1", &T::Grille1);
  caption("On1", &T::On1);
  caption("Off1", &T::Off1);
  caption("Language1", &T::Language1);
  caption("RadioGroupNumeroVoie", &T::RadioGroupNumeroVoie);
  caption("GroupBoxOscillo", &T::GroupBoxOscillo);
  caption("GroupBoxBasedetemps", &T::GroupBoxBasedetemps);
  caption("RadioGroupForme", &T::RadioGroupForme);
  caption("GroupBoxFrequence", &T::GroupBoxFrequence);
  caption("GroupBoxVpp", &T::GroupBoxVpp);
  caption("GroupPhase", &T::GroupPhase);
  caption("GroupBoxDutyCycle", &T::GroupBoxDutyCycle);
  caption("GroupBoxBruit", &T::GroupBoxBruit);
}

std::optional<BrokenInvariant> SoakInvariants::Check(bool fields_just_read) const {
  // Goes first because CheckSelectors looks up a label with IndexGain, which is known to be on the
  // ladder only after this.
  if (auto broken = CheckLadders()) return broken;
  // Proves NumeroVoie to be 1 to 4 before the remaining checks use it as a subscript and in
  // captions.
  if (auto broken = CheckSelectors()) return broken;
  if (auto broken = CheckSelectedChannel(fields_just_read)) return broken;
  if (auto broken = CheckMenuMarks()) return broken;
  return CheckLanguage();
}

std::optional<BrokenInvariant> SoakInvariants::CheckLadders() const {
  if (IndexBasedetemps < 0 || IndexBasedetemps >= kBasedetempsRungs)
    return Broken("time-base index", QString::number(IndexBasedetemps));
  // Compared exactly, with no tolerance: the state must hold the very double stored at that rung.
  if (Basedetemps != ValeursBasedetemps[static_cast<std::size_t>(IndexBasedetemps)])
    return Broken("time base at its rung",
                  Number(Basedetemps) + " at rung " + QString::number(IndexBasedetemps));
  if (edit_basedetemps_->text() !=
      ToQString(LibellesBasedetemps[static_cast<std::size_t>(IndexBasedetemps)]))
    return Broken("time-base label", edit_basedetemps_->text());
  // All four channels are checked, not only the selected one. Channel numbers start at 1.
  for (int ch = 1; ch <= 4; ++ch) {
    const int index = IndexGain[ch];
    if (index < 0 || index >= kGainRungs)
      return Broken("sensitivity index",
                    "channel " + QString::number(ch) + ": " + QString::number(index));
    if (Gain[ch] != ValeursGain[static_cast<std::size_t>(index)])
      return Broken("sensitivity at its rung", "channel " + QString::number(ch) + ": " +
                                                   Number(Gain[ch]) + " at rung " +
                                                   QString::number(index));
  }
  return std::nullopt;
}

std::optional<BrokenInvariant> SoakInvariants::CheckSelectors() const {
  const int channel_item = channels_->ItemIndex();
  // The radio items count from 0 and the channels from 1, so channel 3 goes with item 2. The range
  // test also guards the subscripts further down.
  if (NumeroVoie < 1 || NumeroVoie > 4 || channel_item != NumeroVoie - 1)
    return Broken("selected channel", "NumeroVoie " + QString::number(NumeroVoie) +
                                          ", channel item " + QString::number(channel_item));
  const int forme_item = formes_->ItemIndex();
  // Forme needs no such shift, as it holds the item's index itself.
  if (forme_item != Forme[NumeroVoie])
    return Broken("selected waveform", "Forme " + QString::number(Forme[NumeroVoie]) +
                                           ", waveform item " + QString::number(forme_item));
  const QString gain_label =
      ToQString(LibellesGain[static_cast<std::size_t>(IndexGain[NumeroVoie])]);
  if (edit_gain_->text() != gain_label)
    return Broken("sensitivity label", edit_gain_->text() + ", not " + gain_label);
  const QRgb colour = ChannelColour(NumeroVoie);
  const auto in_colour = [colour](const QLineEdit* field) {
    // QColor::rgb() sets the alpha byte to 0xFF, so opaque red reads 0xFFFF0000. The mask leaves
    // 0xFF0000, the form in which the channel colour is compared.
    return (field->palette().color(QPalette::Text).rgb() & 0xFFFFFF) == colour;
  };
  for (const QLineEdit* field : entry_edits_)
    if (!in_colour(field)) return Broken("field colour", field->objectName());
  if (!in_colour(edit_gain_)) return Broken("field colour", edit_gain_->objectName());
  return std::nullopt;
}

std::optional<BrokenInvariant> SoakInvariants::CheckSelectedChannel(bool fields_just_read) const {
  const char separator = WindowSeparator();
  for (std::size_t i = 0; i < kEntryValues.size(); ++i) {
    const EntryValue& entry = kEntryValues[i];
    const double value = (*entry.variable)[NumeroVoie];
    const double valide = (*entry.valide)[NumeroVoie];
    // A NaN is caught here too, even when both copies hold it, since NaN differs from itself.
    if (value != valide)
      return Broken("value equals its last-valid copy", QStringLiteral("%1[%2] = %3, copy %4")
                                                            .arg(entry.name)
                                                            .arg(NumeroVoie)
                                                            .arg(Number(value), Number(valide)));
    if (!entry.in_range(value))
      return Broken(
          "value in range",
          QStringLiteral("%1[%2] = %3").arg(entry.name).arg(NumeroVoie).arg(Number(value)));
    // After typing, a field may differ from the state until the next redraw reads it, so only the
    // two checks above apply then.
    if (!fields_just_read) continue;
    // A restored field shows its copy to 15 digits, so compare what a field can show.
    const QString text = entry_edits_[i]->text();
    const std::optional<double> denoted = Denoted(text, separator);
    // Both sides go through the same 15-digit form. A state of 0.30000000000000004 shown as "0.3"
    // reads back as a slightly different double, yet both give "0.3" and pass. Unreadable text
    // fails at once.
    if (!denoted || Shown(*denoted) != Shown(value))
      return Broken("field shows the value",
                    QStringLiteral("%1 reads \"%2\", %3[%4] = %5")
                        .arg(entry_edits_[i]->objectName(), text, entry.name)
                        .arg(NumeroVoie)
                        .arg(Number(value)));
  }
  return std::nullopt;
}

std::optional<BrokenInvariant> SoakInvariants::CheckMenuMarks() const {
  const QString grid = CheckedNames(grid_items_);
  // The range test comes first so that the subscript is evaluated only for 1 to 3; Grille 2
  // expects Off1.
  if (Grille < 1 || Grille > 3 ||
      grid != grid_items_[static_cast<std::size_t>(Grille - 1)]->objectName())
    return Broken("grid mark", "Grille " + QString::number(Grille) + ", checked: " + grid);
  const QString size = CheckedNames(size_items_);
  // Lines take positions 0 to 2 and dots 3 to 5. Dots of 2 pixels give 3 + 2 - 1 = 4, which is
  // N2pixels2. The index may be out of range here, but the thickness test below stops before it is
  // used.
  const int named = (Vecteur ? 0 : 3) + EpaisseurVecteur - 1;
  if (EpaisseurVecteur < 1 || EpaisseurVecteur > 3 ||
      size != size_items_[static_cast<std::size_t>(named)]->objectName())
    return Broken("trace mark", QStringLiteral("Vecteur %1, EpaisseurVecteur %2, checked: %3")
                                    .arg(Vecteur)
                                    .arg(EpaisseurVecteur)
                                    .arg(size));
  return std::nullopt;
}

std::optional<BrokenInvariant> SoakInvariants::CheckLanguage() const {
  const bool french = french_->isChecked();
  // Equal states mean both or neither are checked; past this point the French mark alone decides
  // the language.
  if (english_->isChecked() == french)
    return Broken("language marks", CheckedNames({french_, english_}));
  const InterfaceTexts& texts = french ? kFrenchTexts : kEnglishTexts;
  const QString language = french ? QStringLiteral("French: ") : QStringLiteral("English: ");
  for (const auto& [named, text] : captions_)
    if (Caption(named) != ToQString(texts.*text))
      return Broken("caption language", language + Caption(named));
  // These three captions carry the channel number, so they are rebuilt from a translated prefix:
  // for channel 2 the suffix is "2 )".
  const QString suffix = QString::number(NumeroVoie) + QStringLiteral(" )");
  const std::array<std::string_view, 3> prefixes = {
      texts.GroupBoxGainPrefix, texts.GroupBoxSignalPrefix, texts.GroupBoxDecalageVerticalPrefix};
  for (std::size_t i = 0; i < prefixes.size(); ++i)
    if (channel_boxes_[i]->title() != ToQString(prefixes[i]) + suffix)
      return Broken("channel caption", language + channel_boxes_[i]->title());
  const RadioGroup* channels = channels_;
  const RadioGroup* formes = formes_;
  // The counts are settled before any item is read by index, so a missing item is reported as
  // such.
  if (channels->ItemCount() != 4 || formes->ItemCount() != 5)
    return Broken("radio items", QStringLiteral("%1 channels, %2 waveforms")
                                     .arg(channels->ItemCount())
                                     .arg(formes->ItemCount()));
  for (int i = 0; i < 4; ++i)
    if (channels->ItemCaption(i) != ToQString(texts.ChannelItems[static_cast<std::size_t>(i)]))
      return Broken("channel item language", language + channels->ItemCaption(i));
  for (int i = 0; i < 5; ++i)
    if (formes->ItemCaption(i) != ToQString(texts.FormeItems[static_cast<std::size_t>(i)]))
      return Broken("waveform item language", language + formes->ItemCaption(i));
  return std::nullopt;
}

}  // namespace morvane
