// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "ui/Unit1.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;

// A real main window for a test: created over fresh start-up settings, shown on the
// offscreen platform, its message and error boxes recorded and answered at once, and its
// redraws counted (each redraw cycle reseeds the noise from the clock once).

namespace morvane {

class RadioGroup;

struct ShownMessage {
  QString text;
  QString caption;
  bool operator==(const ShownMessage&) const = default;
};

class FormHarness {
public:
  // `adjust_start` changes the start-up settings before the window is created.
  explicit FormHarness(const std::function<void()>& adjust_start = {});
  ~FormHarness();

  TForm1& Form() { return *form_; }
  const TForm1& Form() const { return *form_; }

  QWidget* Widget(const char* name) const;
  QLineEdit* Edit(const char* name) const;
  QPushButton* Button(const char* name) const;
  QGroupBox* Box(const char* name) const;
  RadioGroup* Group(const char* name) const;
  QMenu* Menu(const char* name) const;
  QAction* Item(const char* name) const;

  // As the user would: a click on a radio item, typing into a field, Enter in it.
  void Choose(const char* group, int index);
  void Type(const char* field, const QString& text);
  // Replaces the field's whole text by typing over it.
  void Retype(const char* field, const QString& text);
  void PressEnter(const char* field);

  // Image1 as it paints itself.
  QImage Picture() const;

  // Redraw cycles and boxes since the window's creation ended, or since the last Forget.
  int Redraws() const;
  int redraws_at_creation = 0;
  std::vector<ShownMessage> messages;
  std::vector<QString> errors;
  void Forget();

private:
  std::unique_ptr<TForm1> form_;
};

// The text the window writes for a number: `text` with its '.' replaced by the decimal
// separator this run of the test expects from its locale.
QString Decimal(const char* text);

}  // namespace morvane
