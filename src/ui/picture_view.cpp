// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_view.h"

#include <QImage>
#include <QPainter>

namespace morvane {

PictureView::PictureView(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  // Each pixel is 0xFFRRGGBB, which is what RGB32 holds.
  const QImage image(reinterpret_cast<const uchar*>(canvas_.Pixels()), Canvas::kWidth,
                     Canvas::kHeight, Canvas::kWidth * 4, QImage::Format_RGB32);
  QPainter(this).drawImage(0, 0, image);
}

}  // namespace morvane
