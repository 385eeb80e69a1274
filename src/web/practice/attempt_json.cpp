// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/practice/attempt_json.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "exercises/attempt_score.h"

namespace morvane {

namespace {

// A number the platform wrote, or none for none or anything else: the attempt is then only
// completed, as where the teacher set no mastery score.
std::optional<double> MasteryScore(std::string_view text) {
  const std::string written(text);
  if (written.empty()) return std::nullopt;
  char* end = nullptr;
  const double score = std::strtod(written.c_str(), &end);
  if (end != written.c_str() + written.size() || !std::isfinite(score)) return std::nullopt;
  return score;
}

}  // namespace

std::string AttemptJson(std::string_view outcomes, std::string_view mastery) {
  std::vector<ExerciseOutcome> read;
  for (const char letter : outcomes)
    read.push_back(OutcomeLettered(letter).value_or(ExerciseOutcome::Unanswered));
  const AttemptScore score = ScoreAttempt(read, MasteryScore(mastery));
  return "{\"raw\":" + std::to_string(score.raw) +
         ",\"min\":" + std::to_string(AttemptScore::kMin) +
         ",\"max\":" + std::to_string(AttemptScore::kMax) + ",\"status\":\"" +
         std::string(StatusWord(score.status)) + "\"}";
}

}  // namespace morvane
