// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_look.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace morvane {

namespace {

// Supplies the window's fonts, group box style and text colours. The three fonts share one family
// and differ only in pixel size and weight.
QFont LiberationSans(int pixel_size, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont WindowFont() { return LiberationSans(11, false); }
QFont BoldWindowFont() { return LiberationSans(11, true); }
QFont ButtonFont() { return LiberationSans(16, true); }

// The top margin leaves room above the frame, and the negative offset lifts the title onto the
// line.
QString GroupBoxStyleSheet() {
  return QStringLiteral(
      "QGroupBox { border: 1px solid #A0A0A0; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: border; left: 3px; top: -7px; padding: 0 1px; }");
}

void SetFontColour(QWidget* widget, Colour colour) {
  // Starts from the widget's own palette so that its other colours are kept.
  QPalette palette = widget->palette();
  // Entry fields draw their text with the Text role and labels with WindowText, so setting both
  // serves either kind.
  palette.setColor(QPalette::Text, QColor::fromRgb(colour));
  palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
  widget->setPalette(palette);
}

}  // namespace morvane
