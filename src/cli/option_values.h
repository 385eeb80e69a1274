#pragma once

#include <ctime>
#include <optional>
#include <string_view>

// The values the command line's options take. Each gives nothing for a text it does not accept;
// the caller names the option in its message.

namespace morvane {

// A decimal number with a point as separator and an optional exponent, as the window's entry
// fields take it, optionally followed by one SI prefix: n u µ m k M G ("1.5k" is 1500).
std::optional<double> ParseQuantity(std::string_view text);

// A rung of the time-base ladder: its label, with or without the blank ("2 ms", "2ms", "5 us"
// for "5 µs"), or its index 0..33.
std::optional<int> ParseBasedetempsRung(std::string_view text);

// A rung of the sensitivity ladder: its label ("500 mV", "500mV", "10 uV") or its index 0..26.
std::optional<int> ParseGainRung(std::string_view text);

// A whole number of seconds since the epoch, as the clock gives it.
std::optional<std::time_t> ParseSeed(std::string_view text);

}  // namespace morvane
