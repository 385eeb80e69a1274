// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

#include "render/canvas.h"
#include "render/sweep_samples.h"
#include "settings/settings.h"
#include "texts/language.h"

// Draws one oscillogram exactly as the window would show it for the same settings and the same
// noise seed.

namespace morvane {

// The redraw failed (an arithmetic fault with extreme values); the text is the window's message.
class DrawingFault : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// What the programs and the page tell the user of it.
std::string CannotBeDrawnMessage(const DrawingFault& fault, Language language = Language::en);

// How the traces are told apart: by colour alone, as in the window; or also by a pattern of
// their own and their numbers written beside them, for copies in black and white.
enum class TraceMarks { ColourOnly, PatternsAndNumbers };

// `settings` must have passed SettingsErrors. Sets the whole instrument state and the noise
// clock; throws DrawingFault where the window would report "Valeur non valide !".
Canvas RenderOscillogram(const Settings& settings, TraceMarks marks = TraceMarks::ColourOnly);

// The samples the last RenderOscillogram drew its traces from: the same doubles, same noise.
SweepSamples DrawnSamples();

}  // namespace morvane
