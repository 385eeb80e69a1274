// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_press_filter.h"

#include <QKeyEvent>

#include <utility>

namespace morvane {

KeyPressFilter::KeyPressFilter(std::function<void(QChar)> handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

// Keys that type nothing (arrows, shift...) carry no text and are not reported.
bool KeyPressFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!text.isEmpty()) handler_(text.front());
  }
  return false;
}

}  // namespace morvane
