// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "panel/control_panel.h"

// Which handler each button, menu item and entry field calls, by the control's name: the window
// binds its widgets from these tables, the page its elements. Quitter1 and Copier1 are the
// front ends' own: leaving and the clipboard are theirs.

namespace morvane {

template <typename Handler>
struct ControlBinding {
  std::string_view name;
  Handler handler;
};

using ClickHandler = void (ControlPanel::*)();
using KeyPressHandler = void (ControlPanel::*)(char32_t);

inline constexpr std::array<ControlBinding<ClickHandler>, 19> kClickBindings = {{
    {"ButtonBasedetempsPlus", &ControlPanel::ButtonBasedetempsPlusClick},
    {"ButtonBasedetempsMoins", &ControlPanel::ButtonBasedetempsMoinsClick},
    {"ButtonGainPlus", &ControlPanel::ButtonGainPlusClick},
    {"ButtonGainMoins", &ControlPanel::ButtonGainMoinsClick},
    {"ButtonPositionPlus", &ControlPanel::ButtonPositionPlusClick},
    {"ButtonPositionMoins", &ControlPanel::ButtonPositionMoinsClick},
    {"N1pixel1", &ControlPanel::N1pixel1Click},
    {"N2pixels1", &ControlPanel::N2pixels1Click},
    {"N3pixels1", &ControlPanel::N3pixels1Click},
    {"N1pixel2", &ControlPanel::N1pixel2Click},
    {"N2pixels2", &ControlPanel::N2pixels2Click},
    {"N3pixels2", &ControlPanel::N3pixels2Click},
    {"On1", &ControlPanel::On1Click},
    {"Off1", &ControlPanel::Off1Click},
    {"Off2", &ControlPanel::Off2Click},
    {"Franais1", &ControlPanel::Franais1Click},
    {"English1", &ControlPanel::English1Click},
    {"Enregistrersous1", &ControlPanel::Enregistrersous1Click},
    {"Jpeg1", &ControlPanel::Jpeg1Click},
}};

inline constexpr std::array<ControlBinding<KeyPressHandler>, 7> kKeyPressBindings = {{
    {"EditFrequence", &ControlPanel::EditFrequenceKeyPress},
    {"EditVpp", &ControlPanel::EditVppKeyPress},
    {"EditOffset", &ControlPanel::EditOffsetKeyPress},
    {"EditDutyCycle", &ControlPanel::EditDutyCycleKeyPress},
    {"EditNiveauBruit", &ControlPanel::EditNiveauBruitKeyPress},
    {"EditPhase", &ControlPanel::EditPhaseKeyPress},
    {"EditDecalageVertical", &ControlPanel::EditDecalageVerticalKeyPress},
}};

}  // namespace morvane
