// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "panel/cursors.h"
#include "render/canvas.h"

// The measuring cursors over the picture a page shows, which the cursors' exports
// (cursor_exports.cpp) act on for every page of the module: the window's page shows the panel's
// from its start, the practice page its own where a teacher's link asks for them.

namespace morvane {

struct CursorsOnShow {
  Cursors* cursors;                        // what the pointer and the arrow keys move
  std::function<void()> click;             // the picture menu's item: shows or hides them
  std::function<const Canvas*()> picture;  // the one under them; none before the first
  std::function<std::string()> state;      // as CursorStateJson writes it (page_cursors.h)
};

// The cursors the exports act on from now on.
void ShowCursors(CursorsOnShow on_show);

}  // namespace morvane
