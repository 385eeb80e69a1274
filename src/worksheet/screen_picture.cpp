// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/screen_picture.h"

#include "export/png_writer.h"
#include "export/scaled_picture.h"
#include "settings/render_oscillogram.h"

namespace morvane {

// Draws the oscillogram from the exercise's settings and marks, enlarges it by kScreenScale and
// encodes the result, all in memory.
std::vector<std::uint8_t> ScreenPng(const SetExercise& exercise) {
  return PngBytes(
      ScaledPicture(RenderOscillogram(exercise.settings, exercise.marks), kScreenScale));
}

}  // namespace morvane
