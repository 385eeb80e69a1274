// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QMoveEvent>
#include <QPalette>
#include <QScreen>

#include "ui/control_look.h"

// The window itself: caption, title-bar buttons, font, client area, size and place.

namespace morvane {

namespace {

constexpr QSize kOuterSize(731, 505);

}  // namespace

void TForm1::BuildWindow() {
  setWindowTitle(QStringLiteral("Morvane      " MORVANE_VERSION));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  resize(kOuterSize);
  CentreOnScreen();

  auto* client = new QWidget(this);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(kWindowBackground));
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  client->setStyleSheet(GroupBoxStyleSheet());
  setCentralWidget(client);
}

// The window manager adds its frame once the window is shown; the first move that reveals
// the frame is when the outer size can be made right.
void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (frame_fitted_ || frameGeometry() == geometry()) return;
  frame_fitted_ = true;
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  resize(kOuterSize.width() - (outer.width() - inner.width()),
         kOuterSize.height() - (outer.height() - inner.height()));
  CentreOnScreen();
}

// Places the outer frame, as far as it is known, in the middle of the screen.
void TForm1::CentreOnScreen() {
  QRect centred({}, kOuterSize);
  centred.moveCenter(screen()->availableGeometry().center());
  move(centred.topLeft());
}

}  // namespace morvane
