#pragma once

// The ranges an entered value must lie in; offset and position accept any number.
// Every bound is inclusive but the frequency's.

namespace morvane {

constexpr bool IsValidFrequence(double v) { return v > 0; }
constexpr bool IsValidVpp(double v) { return v >= 0; }
constexpr bool IsValidDutyCycle(double v) { return v >= 0 && v <= 100; }
constexpr bool IsValidNiveauBruit(double v) { return v >= 0; }
constexpr bool IsValidPhase(double v) { return v >= -360 && v <= 360; }

}  // namespace morvane
