// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/same_set_options.h"

#include "exercises/class_levels.h"

namespace morvane {

std::string SameSetOptions(const WorksheetRequest& request) {
  std::string options = std::to_string(request.seed);
  if (request.level) options += " --level " + std::string(LevelName(*request.level));
  if (request.tolerance.ticks != ReadingTolerance{}.ticks)
    options += " --tolerance " + request.tolerance.ticks.Text('.');
  return options;
}

}  // namespace morvane
