// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

// The user events of the soak: what a user can do to the window, drawn at random from a seed
// before anything runs, so that any list of them can be replayed on a fresh window.

namespace morvane {

struct SoakEvent {
  enum class Kind {
    Retype,  // select the field's whole text and type `text` over it
    Append,  // type `text` at the end of the field's text
    Enter,   // press Enter in the field
    Button,  // click the button `target`
    Choose,  // click item `index` of the radio group `target`
    Item,    // choose the menu item `target`
    Save,    // choose the save item `target`; the dialog gives `answer`
  };
  // How the user leaves the save dialog.
  enum class Answer { Cancel, Accept, AcceptMissingFolder };

  Kind kind = Kind::Enter;
  const char* target = "";
  int index = 0;
  QString text;
  Answer answer = Answer::Cancel;
  // The name confirmed in the dialog, inside the soak's folder; the filter entry selected.
  QString file_name;
  int filter_index = 0;
};

// One readable line, enough to replay the event by hand.
QString Describe(const SoakEvent& event);

// `count` events drawn from `seed`. Numbers are written mostly with `separator`, the one the
// window reads, and sometimes with the other one.
std::vector<SoakEvent> RandomEvents(std::uint64_t seed, int count, QChar separator);

}  // namespace morvane
