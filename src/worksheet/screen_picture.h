// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "worksheet/class_set.h"

// The pictures of a question bank, for screens: the same PNG, whatever the platform.

namespace morvane {

// Twice the screen's pixels: sharp on a laptop's or a phone's dense screen, some 10 kB each.
inline constexpr int kScreenScale = 2;

// The PNG file that the exercise's command writes, the set drawn at kScreenScale. Throws
// ExportError when the picture cannot be encoded.
std::vector<std::uint8_t> ScreenPng(const SetExercise& exercise);

}  // namespace morvane
