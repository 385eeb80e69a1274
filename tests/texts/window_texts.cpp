// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, one a line, every text the window shows in either of its languages: its start-up
// menus and controls, the captions and items each language switch writes (channel 1 to 4
// selected), the cursors' caption and a picture's description. extra_languages_test.py reads
// it from a build with test catalogues.
#include <iostream>
#include <string_view>

#include "model/instrument_state.h"
#include "model/ladders.h"
#include "panel/interface_texts.h"
#include "panel/picture_description.h"
#include "panel/window_layout.h"
#include "panel/window_menus.h"

namespace {

void Show(std::string_view where, std::string_view text) {
  std::cout << where << "\t" << text << "\n";
}

}  // namespace

int main() {
  using namespace morvane;
  for (const WindowMenuEntry& entry : kWindowMenus) Show(entry.name, entry.caption);
  for (const WindowControl& control : kWindowControls) {
    if (!control.caption.empty()) Show(control.name, control.caption);
    for (const std::string_view item : control.items) Show(control.name, item);
  }
  for (const Language language : {Language::fr, Language::en}) {
    const InterfaceTexts texts = InterfaceTextsOf(language);
    const std::string_view code = About(language).code;
    for (int channel = 1; channel <= 4; ++channel) {
      for (const Control control : kCaptionedControls)
        Show(code, *LanguageCaption(texts, control, channel));
    }
    for (const std::string_view item : texts.ChannelItems) Show(code, item);
    for (const std::string_view item : texts.FormeItems) Show(code, item);
    Show(code, Text(Message::window_curseurs1, language));
    ResetInstrumentState();
    FillBasedetempsValues();
    FillBasedetempsLabels();
    FillGainValues();
    FillGainLabels();
    Show(code, PictureDescription(language));
  }
}
