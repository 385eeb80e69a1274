// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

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

}  // namespace morvane
