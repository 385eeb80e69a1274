// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's QR code of the practice link, by Debian's libqrencode: one byte a module,
// row by row, 1 dark and 0 light, without the quiet zone, which the page draws around it.

#include <emscripten.h>
#include <qrencode.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> modules;
int width = 0;

}  // namespace

extern "C" {

// Encodes `text` as bytes at the smallest version that holds it, with the medium error
// correction, which a projected code scanned from afar needs; returns the modules a side, 0 for
// a text too long.
EMSCRIPTEN_KEEPALIVE int morvane_teacher_qr(const char* text) {
  modules.clear();
  width = 0;
  QRcode* code = QRcode_encodeString8bit(text, 0, QR_ECLEVEL_M);
  if (code == nullptr) return 0;
  width = code->width;
  modules.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(width));
  for (std::size_t i = 0; i < modules.size(); ++i) modules[i] = code->data[i] & 1;
  QRcode_free(code);
  return width;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* morvane_teacher_qr_modules() { return modules.data(); }

}  // extern "C"
