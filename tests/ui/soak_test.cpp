// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/form_harness.h"
#include "ui/radio_group.h"
#include "ui/soak_events.h"
#include "ui/soak_invariants.h"
#include "ui/soak_shrink.h"

// A long seeded run of random user events on one real window, with the invariants checked
// after every event. MORVANE_SOAK_SEED replays another seed; MORVANE_SOAK_EVENTS sets the
// number of events (the sanitised build runs fewer, see CMakeLists.txt).

namespace morvane {

namespace {

// Plays a seeded list of random events on one window and checks redraws, messages, saved files and
// the invariants after each. SoakRun owns the window and its save folder; its Play method stops at
// the first event that breaks something. The test then cuts the list after that event, replays it
// on fresh windows to shrink it, prints the shortest list found and fails. A second test exercises
// the shrinking alone, on plain integers.
constexpr std::uint64_t kDefaultSeed = 20250101;
constexpr int kDefaultEventCount = 20000;
// Bounds only the shrinking, which replays many lists, each on a new window; the main run has no
// time limit.
constexpr auto kShrinkTime = std::chrono::minutes(2);

// An unset variable, or one that does not parse as an unsigned number, gives the default seed.
std::uint64_t SoakSeed() {
  bool given = false;
  const qulonglong seed = qEnvironmentVariable("MORVANE_SOAK_SEED").toULongLong(&given);
  return given ? seed : kDefaultSeed;
}

int SoakEventCount() {
  bool given = false;
  const int count = qEnvironmentVariableIntValue("MORVANE_SOAK_EVENTS", &given);
  return given ? count : kDefaultEventCount;
}

QChar WindowSeparator() { return QLocale::system().decimalPoint().front(); }

// Types as a keyboard would, one key per character.
void TypeText(QLineEdit* field, const QString& text) {
  for (const QChar character : text) {
    // Beyond ASCII the character travels as the event's text with an unknown key, as a line edit
    // inserts the text and does not need the key code.
    if (character.unicode() < 0x80)
      QTest::keyClick(field, character.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

// The index counts from 0, while the printed messages add 1. A window already broken before the
// first event is also reported as index 0.
struct SoakFailure {
  std::size_t event;
  BrokenInvariant broken;
};

// What a whole run did, to show that the events reached the interesting paths.
struct SoakTally {
  int redraws = 0;
  int messages = 0;
  // Recoveries are counted among the messages as well, so this is a subset and not an extra total.
  int recoveries = 0;
  int files_written = 0;
  int failed_saves = 0;
};

// One fresh window over start-up settings, with the save dialog answered by the events and
// the saves landing in a folder of its own.
class SoakRun {
public:
  SoakRun() : invariants_(harness_) {
    // The callback reads dialog_answer_ when the dialog is asked for, so Apply must set the answer
    // before it triggers a save item. It captures this, so the run has to stay where it was built.
    harness_.Form().SetSaveDialogAsk(
        [this](const QString&, const QStringList&, int) { return dialog_answer_; });
  }

  std::optional<SoakFailure> Play(const std::vector<SoakEvent>& events) {
    // The start-up state is checked first; otherwise a window that opens broken would be blamed on
    // the first event.
    if (auto broken = invariants_.Check(fields_just_read_)) return SoakFailure{0, *broken};
    for (std::size_t i = 0; i < events.size(); ++i)
      if (auto broken = Step(events[i])) return SoakFailure{i, *broken};
    return std::nullopt;
  }

  const SoakTally& Tally() const { return tally_; }

private:
  std::optional<BrokenInvariant> Step(const SoakEvent& event) {
    // Must be worked out before the event runs: for a radio click it compares the current item
    // with the clicked one, and afterwards the two would be equal.
    const bool redraw_expected = RedrawExpected(event);
    // Drops what earlier events recorded, so the counts and messages below belong to this event
    // alone.
    harness_.Forget();
    const std::optional<QString> saved = Apply(event);
    tally_.redraws += harness_.Redraws();
    tally_.messages += static_cast<int>(harness_.messages.size());

    // Only whether a redraw happened is compared, so one event may cause several.
    if (redraw_expected != (harness_.Redraws() > 0))
      return BrokenInvariant{"redraw", QString::number(harness_.Redraws()) + " redraws"};
    for (const ShownMessage& message : harness_.messages) {
      if (!IsRedrawMessage(message))
        return BrokenInvariant{"message", message.caption + ": " + message.text};
      if (message.caption == QLatin1String("Erreur 06")) ++tally_.recoveries;
    }
    if (auto broken = CheckSave(event, saved)) return broken;

    // Typed text has not been read by a redraw yet, so the fields may now disagree with the state.
    if (event.kind == SoakEvent::Kind::Retype || event.kind == SoakEvent::Kind::Append)
      fields_just_read_ = false;
    // A redraw settles the flag again: true unless it showed the recovery message. A range message
    // does not clear it. An event that neither types nor redraws, such as a save, leaves the flag
    // as it was.
    if (harness_.Redraws() > 0)
      fields_just_read_ = std::ranges::none_of(harness_.messages, [](const ShownMessage& shown) {
        return shown.caption == QLatin1String("Erreur 06");
      });
    return invariants_.Check(fields_just_read_);
  }

  // Every event redraws but typing, the exports, and a click on the radio item already
  // selected.
  bool RedrawExpected(const SoakEvent& event) const {
    switch (event.kind) {
      case SoakEvent::Kind::Retype:
      case SoakEvent::Kind::Append:
      case SoakEvent::Kind::Save:
        return false;
      case SoakEvent::Kind::Choose:
        return harness_.Group(event.target)->ItemIndex() != event.index;
      case SoakEvent::Kind::Item:
        // Copying is the one menu item that does not redraw.
        return qstrcmp(event.target, "Copier1") != 0;
      case SoakEvent::Kind::Enter:
      case SoakEvent::Kind::Button:
        return true;
    }
    // Reached only by a value outside the enumeration.
    return true;
  }

  // Runs the event; for a confirmed save, the file it should write.
  std::optional<QString> Apply(const SoakEvent& event) {
    switch (event.kind) {
      case SoakEvent::Kind::Retype: {
        QLineEdit* field = harness_.Edit(event.target);
        field->selectAll();
        // Typing an empty string would send no key and leave the selected text in place, so the
        // deletion needs a key of its own.
        if (event.text.isEmpty())
          QTest::keyClick(field, Qt::Key_Backspace);
        else
          TypeText(field, event.text);
        return std::nullopt;
      }
      case SoakEvent::Kind::Append: {
        QLineEdit* field = harness_.Edit(event.target);
        // Moves the cursor without selecting. This also drops any selection left by an earlier
        // event, which the first typed character would otherwise replace.
        field->end(false);
        TypeText(field, event.text);
        return std::nullopt;
      }
      case SoakEvent::Kind::Enter:
        harness_.PressEnter(event.target);
        return std::nullopt;
      case SoakEvent::Kind::Button:
        harness_.Button(event.target)->click();
        return std::nullopt;
      case SoakEvent::Kind::Choose:
        harness_.Choose(event.target, event.index);
        return std::nullopt;
      case SoakEvent::Kind::Item:
        harness_.Item(event.target)->trigger();
        return std::nullopt;
      case SoakEvent::Kind::Save:
        break;
    }
    // The folder "missing" is never created inside the temporary folder, so a save there has to
    // fail.
    const bool missing = event.answer == SoakEvent::Answer::AcceptMissingFolder;
    QString name = QDir(folder_.path()).filePath((missing ? "missing/" : "") + event.file_name);
    dialog_answer_ = {event.answer != SoakEvent::Answer::Cancel, name, event.filter_index};
    harness_.Item(event.target)->trigger();
    if (event.answer == SoakEvent::Answer::Cancel) return std::nullopt;
    // Works out the name the file should have on disk once a missing extension has been added:
    // "trace" saved through Jpeg1 is looked for as "trace.JPG", while a name that already has a
    // suffix is kept.
    if (QFileInfo(name).suffix().isEmpty())
      name += qstrcmp(event.target, "Jpeg1") == 0 ? ".JPG" : ".bmp";
    return name;
  }

  // Only a save into a folder that does not exist shows an error box, one; a confirmed save
  // leaves a file of its command's format.
  std::optional<BrokenInvariant> CheckSave(const SoakEvent& event,
                                           const std::optional<QString>& saved) {
    const bool must_fail = event.kind == SoakEvent::Kind::Save &&
                           event.answer == SoakEvent::Answer::AcceptMissingFolder;
    // The count must be exact: a second error box fails as much as an absent one, and so does any
    // error box after an event that is not a failing save.
    if (harness_.errors.size() != (must_fail ? 1u : 0u))
      return BrokenInvariant{
          "error box", harness_.errors.empty() ? QStringLiteral("none") : harness_.errors.front()};
    if (must_fail) {
      ++tally_.failed_saves;
      return std::nullopt;
    }
    if (!saved) return std::nullopt;
    QFile file(*saved);
    // JPEG files start with the bytes FF D8 FF and BMP files with "BM". The command alone decides
    // which is expected, whatever extension or filter the event chose.
    const QByteArray signature =
        qstrcmp(event.target, "Jpeg1") == 0 ? QByteArray("\xFF\xD8\xFF") : QByteArray("BM");
    // An empty or truncated file fails too, as the read then returns fewer bytes than the
    // signature.
    if (!file.open(QIODevice::ReadOnly) || !file.read(signature.size()).startsWith(signature))
      return BrokenInvariant{"saved file", *saved};
    ++tally_.files_written;
    return std::nullopt;
  }

  // The declaration order matters. The invariants take pointers into the harness, so it is built
  // before them and destroyed after them, and the folder outlives both.
  QTemporaryDir folder_;
  FormHarness harness_;
  SoakInvariants invariants_;
  SaveDialogAnswer dialog_answer_;
  // A new window must already show the values of the state, so the first check includes the field
  // texts.
  bool fields_just_read_ = true;
  SoakTally tally_;
};

QString Headline(const SoakFailure& failure) {
  return QStringLiteral("%1: %2").arg(failure.broken.name, failure.broken.detail);
}

// Replays `events` on a fresh window and shrinks them to a short list that breaks the same
// invariant, then prints that list.
void ReportShortestReproduction(const std::vector<SoakEvent>& events, const SoakFailure& failure) {
  const ReplayFailure<SoakEvent> replay =
      [&](const std::vector<SoakEvent>& candidate) -> std::optional<std::size_t> {
    SoakRun run;
    const std::optional<SoakFailure> again = run.Play(candidate);
    // Only the name is compared, as the detail holds values that change when events are removed. A
    // different invariant counts as a pass, which keeps the shrinking from drifting to another
    // failure.
    if (!again || again->broken.name != failure.broken.name) return std::nullopt;
    return again->event;
  };
  // Includes the failing event itself: a failure at index 4 keeps five events.
  const std::vector<SoakEvent> prefix(
      events.begin(), events.begin() + static_cast<std::ptrdiff_t>(failure.event) + 1);
  // Shrink assumes that its input fails. If the prefix passes on a new window, there is nothing to
  // shrink.
  if (!replay(prefix)) {
    qInfo("soak: the first %zu events do not break it again on a fresh window", prefix.size());
    return;
  }
  const std::vector<SoakEvent> shortest =
      Shrink(prefix, replay, std::chrono::steady_clock::now() + kShrinkTime);
  qInfo("soak: %zu events from start-up break it again:", shortest.size());
  for (const SoakEvent& event : shortest) qInfo("  %s", qPrintable(Describe(event)));
}

}  // namespace

// Being declared with Q_OBJECT in a source file, the class needs the generated .moc file included
// after it.
class SoakTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void randomEventsKeepTheInvariants() {
    const std::uint64_t seed = SoakSeed();
    const int count = SoakEventCount();
    qInfo("soak: seed %llu, %d events (MORVANE_SOAK_SEED=%llu replays it)",
          static_cast<unsigned long long>(seed), count, static_cast<unsigned long long>(seed));
    const std::vector<SoakEvent> events = RandomEvents(seed, count, WindowSeparator());

    QElapsedTimer timer;
    timer.start();
    // Declared outside the block so that it survives the run, while the window is destroyed at the
    // closing brace, before the report opens new ones.
    std::optional<SoakFailure> failure;
    {
      SoakRun run;
      failure = run.Play(events);
      const SoakTally& tally = run.Tally();
      qInfo(
          "soak: %zu events in %.1f s: %d redraws, %d messages (%d recoveries), "
          "%d files saved, %d failed saves",
          failure ? failure->event + 1 : events.size(), static_cast<double>(timer.elapsed()) / 1000,
          tally.redraws, tally.messages, tally.recoveries, tally.files_written, tally.failed_saves);
    }
    if (!failure) return;

    qInfo("soak: event %zu (%s) broke %s", failure->event + 1,
          qPrintable(Describe(events[failure->event])), qPrintable(Headline(*failure)));
    ReportShortestReproduction(events, *failure);
    // Comes last because QFAIL returns from the test function, and the report has to be printed
    // first.
    QFAIL(qPrintable(Headline(*failure)));
  }

  // The shrinking itself, on a made-up failure that needs two events in order.
  void shrinkingKeepsOnlyTheEventsAFailureNeeds() {
    // Fails at the first 7 that has a 3 somewhere before it; the flag stays set, so the two need
    // not be adjacent.
    const ReplayFailure<int> replay =
        [](const std::vector<int>& events) -> std::optional<std::size_t> {
      bool three = false;
      for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i] == 3) three = true;
        if (three && events[i] == 7) return i;
      }
      return std::nullopt;
    };
    const std::vector<int> events = {1, 3, 2, 3, 5, 4, 7, 7, 9, 7, 3};
    const auto forever = std::chrono::steady_clock::now() + std::chrono::hours(1);
    // With runs of 5, dropping the last 3 makes the replay fail at index 6, which cuts the list to
    // 1 3 2 3 5 4 7. Runs of 2 leave 2 3 7, and single events leave 3 7, where removing either one
    // makes the replay pass.
    QCOMPARE(Shrink(events, replay, forever), (std::vector<int>{3, 7}));
  }
};

}  // namespace morvane

// Supplies main, with the application object that the widgets need before a window can be created.
QTEST_MAIN(morvane::SoakTest)
#include "soak_test.moc"
