#include "foundation/big_number.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace emberwall {

const std::array<std::string_view, BigNumber::kSuffixCount> BigNumber::sRank = {
    "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
    "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

namespace {

// Steps 2 and 3 of normalising, on plain values.
void NormalizeInPlace(double& v, std::int32_t& m) {
  if (!std::isfinite(v)) return;
  // Zero and negative values sink to m = 0; done in few steps, so a damaged exponent cannot hang the game.
  if (v == 0 && m > 0) m = 0;
  while (v < 0 && m > 0 && std::isfinite(v)) {
    v *= 1000;
    --m;
  }
  if (v < 0) m = std::min(m, std::int32_t{0});
  while (v < 1 && m > 0) {
    v *= 1000;
    --m;
  }
  while (v >= 1000) {
    v /= 1000;
    ++m;
  }
}

// Both mantissas brought to the larger exponent by repeated division, as the stored values are compared.
struct Aligned {
  double a, b;
  std::int32_t m;
};
Aligned Align(const BigNumber& x, const BigNumber& y) {
  std::int32_t n = std::max(x.m, y.m);
  double a = x.v, b = y.v;
  // An exponent gap past a double's range underflows the smaller mantissa to 0; stop dividing there, so a
  // damaged exponent costs nothing.
  for (std::int32_t i = x.m; i < n && a != 0; ++i) a /= 1000;
  for (std::int32_t i = y.m; i < n && b != 0; ++i) b /= 1000;
  return {a, b, n};
}

std::string Grouped(double whole) {
  std::string digits = DefaultNumberText(std::fabs(whole), 17);
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  if (whole < 0) out.insert(out.begin(), '-');
  return out;
}

std::string_view Suffix(std::int32_t m) {
  return m >= 0 && m < BigNumber::kSuffixCount ? BigNumber::sRank[static_cast<std::size_t>(m)]
                                               : std::string_view{};
}

// Trailing zeros and a trailing point dropped; then the first `short_keep` characters when the point stands
// in the first three, else the first three.
std::string ShortMantissa(double v, int decimals, std::size_t short_keep) {
  std::string text = DefaultNumberText(RoundHalfEven(v, decimals));
  if (text.find('.') != std::string::npos) {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  std::size_t point = text.find('.');
  std::size_t keep = point != std::string::npos && point <= 2 ? short_keep : 3;
  return text.substr(0, std::min(keep, text.size()));
}

}  // namespace

std::string DefaultNumberText(double value, int significant_digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  char buffer[64];
  // %g picks fixed or exponent form the way the general number format does, and drops trailing zeros.
  int length = std::snprintf(buffer, sizeof buffer, "%.*g", significant_digits, value);
  std::string text(buffer, static_cast<std::size_t>(length));
  std::size_t e = text.find('e');
  if (e != std::string::npos) {
    // "1e+20" is written "1E+20".
    text[e] = 'E';
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
  }
  if (text == "-0") return "0";
  return text;
}

double RoundHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  if (decimals <= 0) return std::nearbyint(value);  // the default rounding mode is half to even
  double scale = std::pow(10.0, decimals);
  double scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  double rounded = std::nearbyint(scaled) / scale;
  return rounded == 0 ? 0.0 : rounded;  // no negative zero
}

BigNumber BigNumber::ParseFromCharacterFormat(std::string_view text) {
  std::int32_t exponent = 0;
  for (int i = 1; i < kSuffixCount; ++i) {
    if (text.find(sRank[static_cast<std::size_t>(i)]) != std::string_view::npos) {
      std::size_t cut = std::min(text.size(), sRank[static_cast<std::size_t>(i)].size());
      text.remove_suffix(cut);
      exponent = i;
      break;
    }
  }
  std::string digits;
  for (char c : text) {
    if (c != ',' && c != ' ' && c != '\t' && c != '\n' && c != '\r') digits.push_back(c);
  }
  double value = 0;
  const char* first = digits.data();
  const char* last = digits.data() + digits.size();
  if (!digits.empty() && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (digits.empty() || error != std::errc() || end != last) {
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
  }
  return {value, exponent};
}

BigNumber BigNumber::Add(const BigNumber& amount) const {
  Aligned x = Align(*this, amount);
  return BigNumber(x.a + x.b, x.m).Normalize();
}

BigNumber BigNumber::Subtract(const BigNumber& amount) const {
  Aligned x = Align(*this, amount);
  return BigNumber(x.a - x.b, x.m).Normalize();
}

BigNumber BigNumber::Multiply(const BigNumber& amount) const {
  return BigNumber(v * amount.v, m + amount.m).Normalize();
}

BigNumber BigNumber::Divide(const BigNumber& amount) const {
  Aligned x = Align(*this, amount);
  return BigNumber(x.a / x.b, 0).Normalize();
}

BigNumber BigNumber::Pow(int exp) const {
  if (exp < 0) throw std::domain_error("Negative exponent");
  if (exp == 0) return {1, 0};
  if (*this == ZERO()) return *this;
  if (exp == 1) return Normalize();
  double e = v;
  std::int64_t d = m;
  for (int i = 1; i < exp; ++i) {
    e *= v;
    d += m;
    while (e >= 1000) {
      e /= 1000;
      ++d;
    }
    if (!std::isfinite(e) || d > std::numeric_limits<std::int32_t>::max() / 2) break;
  }
  return BigNumber(e, static_cast<std::int32_t>(d)).Normalize();
}

BigNumber BigNumber::Sqrt() const {
  if (m & 1) return {std::sqrt(v * 1000), (m - 1) / 2};
  return {std::sqrt(v), m / 2};
}

BigNumber BigNumber::Normalize() const {
  BigNumber copy = *this;
  NormalizeInPlace(copy.v, copy.m);
  return copy;
}

BigNumber BigNumber::Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}

double BigNumber::ToDouble() const {
  double f = v;
  for (std::int32_t i = 0; i < m && std::isfinite(f) && f != 0; ++i) f *= 1000;
  return f;
}

int BigNumber::ToInt() const {
  double f = std::nearbyint(ToDouble());
  if (std::isnan(f)) return 0;
  if (f >= 2147483647.0) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

std::int64_t BigNumber::ToLong() const {
  double f = std::trunc(ToDouble());
  if (std::isnan(f)) return 0;
  if (f >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (f <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(f);
}

BigNumber BigNumber::RoundToInt() const {
  int k = 3 * std::min(m, 5);
  return {RoundHalfEven(v, k), m};
}

BigNumber BigNumber::FloorToInt() const {
  int k = 3 * std::min(m, 5);
  double scale = std::pow(10.0, k);
  return {std::floor(v * scale) / scale, m};
}

std::string BigNumber::ToString() const {
  BigNumber n = Normalize();
  return DefaultNumberText(n.v) + std::string(Suffix(n.m));
}

std::string BigNumber::ToString(std::string_view format) const {
  if (format != "+#;-#;+0") return ToString();
  if (*this > ZERO()) return "+" + ToString();
  if (!(*this < ZERO())) return "+0";
  return ToString();
}

std::string BigNumber::ToStringUI() const {
  if (std::isnan(v)) return "0";
  if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
  double full = v * std::pow(1000.0, m);
  if (full < 1'000'000) return Grouped(std::nearbyint(full));
  BigNumber n = Normalize();
  std::size_t length = DefaultNumberText(std::nearbyint(n.v)).size();
  int decimals = std::max(0, 3 - static_cast<int>(length));
  std::string text = DefaultNumberText(RoundHalfEven(n.v, decimals));
  if (n.m >= 0 && n.m < kSuffixCount) return text + std::string(Suffix(n.m));
  return text + "e" + std::to_string(static_cast<std::int64_t>(n.m) * 3);
}

std::string BigNumber::ToStringUIFloor() const {
  BigNumber n = Normalize();
  return DefaultNumberText(std::floor(n.v * 1000) / 1000) + std::string(Suffix(n.m));
}

namespace {
std::string ShortForm(const BigNumber& number, double threshold) {
  if (number.m >= 0) {
    double full = number.v;
    for (std::int32_t i = 0; i < number.m && full < threshold; ++i) full *= 1000;
    if (full < threshold) return std::to_string(static_cast<int>(std::trunc(full)));
  }
  BigNumber n = number.Normalize();
  return ShortMantissa(n.v, 3, 5) + std::string(Suffix(n.m));
}
}  // namespace

std::string BigNumber::ToString2() const { return ShortForm(*this, 10'000'000); }
std::string BigNumber::ToString3() const { return ShortForm(*this, 1'000); }

std::string BigNumber::ToCharacterFormat() const {
  BigNumber n = Normalize();
  return ShortMantissa(n.v, 2, 4) + " " + std::string(Suffix(n.m));
}

bool operator==(const BigNumber& a, const BigNumber& b) {
  Aligned x = Align(a, b);
  return std::fabs(x.a - x.b) < 1e-11;
}

bool operator>(const BigNumber& a, const BigNumber& b) {
  Aligned x = Align(a, b);
  return x.a > x.b;
}

bool operator<(const BigNumber& a, const BigNumber& b) {
  Aligned x = Align(a, b);
  return x.a < x.b;
}

std::size_t BigNumber::Hash() const { return std::hash<std::string>()(ToString()); }

}  // namespace emberwall
