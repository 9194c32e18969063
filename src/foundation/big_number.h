// BigNumber is every amount that can grow without bound: gold and gems, prices, hit points, damage, rewards.
// It is a mantissa `v` times 1000 to the power `m`. Screens show it as 1.23M or 45.6aa; the save file and the
// tables store its two members as they are.
//
// Normal form: 1 <= v < 1000 with m >= 0, or v < 1 with m = 0 (zero and every negative value). Arithmetic
// returns normal values; construction and the scaling helpers keep what they are given.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ember {
class Json;
struct ReadContext;
}  // namespace ember

namespace emberwall {

class BigNumber {
 public:
  static constexpr int kSuffixCount = 31;
  // Beyond this exponent a double's range is passed: a stored value with a larger one is damaged.
  static constexpr int kLargestExponent = 102;
  static const std::array<std::string_view, kSuffixCount> sRank;

  double v = 0;
  std::int32_t m = 0;

  constexpr BigNumber() = default;
  constexpr BigNumber(double value) : v(value) {}
  constexpr BigNumber(int value) : v(value) {}
  constexpr BigNumber(std::int64_t value) : v(static_cast<double>(value)) {}
  constexpr BigNumber(std::uint64_t value) : v(static_cast<double>(value)) {}
  constexpr BigNumber(float value) : v(value) {}
  constexpr BigNumber(double mantissa, std::int32_t exponent) : v(mantissa), m(exponent) {}
  // The short text form ("1.23 K", "2bb", "750"); throws std::invalid_argument when the rest is not a number.
  explicit BigNumber(std::string_view text) : BigNumber(ParseFromCharacterFormat(text)) {}

  static constexpr BigNumber ZERO() { return {}; }
  static BigNumber ParseFromDouble(double d) { return {d, 0}; }
  static BigNumber ParseFromCharacterFormat(std::string_view text);
  void Init(std::uint64_t value) { *this = BigNumber(value); }

  // ---- Arithmetic: normalised results; the receiver is unchanged unless the name says Permanent
  // -------------
  BigNumber Add(const BigNumber& amount) const;
  BigNumber Subtract(const BigNumber& amount) const;
  BigNumber Multiply(const BigNumber& amount) const;
  BigNumber Divide(const BigNumber& amount) const;  // a zero divisor gives an infinity or NaN
  BigNumber& AddPermanent(const BigNumber& amount) { return *this = Add(amount); }
  BigNumber& SubtractPermanent(const BigNumber& amount) { return *this = Subtract(amount); }
  BigNumber& MultiplyPermanent(const BigNumber& amount) { return *this = Multiply(amount); }
  BigNumber& DividePermanent(const BigNumber& amount) { return *this = Divide(amount); }
  BigNumber MultiplyWithFloat(float f) const { return {v * f, m}; }
  BigNumber MultiplyInt(int i) const { return {v * i, m}; }
  BigNumber& MultiplyWithFloatPermanent(float f) { return *this = MultiplyWithFloat(f); }
  BigNumber& MultiplyIntPermanent(int i) { return *this = MultiplyInt(i); }
  // Throws std::domain_error("Negative exponent") for exp < 0.
  BigNumber Pow(int exp) const;
  BigNumber& PowPermanent(int exp) { return *this = Pow(exp); }
  BigNumber Sqrt() const;
  BigNumber& SqrtPermanent() { return *this = Sqrt(); }
  BigNumber Normalize() const;
  BigNumber Max(const BigNumber& other) const { return *this > other ? *this : other; }
  BigNumber Min(const BigNumber& other) const { return *this < other ? *this : other; }
  static BigNumber Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max);
  const BigNumber& CopyData(const BigNumber& value) { return *this = value; }

  // ---- Conversions of the full value ---------------------------------------------------------------------
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  int ToInt() const;            // half to even, saturating
  std::int64_t ToLong() const;  // toward zero, saturating
  BigNumber RoundToInt() const;
  BigNumber FloorToInt() const;

  // ---- Text
  // ------------------------------------------------------------------------------------------------
  std::string ToString() const;                         // 1.234K, 1.5M, 999
  std::string ToString(std::string_view format) const;  // "+#;-#;+0" signs it; any other format is ToString()
  std::string ToStringUI() const;                       // what screens show: 999,999 / 1.23M / 1e93
  std::string ToStringUIFloor() const;
  std::string ToString2() const;
  std::string ToString3() const;
  std::string ToCharacterFormat() const;  // "1.23 K"; ParseFromCharacterFormat reads it back

  // Tolerant equality (1e-11 on the aligned mantissas); > and < are strict and have no tolerance.
  friend bool operator==(const BigNumber& a, const BigNumber& b);
  friend bool operator>(const BigNumber& a, const BigNumber& b);
  friend bool operator<(const BigNumber& a, const BigNumber& b);
  friend bool operator>=(const BigNumber& a, const BigNumber& b) { return a == b || a > b; }
  friend bool operator<=(const BigNumber& a, const BigNumber& b) { return a == b || a < b; }
  friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return a.Add(b); }
  friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return a.Subtract(b); }
  friend BigNumber operator*(const BigNumber& a, const BigNumber& b) { return a.Multiply(b); }
  friend BigNumber operator/(const BigNumber& a, const BigNumber& b) { return a.Divide(b); }
  std::size_t Hash() const;
};

// The general text of a double as screens and the save's texts expect it: at most 15 significant digits, no
// trailing zeros, "." as the decimal point whatever the machine's locale, and never "-0".
std::string DefaultNumberText(double value, int significant_digits = 15);
// Rounds half to even to `decimals` places.
double RoundHalfEven(double value, int decimals = 0);

}  // namespace emberwall

template <>
struct std::hash<emberwall::BigNumber> {
  std::size_t operator()(const emberwall::BigNumber& n) const noexcept { return n.Hash(); }
};
