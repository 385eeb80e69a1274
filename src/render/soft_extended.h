// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <utility>

// The x87 extended format in software, for processors whose long double is something else:
// a 64-bit significand with its integer bit explicit and a 15-bit exponent, every operation
// rounded to nearest even as the x87 rounds with its precision at 64 bits and its exceptions
// masked, subnormal results and overflow to infinity included. Values keep the x87's own
// bit layout, so that the two can be compared bit for bit (soft_extended_test.cpp).

namespace morvane {

namespace soft_extended_detail {

__extension__ using NativeWide = unsigned __int128;

// An unsigned 128-bit integer on two 64-bit words, with the steps the type takes: where the
// processor has no 64 x 64 -> 128 product (32-bit WebAssembly), the compiler's own 128-bit
// shifts, products and quotients are library calls, and these inline steps cost far less.
// Shift counts lie in 0..127, as for the native type.
class PairWide {
public:
  constexpr PairWide() = default;
  constexpr PairWide(std::uint64_t low) : low_(low) {}  // implicit, as for an integer
  constexpr PairWide(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  explicit constexpr operator std::uint64_t() const { return low_; }
  constexpr std::uint64_t High() const { return high_; }
  constexpr std::uint64_t Low() const { return low_; }

  friend constexpr PairWide operator<<(PairWide x, int n) {
    if (n >= 64) return {x.low_ << (n - 64), 0};
    // Two steps, so that n == 0 shifts by no more than 63.
    return {(x.high_ << n) | ((x.low_ >> 1) >> (63 - n)), x.low_ << n};
  }
  friend constexpr PairWide operator>>(PairWide x, int n) {
    if (n >= 64) return {0, x.high_ >> (n - 64)};
    return {x.high_ >> n, (x.low_ >> n) | ((x.high_ << 1) << (63 - n))};
  }
  friend constexpr PairWide operator+(PairWide a, PairWide b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_), low};
  }
  friend constexpr PairWide operator-(PairWide a, PairWide b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_), a.low_ - b.low_};
  }
  // The low 128 bits of the product, from 32-bit halves.
  friend constexpr PairWide operator*(PairWide a, PairWide b) {
    constexpr std::uint64_t kHalf = 0xFFFFFFFF;
    const std::uint64_t a0 = a.low_ & kHalf, a1 = a.low_ >> 32;
    const std::uint64_t b0 = b.low_ & kHalf, b1 = b.low_ >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kHalf) + (p10 & kHalf);
    const std::uint64_t high =
        p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32) + a.high_ * b.low_ + a.low_ * b.high_;
    return {high, (middle << 32) | (p00 & kHalf)};
  }
  friend constexpr PairWide operator|(PairWide a, PairWide b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  friend constexpr PairWide operator^(PairWide a, PairWide b) {
    return {a.high_ ^ b.high_, a.low_ ^ b.low_};
  }
  friend constexpr bool operator==(PairWide a, PairWide b) = default;
  friend constexpr bool operator<(PairWide a, PairWide b) {
    return a.high_ < b.high_ || (a.high_ == b.high_ && a.low_ < b.low_);
  }

private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

// numerator / divisor and its remainder, for a divisor whose top bit is set and a quotient
// below 2^64 (the numerator's high word below the divisor).
struct QuotientAndRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

constexpr QuotientAndRemainder DivideWide(NativeWide numerator, std::uint64_t divisor) {
  return {static_cast<std::uint64_t>(numerator / divisor),
          static_cast<std::uint64_t>(numerator % divisor)};
}

// Long division in 32-bit digits with 64-bit quotients of two digits by one, each estimate
// corrected by at most two (Knuth's algorithm D, as Hacker's Delight's divlu writes it).
constexpr QuotientAndRemainder DivideWide(PairWide numerator, std::uint64_t divisor) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t divisor_high = divisor >> 32;
  const std::uint64_t divisor_low = divisor & (kBase - 1);
  const std::uint64_t numerator_1 = numerator.Low() >> 32;
  const std::uint64_t numerator_0 = numerator.Low() & (kBase - 1);

  std::uint64_t q1 = numerator.High() / divisor_high;
  std::uint64_t rest = numerator.High() - q1 * divisor_high;
  while (q1 >= kBase || q1 * divisor_low > kBase * rest + numerator_1) {
    --q1;
    rest += divisor_high;
    if (rest >= kBase) break;
  }
  const std::uint64_t middle = numerator.High() * kBase + numerator_1 - q1 * divisor;

  std::uint64_t q0 = middle / divisor_high;
  rest = middle - q0 * divisor_high;
  while (q0 >= kBase || q0 * divisor_low > kBase * rest + numerator_0) {
    --q0;
    rest += divisor_high;
    if (rest >= kBase) break;
  }
  return {q1 * kBase + q0, middle * kBase + numerator_0 - q0 * divisor};
}

// Quotients by one divisor whose top bit is set through its reciprocal, for many numerators
// whose high word lies below it: two products and a check instead of a long division.
// The reciprocal is v = floor((2^128 - 1) / d) - 2^64, below 2^64 as d >= 2^63. For a
// numerator n = h 2^64 + l, the estimate e = h + floor(h v / 2^64) = floor(h (2^64 + v) / 2^64)
// never exceeds the quotient q: 2^64 + v <= (2^128 - 1) / d, so e <= h 2^64 / d <= n / d.
// It falls short by at most 4: 2^64 + v > (2^128 - 1) / d - 1 puts e above h 2^64 / d - 3,
// and l < 2^64 <= 2 d puts n / d below h 2^64 / d + 2. The remainder n - e d is therefore
// non-negative and below 5 d, within 128 bits, and the loop moves e up to the one quotient
// whose remainder lies below d: the very quotient and remainder of the long division.
template <typename Wide>
class WideReciprocal {
public:
  constexpr explicit WideReciprocal(std::uint64_t divisor)
      : divisor_(divisor),
        reciprocal_(
            DivideWide((Wide{~divisor} << 64) | Wide{~std::uint64_t{0}}, divisor).quotient) {}

  constexpr QuotientAndRemainder Divide(Wide numerator) const {
    const auto high = static_cast<std::uint64_t>(numerator >> 64);
    std::uint64_t quotient = high + static_cast<std::uint64_t>((Wide{high} * reciprocal_) >> 64);
    Wide remainder = numerator - Wide{quotient} * divisor_;
    while (!(remainder < Wide{divisor_})) {
      ++quotient;
      remainder = remainder - divisor_;
    }
    return {quotient, static_cast<std::uint64_t>(remainder)};
  }

private:
  std::uint64_t divisor_;
  std::uint64_t reciprocal_;
};

inline constexpr int kBias = 16383;
inline constexpr int kInfinityExponent = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// Significand and biased exponent of a finite non-zero value, its integer bit set: subnormals
// get an exponent below 1.
struct Normalised {
  int exponent;
  std::uint64_t significand;
};

// x / 2^shift rounded to nearest even, for shift 1..127.
constexpr std::uint64_t RoundShifted(std::uint64_t x, int shift) {
  if (shift > 64) return 0;
  if (shift == 64) return x > kIntegerBit ? 1 : 0;
  std::uint64_t quotient = x >> shift;
  const std::uint64_t rest = x & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (quotient & 1))) ++quotient;
  return quotient;
}

}  // namespace soft_extended_detail

// Wide is the 128-bit unsigned integer its steps use: the compiler's own or PairWide.
template <typename Wide>
class BasicSoftExtended {
  using SoftExtended = BasicSoftExtended;

public:
  constexpr BasicSoftExtended() = default;

  // Exact, as the x87 loads a double; a NaN keeps its payload and becomes quiet.
  constexpr BasicSoftExtended(double value) {  // implicit, as for long double
    using namespace soft_extended_detail;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
      const std::uint64_t payload = fraction == 0 ? 0 : kQuietBit | (fraction << 11);
      *this = FromBits(kIntegerBit | payload, Pack(negative, kInfinityExponent));
    } else if (exponent == 0) {
      if (fraction == 0) {
        *this = FromBits(0, Pack(negative, 0));
      } else {
        const int shift = std::countl_zero(fraction);
        *this = FromBits(fraction << shift, Pack(negative, kBias - 1074 + 63 - shift));
      }
    } else {
      *this = FromBits((fraction | (std::uint64_t{1} << 52)) << 11,
                       Pack(negative, exponent - 1023 + kBias));
    }
  }

  constexpr BasicSoftExtended(int value) {  // implicit, as for long double
    using namespace soft_extended_detail;
    if (value == 0) return;
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    *this = FromBits(magnitude << shift, Pack(negative, kBias + 63 - shift));
  }

  // The x87's 80-bit layout: the significand, then the sign and the biased exponent.
  static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t sign_exponent) {
    SoftExtended x;
    x.significand_ = significand;
    x.sign_exponent_ = sign_exponent;
    return x;
  }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr std::uint16_t SignExponent() const { return sign_exponent_; }

  friend constexpr SoftExtended operator-(SoftExtended x) {
    return FromBits(x.significand_, static_cast<std::uint16_t>(x.sign_exponent_ ^ 0x8000));
  }
  friend constexpr SoftExtended Abs(SoftExtended x) {
    return FromBits(x.significand_, static_cast<std::uint16_t>(x.sign_exponent_ & 0x7FFF));
  }

  // Inline, their usual case and all: a call passes both operands and the result through
  // memory, which in WebAssembly costs as much as the step itself.
  [[gnu::always_inline]] friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return QuickAdd(a, b);
  }
  [[gnu::always_inline]] friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return QuickAdd(a, -b);
  }
  [[gnu::always_inline]] friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    return QuickMultiply(a, b);
  }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    return Divide(a, b, [](Wide numerator, std::uint64_t divisor) {
      return soft_extended_detail::DivideWide(numerator, divisor);
    });
  }

  // A divisor taken once for many quotients, as a trace divides every sample by its scale:
  // the quotients of operator/, each through the divisor's reciprocal.
  class Divisor {
  public:
    constexpr explicit Divisor(SoftExtended value)
        : value_(value),
          reciprocal_(value.significand_ == 0 ? soft_extended_detail::kIntegerBit
                                              : value.Normalise().significand) {}

    friend constexpr SoftExtended operator/(SoftExtended a, const Divisor& b) {
      return b.Quotient(a);
    }

  private:
    // Normal operands, the redraw's usual case, go straight to the division of their
    // significands; everything else takes Divide's checks first.
    constexpr SoftExtended Quotient(SoftExtended a) const {
      const auto divide = [this](Wide numerator, std::uint64_t) {
        return reciprocal_.Divide(numerator);
      };
      if (a.IsNormal() && value_.IsNormal()) {
        return DivideNormal(a.Negative() != value_.Negative(), a.Exponent(), a.significand_,
                            value_.Exponent(), value_.significand_, divide);
      }
      return Divide(a, value_, divide);
    }

    SoftExtended value_;
    soft_extended_detail::WideReciprocal<Wide> reciprocal_;
  };

  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative()) {
      return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    const Wide ka = a.MagnitudeKey();
    const Wide kb = b.MagnitudeKey();
    if (ka == kb) return std::partial_ordering::equivalent;
    return (ka < kb) != a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

  // The nearest double, as the x87 stores one: overflow gives an infinity, tiny values the
  // nearest subnormal.
  friend constexpr double RoundToDouble(SoftExtended x) {
    using namespace soft_extended_detail;
    // Within the normal doubles the integer bit is the implicit one: a rounding carry out of
    // the fraction moves the exponent up, to infinity past the largest double.
    const int biased_exponent = x.Exponent() - kBias + 1023;
    if (biased_exponent >= 1 && biased_exponent < 0x7FF) {
      std::uint64_t fraction = x.significand_ >> 11;
      const std::uint64_t rest = x.significand_ & 0x7FF;
      fraction += static_cast<std::uint64_t>(rest > 0x400) |
                  (static_cast<std::uint64_t>(rest == 0x400) & fraction);
      const std::uint64_t sign = static_cast<std::uint64_t>(x.sign_exponent_ & 0x8000) << 48;
      return std::bit_cast<double>(
          sign | ((static_cast<std::uint64_t>(biased_exponent - 1) << 52) + fraction));
    }
    return RoundToDoubleInGeneral(x);
  }

private:
  [[gnu::noinline]] static constexpr double RoundToDoubleInGeneral(SoftExtended x) {
    using namespace soft_extended_detail;
    const std::uint64_t sign = x.Negative() ? std::uint64_t{1} << 63 : 0;
    if (x.Exponent() == kInfinityExponent) {
      const std::uint64_t payload = (x.significand_ & ~kIntegerBit) >> 11;
      return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) |
                                   (payload == 0 ? 0 : payload | (std::uint64_t{1} << 51)));
    }
    if (x.significand_ == 0) return std::bit_cast<double>(sign);
    const auto [exponent, significand] = x.Normalise();
    int biased = exponent - kBias + 1023;
    if (biased >= 0x7FF) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    if (biased < 1) {
      // Subnormal: the rounded fraction may reach 2^52, which is the smallest normal's pattern.
      return std::bit_cast<double>(sign | RoundShifted(significand, 11 + 1 - biased));
    }
    std::uint64_t fraction = RoundShifted(significand, 11);
    if (fraction >> 53) {
      fraction >>= 1;
      ++biased;
      if (biased == 0x7FF) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    }
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                                 (fraction & ((std::uint64_t{1} << 52) - 1)));
  }

  static constexpr std::uint16_t Pack(bool negative, int exponent) {
    return static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
  }
  constexpr bool Negative() const { return (sign_exponent_ & 0x8000) != 0; }
  constexpr int Exponent() const { return sign_exponent_ & 0x7FFF; }
  constexpr bool IsZero() const { return significand_ == 0 && Exponent() == 0; }
  constexpr bool IsSpecial() const { return Exponent() == soft_extended_detail::kInfinityExponent; }
  constexpr bool IsNaN() const {
    return IsSpecial() && (significand_ & ~soft_extended_detail::kIntegerBit) != 0;
  }
  constexpr bool IsInfinite() const { return IsSpecial() && !IsNaN(); }
  constexpr bool IsNormal() const { return Exponent() != 0 && !IsSpecial(); }
  // Orders magnitudes: the x87 layout is monotonic in exponent, then significand.
  constexpr Wide MagnitudeKey() const {
    return (Wide{static_cast<std::uint64_t>(Exponent())} << 64) | significand_;
  }

  constexpr soft_extended_detail::Normalised Normalise() const {
    if (Exponent() != 0) return {Exponent(), significand_};
    const int shift = std::countl_zero(significand_);
    return {1 - shift, significand_ << shift};
  }

  static constexpr SoftExtended Zero(bool negative) { return FromBits(0, Pack(negative, 0)); }
  static constexpr SoftExtended Infinity(bool negative) {
    return FromBits(soft_extended_detail::kIntegerBit,
                    Pack(negative, soft_extended_detail::kInfinityExponent));
  }
  // The x87's answer to an invalid operation: the negative quiet NaN with no payload.
  static constexpr SoftExtended DefaultNaN() {
    using namespace soft_extended_detail;
    return FromBits(kIntegerBit | kQuietBit, Pack(true, kInfinityExponent));
  }
  // A NaN operand comes out quiet; of two, the one with the larger significand.
  static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    using namespace soft_extended_detail;
    SoftExtended pick = a.IsNaN() ? a : b;
    if (a.IsNaN() && b.IsNaN() && (b.significand_ | kQuietBit) > (a.significand_ | kQuietBit)) {
      pick = b;
    }
    return FromBits(pick.significand_ | kQuietBit, pick.sign_exponent_);
  }

  // Rounds value x 2^(exponent - kBias - 127) to the format; significand's top bit is set.
  static constexpr SoftExtended Round(bool negative, int exponent, Wide significand) {
    using namespace soft_extended_detail;
    if (exponent < 1) {
      // Subnormal: the significand moves right, what falls off kept as a sticky bit.
      const int shift = 1 - exponent;
      significand = shift < 128 ? (significand >> shift) | Wide{(significand << (128 - shift)) != 0}
                                : Wide{significand != 0};
      exponent = 0;
    }
    auto high = static_cast<std::uint64_t>(significand >> 64);
    const auto low = static_cast<std::uint64_t>(significand);
    if (low > kIntegerBit || (low == kIntegerBit && (high & 1))) {
      ++high;
      if (high == 0) {
        high = kIntegerBit;
        ++exponent;
      } else if (exponent == 0 && high == kIntegerBit) {
        exponent = 1;
      }
    }
    if (exponent >= kInfinityExponent) return Infinity(negative);
    return FromBits(high, Pack(negative, exponent));
  }

  // As Round, for a non-zero significand whose top bit may be clear.
  static constexpr SoftExtended NormaliseAndRound(bool negative, int exponent, Wide significand) {
    const auto high = static_cast<std::uint64_t>(significand >> 64);
    const int shift = high != 0 ? std::countl_zero(high)
                                : 64 + std::countl_zero(static_cast<std::uint64_t>(significand));
    return Round(negative, exponent - shift, significand << shift);
  }

  // The redraw's usual case, inline: normal operands whose exponents lie within 63 of each
  // other, so that no bit falls off, and a normal result; everything else takes Add.
  [[gnu::always_inline]] static constexpr SoftExtended QuickAdd(SoftExtended a, SoftExtended b) {
    using namespace soft_extended_detail;
    // The order of the magnitudes and the signs follow the data: selected without branches.
    const std::uint64_t swap = std::uint64_t{0} - (a.MagnitudeKey() < b.MagnitudeKey());
    const SoftExtended larger_one = FromBits(
        (a.significand_ & ~swap) | (b.significand_ & swap),
        static_cast<std::uint16_t>((a.sign_exponent_ & ~swap) | (b.sign_exponent_ & swap)));
    const SoftExtended smaller_one = FromBits(
        (b.significand_ & ~swap) | (a.significand_ & swap),
        static_cast<std::uint16_t>((b.sign_exponent_ & ~swap) | (a.sign_exponent_ & swap)));
    a = larger_one;
    b = smaller_one;
    const int exponent = a.Exponent();
    const int distance = exponent - b.Exponent();
    if (exponent == kInfinityExponent || b.Exponent() == 0 || distance >= 64) return Add(a, b);
    const Wide larger = Wide{a.significand_} << 63;
    const Wide smaller = (Wide{b.significand_} << 63) >> distance;
    // Two's complement of the smaller one when the signs differ.
    const Wide negate = Wide{0} - Wide{a.Negative() != b.Negative()};
    const Wide result = larger + ((smaller ^ negate) - negate);
    const auto high = static_cast<std::uint64_t>(result >> 64);
    if (high == 0) return Add(a, b);  // cancelled to 64 bits or fewer, zero included
    const int shift = std::countl_zero(high);
    return QuickRound(a.Negative(), exponent + 1 - shift, result << shift, a, b, Add);
  }

  [[gnu::always_inline]] static constexpr SoftExtended QuickMultiply(SoftExtended a,
                                                                     SoftExtended b) {
    using namespace soft_extended_detail;
    const int ea = a.Exponent();
    const int eb = b.Exponent();
    if (ea == 0 || eb == 0 || ea == kInfinityExponent || eb == kInfinityExponent) {
      return Multiply(a, b);
    }
    const Wide product = Wide{a.significand_} * b.significand_;
    const int shift = 1 - static_cast<int>(static_cast<std::uint64_t>(product >> 127));
    return QuickRound(a.Negative() != b.Negative(), ea + eb - kBias + 1 - shift, product << shift,
                      a, b, Multiply);
  }

  // Round for a normal result; anything else goes back to the general operation.
  static constexpr SoftExtended QuickRound(bool negative, int exponent, Wide significand,
                                           SoftExtended a, SoftExtended b,
                                           SoftExtended (*general)(SoftExtended, SoftExtended)) {
    using namespace soft_extended_detail;
    // Without a branch: whether to round up depends on the data, which no predictor guesses.
    auto high = static_cast<std::uint64_t>(significand >> 64);
    const auto low = static_cast<std::uint64_t>(significand);
    high += static_cast<std::uint64_t>(low > kIntegerBit) |
            (static_cast<std::uint64_t>(low == kIntegerBit) & high);
    if (high == 0) {
      high = kIntegerBit;
      ++exponent;
    }
    if (exponent < 1 || exponent >= kInfinityExponent) return general(a, b);
    return FromBits(high, Pack(negative, exponent));
  }

  [[gnu::noinline]] static constexpr SoftExtended Add(SoftExtended a, SoftExtended b) {
    if (a.IsSpecial() || b.IsSpecial()) {
      if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
      if (a.IsInfinite() && b.IsInfinite() && a.Negative() != b.Negative()) return DefaultNaN();
      return a.IsInfinite() ? a : b;
    }
    if (b.significand_ == 0) {
      if (a.significand_ == 0) return Zero(a.Negative() && b.Negative());
      return a;
    }
    if (a.significand_ == 0) return b;
    if (a.MagnitudeKey() < b.MagnitudeKey()) std::swap(a, b);
    // Subnormals sit at exponent 1 with their integer bit clear. 63 guard bits below each
    // significand: only a distance of 64 or more loses bits, and then cancellation takes
    // at most one, so a sticky bit in the last place keeps every rounding decision.
    const int exponent = a.Exponent() == 0 ? 1 : a.Exponent();
    const int distance = exponent - (b.Exponent() == 0 ? 1 : b.Exponent());
    const Wide larger = Wide{a.significand_} << 63;
    Wide smaller = Wide{b.significand_} << 63;
    if (distance >= 128) {
      smaller = 1;
    } else if (distance > 0) {
      smaller = (smaller >> distance) | Wide{(smaller << (128 - distance)) != 0};
    }
    if (a.Negative() == b.Negative()) {
      return NormaliseAndRound(a.Negative(), exponent + 1, larger + smaller);
    }
    const Wide difference = larger - smaller;
    if (difference == 0) return Zero(false);
    return NormaliseAndRound(a.Negative(), exponent + 1, difference);
  }

  [[gnu::noinline]] static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    const bool negative = a.Negative() != b.Negative();
    if (a.IsSpecial() || b.IsSpecial()) {
      if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
      if (a.IsZero() || b.IsZero()) return DefaultNaN();
      return Infinity(negative);
    }
    if (a.significand_ == 0 || b.significand_ == 0) return Zero(negative);
    const auto [ea, sa] = a.Normalise();
    const auto [eb, sb] = b.Normalise();
    const Wide product = Wide{sa} * sb;
    return NormaliseAndRound(negative, ea + eb - soft_extended_detail::kBias + 1, product);
  }

  // a / b, with `divide` taking the normalised significands' quotient and remainder.
  template <typename DivideSignificands>
  static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b, DivideSignificands divide) {
    using namespace soft_extended_detail;
    const bool negative = a.Negative() != b.Negative();
    if (a.IsSpecial() || b.IsSpecial()) {
      if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
      if (a.IsInfinite() && b.IsInfinite()) return DefaultNaN();
      return a.IsInfinite() ? Infinity(negative) : Zero(negative);
    }
    if (b.significand_ == 0) return a.significand_ == 0 ? DefaultNaN() : Infinity(negative);
    if (a.significand_ == 0) return Zero(negative);
    const auto [ea, sa] = a.Normalise();
    const auto [eb, sb] = b.Normalise();
    return DivideNormal(negative, ea, sa, eb, sb, divide);
  }

  // The quotient of two significands with their top bit set, at their exponents.
  template <typename DivideSignificands>
  static constexpr SoftExtended DivideNormal(bool negative, int ea, std::uint64_t sa, int eb,
                                             std::uint64_t sb, DivideSignificands divide) {
    using namespace soft_extended_detail;
    // A 64-bit quotient with its top bit set, and where the remainder lies against half a
    // last place: below, at or above it, as the low word Round reads.
    int exponent = ea - eb + kBias;
    Wide numerator = Wide{sa} << 63;
    if (sa < sb) {
      numerator = numerator << 1;
      --exponent;
    }
    const auto [quotient, remainder] = divide(numerator, sb);
    std::uint64_t low = 0;
    if (remainder != 0) {
      const std::uint64_t rest = sb - remainder;
      low = remainder < rest ? 1 : remainder == rest ? kIntegerBit : kIntegerBit + 1;
    }
    return Round(negative, exponent, (Wide{quotient} << 64) | low);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

// The compiler's 128-bit integer where a 64-bit processor has it; elsewhere, two words.
#if defined(__SIZEOF_INT128__) && UINTPTR_MAX > 0xFFFFFFFFu
using SoftExtended = BasicSoftExtended<soft_extended_detail::NativeWide>;
#else
using SoftExtended = BasicSoftExtended<soft_extended_detail::PairWide>;
#endif

}  // namespace morvane
