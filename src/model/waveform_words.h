// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The waveform selector's items as words, in English or in French, in any case and with or
// without accents: off/arrêt, dc/continu, sine/sinus, square/carré/rectangle, triangle.

namespace morvane {

// The waveform code (Forme) the word names; nothing for any other word.
std::optional<int> ReadWaveformWord(std::string_view word);

// The English word for a waveform code: "off", "dc", "sine", "square" or "triangle".
std::string_view WaveformWord(int forme);

}  // namespace morvane
