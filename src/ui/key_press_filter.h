// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QObject>

#include <functional>

// Hands each character typed into a widget to a handler before the widget itself sees it;
// the character then goes on to the widget unchanged.

namespace morvane {

class KeyPressFilter : public QObject {
public:
  KeyPressFilter(std::function<void(QChar)> handler, QObject* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::function<void(QChar)> handler_;
};

}  // namespace morvane
