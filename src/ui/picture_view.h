// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "render/canvas.h"

// Shows the oscillogram: the canvas's own pixels, wrapped, never copied.

namespace morvane {

class PictureView : public QWidget {
public:
  PictureView(const Canvas& canvas, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const Canvas& canvas_;
};

}  // namespace morvane
