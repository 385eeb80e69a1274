// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form_harness.h"
#include "panel/interface_texts.h"

class QAction;
class QGroupBox;
class QLineEdit;

// What must hold between any two user events, in the instrument state and in the window that
// shows it: ladder values at their indexes, the selected channel's values valid and equal to
// their last-valid copies, the selectors naming the selected channel and its waveform, one
// check mark per menu group naming the setting, and every caption in the checked language.

namespace morvane {

class RadioGroup;

struct BrokenInvariant {
  QString name;
  QString detail;
};

// Whether the redraw may show this message: one of the five range messages or the recovery's.
bool IsRedrawMessage(const ShownMessage& message);

class SoakInvariants {
public:
  // Finds the controls once; the window must outlive this.
  explicit SoakInvariants(const FormHarness& harness);

  // The first broken invariant, if any. `fields_just_read`: a redraw that passed its
  // validation was the last thing to read the entry fields, so each field's text must denote
  // the value the state holds.
  std::optional<BrokenInvariant> Check(bool fields_just_read) const;

private:
  std::optional<BrokenInvariant> CheckLadders() const;
  std::optional<BrokenInvariant> CheckSelectors() const;
  std::optional<BrokenInvariant> CheckSelectedChannel(bool fields_just_read) const;
  std::optional<BrokenInvariant> CheckMenuMarks() const;
  std::optional<BrokenInvariant> CheckLanguage() const;

  std::vector<QLineEdit*> entry_edits_;  // in the order the redraw reads them
  QLineEdit* edit_basedetemps_ = nullptr;
  QLineEdit* edit_gain_ = nullptr;
  const RadioGroup* channels_ = nullptr;
  const RadioGroup* formes_ = nullptr;
  // GroupBoxGain, GroupBoxSignal, GroupBoxDecalageVertical
  std::array<const QGroupBox*, 3> channel_boxes_ = {};
  std::vector<QAction*> grid_items_;  // Grille 1, 2, 3
  std::vector<QAction*> size_items_;  // lines 1..3 pixels, then dots 1..3 pixels
  QAction* french_ = nullptr;
  QAction* english_ = nullptr;
  // Every caption that changes with the language, with its text in the tables.
  std::vector<std::pair<const QObject*, std::string_view InterfaceTexts::*>> captions_;
};

}  // namespace morvane
