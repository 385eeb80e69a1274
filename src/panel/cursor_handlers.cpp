// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instrument_state.h"
#include "panel/control_panel.h"
#include "texts/texts.h"

namespace morvane {

// Connects the panel to its measuring cursors: toggling them, naming their menu item, colouring
// them and reading them against the selected channel.
void ControlPanel::Curseurs1Click() { cursors_.SetShown(!cursors_.Shown()); }

std::string_view ControlPanel::CursorsCaption() const {
  return Text(Message::window_curseurs1, ToolsLanguage());
}

Colour ControlPanel::ColourOfCursor(CursorId id) const { return CursorColour(id, NumeroVoie); }

std::vector<ReadoutLine> ControlPanel::CursorReadout() {
  // The qualified name reaches the free function; unqualified, the member of the same name would
  // hide it.
  return morvane::CursorReadout(ReadCursors(cursors_), ChannelName(NumeroVoie, ToolsLanguage()),
                                view_.DecimalSeparator());
}

}  // namespace morvane
