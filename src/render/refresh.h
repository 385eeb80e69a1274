// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/entry_fields.h"

#include "render/canvas.h"

// The one redraw of the oscillogram, and what it needs of the window.

namespace morvane {

// The window as the redraw sees it; tests implement it with a recording fake.
class RefreshHost {
public:
  virtual ~RefreshHost() = default;
  virtual std::string EntryText(EntryField field) = 0;
  virtual void SetEntryText(EntryField field, const std::string& text) = 0;
  // A modal message with one OK button; returns when the user dismisses it.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  // The decimal separator of the user's locale, used both ways.
  virtual char DecimalSeparator() = 0;
};

void ClearScreen(Canvas& canvas);
void ClearTopBand(Canvas& canvas);
void ClearBottomBand(Canvas& canvas);
void ClearMarkerColumn(Canvas& canvas);

// Rebuilds the whole picture from the instrument state, after reading and validating the
// selected channel's seven entry fields. A text that is not a number or a value that cannot
// be drawn is reported once ("Erreur 06"); the selected channel then goes back to its
// last-valid values or, when those cannot be drawn either, every channel to the values last
// drawn in full, and failing those to its start-up values.
void RefreshScreen(Canvas& canvas, RefreshHost& host);

// Forgets the values of the last redraw that ran to the end, as when the program starts: a
// fault that the last-valid values meet again then goes back to the start-up values.
void ForgetLastDrawnValues();

}  // namespace morvane
