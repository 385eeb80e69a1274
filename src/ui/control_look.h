// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "render/colours.h"

class QWidget;

// Fonts and colours of the window. Sizes are in pixels, so the window looks the same at
// any screen resolution.

namespace morvane {

inline constexpr Colour kWindowBackground = 0xFFFFE1;  // the tooltip background

QFont WindowFont();
QFont BoldWindowFont();
QFont ButtonFont();

// Group boxes with the caption on the frame line, the classic way.
QString GroupBoxStyleSheet();

// The colour of the text a label or an entry field shows.
void SetFontColour(QWidget* widget, Colour colour);

}  // namespace morvane
