// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel/panel_view.h"
#include "render/canvas.h"
#include "texts/language.h"

// The page as the control panel sees it: every call goes to the page's `view` object
// (Module.view), which shows it in the page's elements. The message boxes, the save dialog and
// the save itself wait for the page's promises; the module suspends meanwhile (Asyncify).

namespace morvane {

class PageView : public PanelView {
public:
  // The picture ShowPicture shows, and describes in words in the page's language: the
  // panel's, which must outlive the view's use of it.
  void SetPicture(const Canvas& picture) { picture_ = &picture; }

  // The language of the page's additions while it is not the window's (page_language.h); the
  // page is told it, and the window's, whenever either changes.
  void SetOwnLanguage(std::optional<Language> language);
  // The browser's languages, best first, joined by commas.
  std::string BrowserLanguages();

  std::string Text(Control field) override;
  void SetText(Control control, std::string_view text) override;
  void SetFontColour(Control field, Colour colour) override;
  void SetChecked(Control item, bool checked) override;
  void SetItems(Control group, std::span<const std::string_view> items) override;
  void SetItemIndex(Control group, int index) override;
  void ShowPicture() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  char DecimalSeparator() override;
  std::optional<SaveDialogChoice> AskSaveFileName(const std::string& file_name,
                                                  std::span<const FileFilter> filters,
                                                  int filter_index) override;
  void SavePicture(PictureFormat format, const std::string& file_name) override;

private:
  void TellLanguages();
  Language PageLanguage() const { return own_language_.value_or(window_language_); }

  const Canvas* picture_ = nullptr;
  Language window_language_ = Language::fr;  // the check mark of Franais1
  std::optional<Language> own_language_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace morvane
