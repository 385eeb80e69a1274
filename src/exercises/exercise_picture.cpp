// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_picture.h"

#include "exercises/readings.h"
#include "settings/settings_words.h"

namespace morvane {

namespace {

constexpr Wording kOneTraceAlt{
    "Oscillogramme : la courbe de la voie 1 sur l'écran de 10 divisions sur 8.",
    "Oscillogram: the trace of channel 1 on a screen of 10 by 8 divisions."};
constexpr Wording kTwoTracesAlt{
    "Oscillogramme : les courbes des voies 1 et 2 sur l'écran de 10 divisions sur 8.",
    "Oscillogram: the traces of channels 1 and 2 on a screen of 10 by 8 divisions."};

}  // namespace

TraceMarks ExerciseMarks(const Exercise& exercise) {
  return exercise.traces.size() > 1 ? TraceMarks::PatternsAndNumbers : TraceMarks::ColourOnly;
}

std::vector<std::string> RedrawArguments(const Settings& settings, TraceMarks marks) {
  std::vector<std::string> arguments = SettingsArguments(settings);
  if (marks == TraceMarks::PatternsAndNumbers) arguments.emplace_back("--marks");
  return arguments;
}

std::string PictureDescription(const Exercise& exercise, Language language) {
  return std::string((exercise.traces.size() > 1 ? kTwoTracesAlt : kOneTraceAlt).In(language));
}

std::vector<std::string> LegendLines(const Exercise& exercise, Language language) {
  const std::string colon(kColon.In(language));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < exercise.traces.size(); ++i) {
    lines.push_back(std::string(kChannel.In(language)) + " " + std::to_string(i + 1) + colon +
                    std::string(GainLabel(exercise.traces[i])) + "/div");
  }
  lines.push_back(std::string(kTimeBase.In(language)) + colon +
                  std::string(TimeBaseLabel(exercise)) + "/div");
  return lines;
}

}  // namespace morvane
