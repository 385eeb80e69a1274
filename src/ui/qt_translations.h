// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/language.h"

// Qt's own texts (the save dialog's buttons, columns and questions, the line edits' context
// menus) in the interface's language, from Debian's qt6-translations-l10n in Qt's translations
// folder. English is Qt's own.

namespace morvane {

// Loads the Qt catalogue of `language`'s row (qtbase_fr for French), or unloads Qt's texts for
// a language without one. False when the catalogue is not installed: Qt's texts then stay
// English.
bool FollowInterfaceLanguage(Language language);

}  // namespace morvane
