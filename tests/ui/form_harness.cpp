// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ctime>

#include "model/instrument_state.h"
#include "render/noise.h"
#include "ui/radio_group.h"

namespace morvane {

namespace {

// Lives outside the harness because the noise clock is a plain function with no object to count
// in. All harnesses of a process share it, so keep only one alive at a time.
int clock_reads = 0;

// A fixed time keeps the noise, and so the picture, the same from one redraw to the next.
ClockSeconds CountingClock() {
  ++clock_reads;
  return 1000000;
}

// The offscreen platform says so for every window it shows; nothing to act on.
QtMessageHandler qt_message_handler = nullptr;
// The handler must be installed only once. A second installation would return DropOffscreenNotices
// as the previous handler, and it would then call itself without end.
bool notices_dropped = false;

// Drops one notice by its exact text and hands everything else to the handler that was there
// before, so real warnings still appear.
void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  if (qt_message_handler != nullptr) qt_message_handler(type, context, message);
}

// Never returns null: a wrong name or type ends the program with a message, so tests use the
// result unchecked.
template <typename T>
T* FindNamed(const QObject& root, const char* name) {
  T* found = root.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), name);
  return found;
}

}  // namespace

FormHarness::FormHarness(const std::function<void()>& adjust_start) {
  if (!notices_dropped) {
    qt_message_handler = qInstallMessageHandler(DropOffscreenNotices);
    notices_dropped = true;
  }
  // The settings are global and keep what an earlier test left. Reset comes first, then the test's
  // own changes, then the clock, all before the window is created from them.
  ResetInstrumentState();
  if (adjust_start) adjust_start();
  SetNoiseClock(CountingClock);
  form_ = std::make_unique<TForm1>();
  // The presenters capture this harness, which owns the form, so they can't be called after it is
  // gone.
  form_->SetMessagePresenter([this](const QString& text, const QString& caption) {
    messages.push_back({text, caption});
  });
  form_->SetErrorPresenter([this](const QString& text) { errors.push_back(text); });
  redraws_at_creation = clock_reads;
  form_->show();
  if (!QTest::qWaitForWindowExposed(form_.get())) qFatal("the window never showed");
  // Drops the redraws and boxes of creating and showing the window, so each test counts from zero.
  Forget();
}

FormHarness::~FormHarness() = default;

QWidget* FormHarness::Widget(const char* name) const { return FindNamed<QWidget>(*form_, name); }
QLineEdit* FormHarness::Edit(const char* name) const { return FindNamed<QLineEdit>(*form_, name); }
QPushButton* FormHarness::Button(const char* name) const {
  return FindNamed<QPushButton>(*form_, name);
}
QGroupBox* FormHarness::Box(const char* name) const { return FindNamed<QGroupBox>(*form_, name); }
RadioGroup* FormHarness::Group(const char* name) const {
  return FindNamed<RadioGroup>(*form_, name);
}
QMenu* FormHarness::Menu(const char* name) const { return FindNamed<QMenu>(*form_, name); }
QAction* FormHarness::Item(const char* name) const { return FindNamed<QAction>(*form_, name); }

void FormHarness::Choose(const char* group, int index) {
  // Only direct children count, and `index` starts at 0; an index past the last item is a mistake
  // in the test.
  const auto items = Group(group)->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  items.at(index)->click();
}

void FormHarness::Type(const char* field, const QString& text) {
  QTest::keyClicks(Edit(field), text);
}

void FormHarness::Retype(const char* field, const QString& text) {
  // With everything selected, the first key replaces the old text. An empty `text` types nothing
  // and leaves the field as it was.
  Edit(field)->selectAll();
  Type(field, text);
}

void FormHarness::PressEnter(const char* field) { QTest::keyClick(Edit(field), Qt::Key_Return); }

QImage FormHarness::Picture() const { return Widget("Image1")->grab().toImage(); }

int FormHarness::Redraws() const { return clock_reads; }

void FormHarness::Forget() {
  clock_reads = 0;
  messages.clear();
  errors.clear();
}

// With "," as the expected separator, "0.5" becomes "0,5". The environment variable has to be set
// to a single character, or the test program stops.
QString Decimal(const char* text) {
  const QString separator = qEnvironmentVariable("MORVANE_EXPECTED_SEPARATOR");
  if (separator.size() != 1) qFatal("MORVANE_EXPECTED_SEPARATOR must name one character");
  return QString::fromLatin1(text).replace(QLatin1Char('.'), separator);
}

}  // namespace morvane
