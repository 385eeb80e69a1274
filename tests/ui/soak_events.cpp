// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/soak_events.h"

#include <cstddef>

namespace morvane {

namespace {

// SplitMix64: the same sequence from a seed with any standard library.
class SoakRandom {
public:
  // Any seed will do, 0 included, because Next() adds its constant before mixing.
  explicit SoakRandom(std::uint64_t seed) : state_(seed) {}

  // The state only ever moves by an odd constant, so it takes all 2^64 values before repeating;
  // the mixing touches a copy. The arithmetic relies on unsigned wrap-around, which is well
  // defined.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1. n must be positive: 0 would divide by zero, and a negative n would turn into
  // a huge unsigned divisor.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // Uses up one draw whatever the chance; 0 is never true and 100 always is.
  bool Percent(int chance) { return Below(100) < chance; }
  // Takes the array by reference so that its length is deduced and the index cannot pass its end.
  template <typename T, std::size_t N>
  const T& Pick(const T (&choices)[N]) {
    return choices[Below(static_cast<int>(N))];
  }

private:
  std::uint64_t state_;
};

// The fields that can be typed in; EditBasedetemps and EditGain are read-only and therefore
// absent.
constexpr const char* kEntryFields[] = {"EditFrequence",       "EditVpp",         "EditOffset",
                                        "EditDutyCycle",       "EditNiveauBruit", "EditPhase",
                                        "EditDecalageVertical"};

constexpr const char* kButtons[] = {"ButtonBasedetempsPlus", "ButtonBasedetempsMoins",
                                    "ButtonGainPlus",        "ButtonGainMoins",
                                    "ButtonPositionPlus",    "ButtonPositionMoins"};

constexpr const char* kDisplayItems[] = {"N1pixel1", "N2pixels1", "N3pixels1",
                                         "N1pixel2", "N2pixels2", "N3pixels2",
                                         "On1",      "Off1",      "Off2"};

// No extension, extensions in either case, one that is neither bitmap nor JPEG, and a name with a
// space.
constexpr const char* kFileNames[] = {"soak", "soak.bmp", "soak.JPG", "soak.png", "soak deux"};

// Texts at the edges of what the entry fields accept: '#' stands for the separator the window
// reads and '~' for the other one.
constexpr const char* kEdgeTexts[] = {"1e308",
                                      "-1e308",
                                      "1e309",
                                      "-1e-320",
                                      "1e-400",
                                      "1e15",
                                      "-1e15",
                                      "999999999999999",
                                      "1e16",
                                      "0",
                                      "-0",
                                      "+0",
                                      "100",
                                      "100#5",
                                      "100#00000000000001",
                                      "-360",
                                      "360",
                                      "-360#00000000000001",
                                      "400",
                                      "1#7976931348623157e308",
                                      "4#9e-324",
                                      "2#2250738585072014e-308",
                                      " 12 ",
                                      "+12",
                                      "1e3",
                                      "1E-3",
                                      "",
                                      " ",
                                      "   ",
                                      "#",
                                      "-",
                                      "+",
                                      "e",
                                      "1e",
                                      "e5",
                                      "1e+",
                                      "#5",
                                      "5#",
                                      "1##2",
                                      "1~5",
                                      "1#5~5",
                                      "1 000",
                                      "0x10",
                                      "inf",
                                      "nan",
                                      "-inf",
                                      "\uFF11\uFF12",
                                      "12\u00B5",
                                      "\u22125",
                                      "0#0001",
                                      "12345678901234567890",
                                      "0#30000000000000004",
                                      "1E0000000000000000000005",
                                      "1e99999999999999999999",
                                      "1e-99999999999999999999",
                                      "2e-5",
                                      "-0#5",
                                      "200"};

// With a comma as separator "1#5~5" becomes "1,5.5", with a point "1.5,5". The two replacements
// cannot disturb each other, since neither puts in a '#' or a '~'. The texts are read as UTF-8
// because some hold characters outside ASCII.
QString Localised(const char* text, QChar separator) {
  const QChar other = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
  return QString::fromUtf8(text)
      .replace(QLatin1Char('#'), separator)
      .replace(QLatin1Char('~'), other);
}

QString Digits(SoakRandom& random, int count) {
  QString digits;
  for (int i = 0; i < count; ++i) digits += QChar(u'0' + random.Below(10));
  return digits;
}

// Sign, digits with perhaps a separator, perhaps an exponent, perhaps blanks around.
QString RandomNumber(SoakRandom& random, QChar separator) {
  QString text;
  if (random.Percent(25)) text += random.Percent(75) ? u'-' : u'+';
  // Zero to six digits. With none here and the other parts skipped, the result can be empty or a
  // lone sign, which the window has to cope with too.
  text += Digits(random, random.Below(7));
  if (random.Percent(60)) {
    // Mostly the separator the window reads; 15 times in 100 the other one.
    text +=
        random.Percent(85) ? separator : (separator == u'.' ? QLatin1Char(',') : QLatin1Char('.'));
    // Up to 17 more digits, so a number can carry more of them than a double can hold.
    text += Digits(random, random.Below(18));
  }
  if (random.Percent(20)) {
    text += random.Percent(50) ? u'e' : u'E';
    if (random.Percent(50)) text += random.Percent(50) ? u'-' : u'+';
    // Long exponents push a trace beyond any pixel; a few are enough.
    const int roll = random.Below(100);
    // One digit for rolls 0 to 89, two for 90 to 97, three for 98 and 99.
    text += Digits(random, roll < 90 ? 1 : roll < 98 ? 2 : 3);
  }
  if (random.Percent(5)) text = QStringLiteral("  ") + text + QStringLiteral(" ");
  return text;
}

// The alphabet must not be empty, as Below(0) is not allowed. A character listed twice comes up
// twice as often.
QString RandomCharacters(SoakRandom& random, const QString& alphabet, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += alphabet[random.Below(static_cast<int>(alphabet.size()))];
  return text;
}

// Of 100 rolls, 15 take a listed edge text, 77 build a number and 8 string together one to eight
// characters, among them a no-break space and a Unicode minus.
QString RandomEntryText(SoakRandom& random, QChar separator) {
  const int roll = random.Below(100);
  if (roll < 15) return Localised(random.Pick(kEdgeTexts), separator);
  if (roll < 92) return RandomNumber(random, separator);
  return RandomCharacters(random,
                          QStringLiteral("0123456789+-.,eE az\u00B5\u00E9\u00B0%\u00A0\u2212"),
                          1 + random.Below(8));
}

// Sets the kind and the target alone; the caller fills in whichever other members its kind uses.
SoakEvent Event(SoakEvent::Kind kind, const char* target) {
  SoakEvent event;
  event.kind = kind;
  event.target = target;
  return event;
}

SoakEvent RandomSave(SoakRandom& random) {
  SoakEvent event = Event(SoakEvent::Kind::Save, random.Percent(50) ? "Enregistrersous1" : "Jpeg1");
  const int roll = random.Below(100);
  // Rolls 0 to 29 cancel, 30 to 84 accept, and 85 to 99 accept in a folder that does not exist.
  event.answer = roll < 30   ? SoakEvent::Answer::Cancel
                 : roll < 85 ? SoakEvent::Answer::Accept
                             : SoakEvent::Answer::AcceptMissingFolder;
  // Drawn even when the dialog is cancelled, so a save uses the same number of draws whatever the
  // answer and later events do not shift.
  event.file_name = QString::fromLatin1(random.Pick(kFileNames));
  event.filter_index = random.Below(2);
  return event;
}

// The draws are made one statement after another, so that a seed gives the same events
// whatever order a compiler evaluates arguments in.
SoakEvent RandomEvent(SoakRandom& random, QChar separator) {
  using Kind = SoakEvent::Kind;
  // One roll in 1000 picks the kind: 300 retype, 60 append, 200 Enter, 200 buttons, 110 radio
  // items, 90 display items, 25 language, 5 copy and 10 save. Changing a limit changes the events
  // that existing seeds give.
  const int roll = random.Below(1000);
  if (roll < 300) {
    // Nothing confirms the text here. Enter events pick their field independently, so unconfirmed
    // texts can gather in several fields before something reads them.
    SoakEvent event = Event(Kind::Retype, random.Pick(kEntryFields));
    event.text = RandomEntryText(random, separator);
    return event;
  }
  if (roll < 360) {
    SoakEvent event = Event(Kind::Append, random.Pick(kEntryFields));
    const int length = 1 + random.Below(3);
    // The digits are listed twice to weight them: 20 of the 27 characters.
    event.text = RandomCharacters(random, QStringLiteral("01234567890123456789.,eE-+ "), length);
    return event;
  }
  if (roll < 560) return Event(Kind::Enter, random.Pick(kEntryFields));
  if (roll < 760) return Event(Kind::Button, random.Pick(kButtons));
  if (roll < 870) {
    // Reuses the first roll: 760 to 819 picks one of four channels, 820 to 869 one of five
    // waveforms.
    const bool channel = roll < 820;
    SoakEvent event = Event(Kind::Choose, channel ? "RadioGroupNumeroVoie" : "RadioGroupForme");
    event.index = random.Below(channel ? 4 : 5);
    return event;
  }
  if (roll < 960) return Event(Kind::Item, random.Pick(kDisplayItems));
  if (roll < 985) return Event(Kind::Item, random.Percent(50) ? "Franais1" : "English1");
  if (roll < 990) return Event(Kind::Item, "Copier1");
  return RandomSave(random);
}

}  // namespace

QString Describe(const SoakEvent& event) {
  const QString target = QString::fromLatin1(event.target);
  const QString quoted = QLatin1Char('"') + event.text + QLatin1Char('"');
  switch (event.kind) {
    case SoakEvent::Kind::Retype:
      // Both values go into a single arg() call. The random texts may contain '%' followed by a
      // digit, and a second, chained call would take that for a placeholder.
      return QStringLiteral("type %1 over the text of %2").arg(quoted, target);
    case SoakEvent::Kind::Append:
      return QStringLiteral("type %1 at the end of %2").arg(quoted, target);
    case SoakEvent::Kind::Enter:
      return QStringLiteral("press Enter in %1").arg(target);
    case SoakEvent::Kind::Button:
      return QStringLiteral("click %1").arg(target);
    case SoakEvent::Kind::Choose:
      return QStringLiteral("click item %1 of %2").arg(event.index).arg(target);
    case SoakEvent::Kind::Item:
      return QStringLiteral("choose the menu item %1").arg(target);
    case SoakEvent::Kind::Save:
      // Leaves the switch; the wording of a save depends on the answer, handled below.
      break;
  }
  const QString saved =
      QStringLiteral("\"%1\" with filter %2").arg(event.file_name).arg(event.filter_index);
  switch (event.answer) {
    case SoakEvent::Answer::Cancel:
      return QStringLiteral("choose %1, cancel the dialog").arg(target);
    case SoakEvent::Answer::Accept:
      return QStringLiteral("choose %1, accept %2").arg(target, saved);
    case SoakEvent::Answer::AcceptMissingFolder:
      return QStringLiteral("choose %1, accept %2 in a folder that does not exist")
          .arg(target, saved);
  }
  // Reached only if answer holds none of the listed values.
  return {};
}

// One generator serves the whole list, so a shorter run with the same seed is the beginning of a
// longer one. The separator takes no part in the draws: changing it alters characters in the
// texts, not the sequence of events. count must not be negative, as it is converted to an unsigned
// size for reserve(); 0 gives an empty list.
std::vector<SoakEvent> RandomEvents(std::uint64_t seed, int count, QChar separator) {
  SoakRandom random(seed);
  std::vector<SoakEvent> events;
  events.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) events.push_back(RandomEvent(random, separator));
  return events;
}

}  // namespace morvane
