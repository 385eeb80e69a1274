// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/entry_fields.h"
#include "model/instrument_state.h"
#include "model/number_text.h"
#include "render/canvas.h"
#include "render/refresh.h"

// The window as the redraw sees it, recording what the redraw does to it.

namespace morvane {

using EntryTexts = std::array<std::string, kEntryFieldCount>;

// The selected channel's fields as the window fills them from the state.
inline EntryTexts SelectedChannelTexts() {
  EntryTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = NumberToText((*kEntryFields[i].variable)[NumeroVoie], '.');
  }
  return texts;
}

class FakeHost : public RefreshHost {
public:
  struct Message {
    std::string text;
    std::string caption;
    Canvas picture;  // what the picture showed while the message was open
  };

  // `picture` is the canvas the redraw draws on, captured at every message; `texts` are in
  // field order: Frequence, Vpp, Offset, DutyCycle, NiveauBruit, DecalageVertical, Phase.
  FakeHost(const Canvas& picture, EntryTexts entry_texts)
      : texts(std::move(entry_texts)), picture_(picture) {}

  std::string EntryText(EntryField field) override { return Text(field); }

  void SetEntryText(EntryField field, const std::string& text) override {
    written.push_back(field);
    Text(field) = text;
  }

  void ShowMessage(const std::string& text, const std::string& caption) override {
    messages.push_back({text, caption, picture_});
  }

  char DecimalSeparator() override { return separator; }

  std::string& Text(EntryField field) { return texts[static_cast<std::size_t>(field)]; }

  EntryTexts texts;
  std::vector<EntryField> written;  // every SetEntryText, in order
  std::vector<Message> messages;
  char separator = '.';

private:
  const Canvas& picture_;
};

}  // namespace morvane
