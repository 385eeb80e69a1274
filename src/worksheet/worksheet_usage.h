#pragma once

#include <string>

// What morvane-worksheet's --help and --version print.

namespace morvane {

std::string WorksheetHelpText();
std::string WorksheetVersionText();

}  // namespace morvane
