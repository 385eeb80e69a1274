// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts (the save dialog's buttons, columns and questions, the line edits' context
// menus) in the interface's language, from Debian's qt6-translations-l10n in Qt's translations
// folder. English is Qt's own.

namespace morvane {

// Loads Qt's French texts, or unloads them for English. False when French was asked for and
// Qt's translations are not installed: Qt's texts then stay English.
bool FollowInterfaceLanguage(bool french);

}  // namespace morvane
