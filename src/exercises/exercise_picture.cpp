// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_picture.h"

#include "exercises/readings.h"
#include "settings/settings_words.h"

namespace morvane {

// XY mode draws one figure of the two channels.
TraceMarks ExerciseMarks(const Exercise& exercise) {
  return exercise.traces.size() > 1 && exercise.kind != ExerciseKind::EllipsePhase
             ? TraceMarks::PatternsAndNumbers
             : TraceMarks::ColourOnly;
}

std::vector<std::string> RedrawArguments(const Settings& settings, TraceMarks marks) {
  std::vector<std::string> arguments = SettingsArguments(settings);
  // The marks are an option of the drawing and not part of the settings, so SettingsArguments
  // cannot supply them and they are added after its words.
  if (marks == TraceMarks::PatternsAndNumbers) arguments.emplace_back("--marks");
  return arguments;
}

std::string PictureDescription(const Exercise& exercise, Language language) {
  // Tested before the number of traces: an ellipse is made of two traces but shows one figure, and
  // would otherwise be described as two traces.
  if (exercise.kind == ExerciseKind::EllipsePhase)
    return std::string(Text(Message::picture_xy_figure, language));
  return std::string(
      Text(exercise.traces.size() > 1 ? Message::picture_two_traces : Message::picture_one_trace,
           language));
}

// Traces are stored from channel 1, hence i + 1 in the text. The time base is shared by the
// traces, so it gets a single line, after theirs.
std::vector<std::string> LegendLines(const Exercise& exercise, Language language) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < exercise.traces.size(); ++i) {
    lines.push_back(Say(Message::sheet_channel_legend, language,
                        {std::to_string(i + 1), GainLabel(exercise.traces[i])}));
  }
  lines.push_back(Say(Message::sheet_time_base_legend, language, {TimeBaseLabel(exercise)}));
  return lines;
}

}  // namespace morvane
