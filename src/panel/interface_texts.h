// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "panel/controls.h"

// The captions and items that change with the interface language, one table per language.
// Everything else the window shows is the same in both.

namespace morvane {

struct InterfaceTexts {
  // Menu captions, in the order the language switch writes them.
  std::string_view Fichier1;
  std::string_view Enregistrersous1;
  std::string_view Jpeg1;
  std::string_view Quitter1;
  std::string_view Copier1;
  std::string_view ligne1;
  std::string_view Grille1;
  std::string_view On1;
  std::string_view Off1;
  std::string_view Language1;

  // Control captions, in the same order.
  std::string_view RadioGroupNumeroVoie;
  std::string_view GroupBoxOscillo;
  std::string_view GroupBoxBasedetemps;
  std::string_view RadioGroupForme;
  std::string_view GroupBoxFrequence;
  std::string_view GroupBoxVpp;
  std::string_view GroupPhase;
  std::string_view GroupBoxDutyCycle;
  std::string_view GroupBoxBruit;

  // Per-channel captions: the prefix, then the channel number and " )".
  std::string_view GroupBoxGainPrefix;
  std::string_view GroupBoxSignalPrefix;
  std::string_view GroupBoxDecalageVerticalPrefix;

  std::array<std::string_view, 4> ChannelItems;
  // In the order of the waveform codes.
  std::array<std::string_view, 5> FormeItems;
};

extern const InterfaceTexts kFrenchTexts;
extern const InterfaceTexts kEnglishTexts;

// The controls whose caption changes with the language, in the order the switch writes them;
// the three that name the selected channel last.
inline constexpr std::array<Control, 22> kCaptionedControls = {
    Control::Fichier1,
    Control::Enregistrersous1,
    Control::Jpeg1,
    Control::Quitter1,
    Control::Copier1,
    Control::ligne1,
    Control::Grille1,
    Control::On1,
    Control::Off1,
    Control::Language1,
    Control::RadioGroupNumeroVoie,
    Control::GroupBoxOscillo,
    Control::GroupBoxBasedetemps,
    Control::RadioGroupForme,
    Control::GroupBoxFrequence,
    Control::GroupBoxVpp,
    Control::GroupPhase,
    Control::GroupBoxDutyCycle,
    Control::GroupBoxBruit,
    Control::GroupBoxGain,
    Control::GroupBoxSignal,
    Control::GroupBoxDecalageVertical,
};
inline constexpr std::size_t kChannelCaptionCount = 3;

// The caption `texts` give `control` while channel `channel` is selected; nothing for a
// control whose caption is the same in both languages.
std::optional<std::string> LanguageCaption(const InterfaceTexts& texts, Control control,
                                           int channel);

}  // namespace morvane
