// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's picture for a test: the PNG that morvane-render writes for the same settings, the
// same scale and the same marks, from the window's page's link or morvane-render's option words.

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_error.h"
#include "export/png_writer.h"
#include "export/scaled_picture.h"
#include "settings/render_oscillogram.h"
#include "settings/settings_link.h"
#include "settings/settings_words.h"
#include "settings/usage_error.h"

namespace {

// As the module's other messages: the program's under an English locale.
constexpr morvane::Language kSaid = morvane::Language::en;

std::vector<std::uint8_t> picture;
std::string words;
std::string message;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

bool MakePicture(std::string_view text, int scale, bool marks) {
  if (scale < morvane::kMinPictureScale || scale > morvane::kMaxPictureScale) {
    message = morvane::Say(
        morvane::Message::usage_expected_whole_number_range, kSaid,
        {morvane::AsWritten("--scale", std::to_string(scale)),
         std::to_string(morvane::kMinPictureScale), std::to_string(morvane::kMaxPictureScale)});
    return false;
  }
  const morvane::SettingsReading reading = morvane::ReadPictureText(text, kSaid);
  if (!reading.errors.empty()) {
    message = Joined(reading.errors);
    return false;
  }
  try {
    const morvane::Canvas canvas =
        morvane::RenderOscillogram(reading.settings, marks ? morvane::TraceMarks::PatternsAndNumbers
                                                           : morvane::TraceMarks::ColourOnly);
    picture = morvane::PngBytes(morvane::ScaledPicture(canvas, scale));
  } catch (const morvane::DrawingFault& fault) {
    message = morvane::CannotBeDrawnMessage(fault, kSaid);
    return false;
  } catch (const morvane::ExportError& error) {
    message = error.what();
    return false;
  }
  for (const std::string& word : morvane::SettingsArguments(reading.settings))
    words += (words.empty() ? "" : " ") + word;
  return true;
}

}  // namespace

extern "C" {

// Draws the picture for `text` (a link, its query, or morvane-render's option words) at `scale`,
// with the black-and-white marks where `marks` is 1. Returns 1 when drawn: its PNG's bytes and
// its settings as option words hold until the next call; 0 with morvane_teacher_picture_message()
// saying why.
EMSCRIPTEN_KEEPALIVE int morvane_teacher_picture(const char* text, int scale, int marks) {
  picture.clear();
  words.clear();
  message.clear();
  return MakePicture(text, scale, marks == 1) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* morvane_teacher_picture_bytes() { return picture.data(); }

EMSCRIPTEN_KEEPALIVE int morvane_teacher_picture_size() { return static_cast<int>(picture.size()); }

// The settings drawn, as morvane-render's option words in one text.
EMSCRIPTEN_KEEPALIVE const char* morvane_teacher_picture_words() { return words.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* morvane_teacher_picture_message() { return message.c_str(); }

}  // extern "C"
