// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instrument_state.h"
#include "panel/control_panel.h"
#include "panel/interface_texts.h"

namespace morvane {

void ControlPanel::Curseurs1Click() { cursors_.SetShown(!cursors_.Shown()); }

std::string_view ControlPanel::CursorsCaption() const {
  return Text(Message::window_curseurs1, CurrentLanguage());
}

Colour ControlPanel::ColourOfCursor(CursorId id) const { return CursorColour(id, NumeroVoie); }

std::vector<ReadoutLine> ControlPanel::CursorReadout() {
  return morvane::CursorReadout(
      ReadCursors(cursors_), CurrentTexts().ChannelItems[static_cast<std::size_t>(NumeroVoie - 1)],
      view_.DecimalSeparator());
}

}  // namespace morvane
