// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "panel/controls.h"
#include "texts/texts.h"

// The captions and items that change with the interface language, from the language's
// catalogue. Everything else the window shows is the same in both of its languages.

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

constexpr InterfaceTexts InterfaceTextsOf(Language language) {
  const auto text = [language](Message message) { return Text(message, language); };
  return {
      .Fichier1 = text(Message::window_fichier1),
      .Enregistrersous1 = text(Message::window_enregistrersous1),
      .Jpeg1 = text(Message::window_jpeg1),
      .Quitter1 = text(Message::window_quitter1),
      .Copier1 = text(Message::window_copier1),
      .ligne1 = text(Message::window_ligne1),
      .Grille1 = text(Message::window_grille1),
      .On1 = text(Message::window_on1),
      .Off1 = text(Message::window_off1),
      .Language1 = text(Message::window_language1),
      .RadioGroupNumeroVoie = text(Message::window_radiogroupnumerovoie),
      .GroupBoxOscillo = text(Message::window_groupboxoscillo),
      .GroupBoxBasedetemps = text(Message::window_groupboxbasedetemps),
      .RadioGroupForme = text(Message::window_radiogroupforme),
      .GroupBoxFrequence = text(Message::window_groupboxfrequence),
      .GroupBoxVpp = text(Message::window_groupboxvpp),
      .GroupPhase = text(Message::window_groupphase),
      .GroupBoxDutyCycle = text(Message::window_groupboxdutycycle),
      .GroupBoxBruit = text(Message::window_groupboxbruit),
      .GroupBoxGainPrefix = text(Message::window_groupboxgain_prefix),
      .GroupBoxSignalPrefix = text(Message::window_groupboxsignal_prefix),
      .GroupBoxDecalageVerticalPrefix = text(Message::window_groupboxdecalagevertical_prefix),
      .ChannelItems = {text(Message::channel_1), text(Message::channel_2), text(Message::channel_3),
                       text(Message::channel_4)},
      .FormeItems = {text(Message::waveform_off), text(Message::waveform_dc),
                     text(Message::waveform_sine), text(Message::waveform_square),
                     text(Message::waveform_triangle)},
  };
}

// The window's two languages: the check mark of Franais1 chooses between them.
inline constexpr InterfaceTexts kFrenchTexts = InterfaceTextsOf(Language::fr);
inline constexpr InterfaceTexts kEnglishTexts = InterfaceTextsOf(Language::en);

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
