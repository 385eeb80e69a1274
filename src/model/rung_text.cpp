// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/rung_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "model/ladders.h"
#include "model/quantity_text.h"

namespace morvane {

namespace {

// Translates between command-line text and indexes into the time base or sensitivity ladder.
// Reading picks the ladder's view, then takes either the "#" index path or the quantity path,
// where a value must equal a rung; otherwise the reading carries neighbouring rungs to suggest.
// The views are spans over shared arrays, which ViewOf fills before handing them out.
struct LadderView {
  std::span<const double> values;
  std::span<const std::string_view> labels;
  Unit unit;
};

LadderView ViewOf(Ladder ladder) {
  if (ladder == Ladder::Sensitivity) {
    FillGainValues();
    FillGainLabels();
    return {ValeursGain, LibellesGain, Unit::Volt};
  }
  FillBasedetempsValues();
  FillBasedetempsLabels();
  return {ValeursBasedetemps, LibellesBasedetemps, Unit::Second};
}

int Count(const LadderView& view) { return static_cast<int>(view.values.size()); }

// The rung nearest to `value` on the ladder's 1-2-5 scale, that is by ratio.
int NearestRung(const LadderView& view, double value) {
  // Zero, negatives and NaN have no usable logarithm, so they map to rung 0.
  if (!(value > 0)) return 0;
  int nearest = 0;
  for (int i = 1; i < Count(view); ++i) {
    const auto distance = [&](int rung) {
      return std::fabs(std::log(value / view.values[static_cast<std::size_t>(rung)]));
    };
    // With rungs 2 and 5, 3.3 goes to 5: 5/3.3 is about 1.52, 3.3/2 is 1.65. A tie keeps the lower
    // index.
    if (distance(i) < distance(nearest)) nearest = i;
  }
  return nearest;
}

// The rung and its neighbours.
std::vector<int> AroundRung(const LadderView& view, int rung) {
  std::vector<int> around;
  for (int i = std::max(0, rung - 1); i <= std::min(Count(view) - 1, rung + 1); ++i) {
    around.push_back(i);
  }
  return around;
}

// The rungs on either side of a value that is none; the last two or first two beyond the ends.
std::vector<int> BetweenRungs(const LadderView& view, double value) {
  int above = 0;
  while (above < Count(view) && view.values[static_cast<std::size_t>(above)] < value) ++above;
  // Needs at least two rungs, or the clamp's bounds would cross.
  above = std::clamp(above, 1, Count(view) - 1);
  return {above - 1, above};
}

RungReading ReadIndex(const LadderView& view, std::string_view digits) {
  int index = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, index);
  // "18x" stops early and is no rung; an overflowing number consumes all its digits and falls
  // through to NoSuchIndex, as does "-1".
  if (digits.empty() || error == std::errc::invalid_argument || stop != end) {
    return {RungStatus::NotARung};
  }
  if (error != std::errc{} || index < 0 || index >= Count(view)) return {RungStatus::NoSuchIndex};
  return {RungStatus::Read, index};
}

}  // namespace

RungReading ReadRung(std::string_view text, Ladder ladder) {
  const LadderView view = ViewOf(ladder);
  if (text.starts_with('#')) return ReadIndex(view, text.substr(1));
  if (text.ends_with("/div")) text.remove_suffix(4);
  const QuantityReading quantity = ReadQuantity(text, view.unit);
  if (quantity.status == QuantityStatus::NotANumber || quantity.status == QuantityStatus::TooLarge)
    return {RungStatus::NotARung};
  if (quantity.status == QuantityStatus::WrongUnit) return {RungStatus::WrongUnit};
  if (!quantity.has_unit) {
    const int nearest = NearestRung(view, quantity.value);
    return {RungStatus::BareNumber, nearest, AroundRung(view, nearest)};
  }
  for (int i = 0; i < Count(view); ++i) {
    // Exact equality can match because ReadQuantity puts the prefix into the exponent before
    // converting: "500mV" becomes "500E-3", the same double as 0.5.
    if (view.values[static_cast<std::size_t>(i)] == quantity.value) return {RungStatus::Read, i};
  }
  return {RungStatus::BetweenRungs, -1, BetweenRungs(view, quantity.value)};
}

// `index` is not checked here: it must lie between 0 and RungCount(ladder) - 1.
std::string RungText(Ladder ladder, int index) {
  std::string text;
  for (const char c : ViewOf(ladder).labels[static_cast<std::size_t>(index)]) {
    if (c != ' ') text += c;
  }
  return text;
}

int RungCount(Ladder ladder) { return Count(ViewOf(ladder)); }

}  // namespace morvane
