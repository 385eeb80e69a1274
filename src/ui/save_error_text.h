// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "export/export_error.h"

// Why a save failed, in French as the window's messages are, whatever the interface language:
// our own sentence for the usual causes, the file name quoted as data.

namespace morvane {

std::string SaveErrorText(const ExportError& error);

}  // namespace morvane
