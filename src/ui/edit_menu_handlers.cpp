// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

// The Edition menu.

namespace morvane {

// Puts the picture as last drawn on the clipboard, replacing what it held.
void TForm1::Copier1Click() {
  // Each pixel is 0xFFRRGGBB, which is what RGB32 holds; the copy outlives the canvas.
  const QImage picture(reinterpret_cast<const uchar*>(panel_.Picture().Pixels()), Canvas::kWidth,
                       Canvas::kHeight, Canvas::kWidth * 4, QImage::Format_RGB32);
  QGuiApplication::clipboard()->setImage(picture.copy());
}

}  // namespace morvane
