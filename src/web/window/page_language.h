// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "texts/language.h"

// The language of what the page adds to the window: its links, its dialogs, its messages, the
// cursors, the further views and the measurements. The window itself speaks French and English
// by its Language menu, as the desktop's does; the additions speak any row of the table.

namespace morvane {

// The first of the browser's languages, best first and joined by commas as navigator.languages
// gives them ("de-CH,de,en-US"), that the table has, with its country or without; or nothing.
std::optional<Language> PreferredLanguage(std::string_view browser_languages);

class PageLanguage {
public:
  // The link's language word where it has one, else the browser's preferred language; with
  // neither, the window's.
  PageLanguage(std::optional<Language> linked, std::optional<Language> preferred);

  // The additions' language while it is not the window's; nothing while they follow it.
  std::optional<Language> Own() const { return own_; }

  // The window's Language menu was used: from then on the additions follow the window, but for
  // a language the link named that the window does not speak.
  void WindowSwitched();

  // The language the page's link names: the one the link named and kept, else the window's.
  Language InLink(Language window) const { return held_.value_or(window); }

private:
  std::optional<Language> own_;
  std::optional<Language> held_;
};

}  // namespace morvane
