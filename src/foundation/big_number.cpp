#include "foundation/big_number.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "foundation/number_text.h"

namespace emberwall {

const std::array<std::string_view, BigNumber::kSuffixCount> BigNumber::sRank = {
    "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
    "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

namespace {

// `x` rounded to the 15th significant digit of `magnitude` (by default its own), as the nearest double: what
// a double holds for sure. A mantissa scaled by powers of 1000 stands for a decimal that binary cannot hold
// exactly, so sums and products of such mantissas miss it by an ulp or two (1000 + 118 summing to
// 1117.9999999999998); this takes them back to it. A difference is rounded at its operands' digit, where its
// error lies. Magnitudes of 10^15 and more are left alone: their last digits are past a double's reach.
double ToSignificant(double x, double magnitude) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Adding and taking away 1.5 x 2^52 rounds a double below 2^51 to a whole number, half to even, in the
  // default rounding mode; far cheaper than the library's rounding, and this runs after every operation.
  static constexpr double kRounder = 6755399441055744.0;
  if (!std::isfinite(x) || x == 0 || !(magnitude > 0) || magnitude >= 1e15) return x;
  // k = 14 - floor(log10(magnitude)): the decimals that keep 15 significant digits.
  int k = 14;
  if (magnitude >= 1) {
    while (k > 0 && magnitude >= kPow10[15 - k]) --k;
  } else {
    int below = 1;  // magnitude x 10^below reaches 1
    while (below <= 8 && magnitude * kPow10[below] < 1) ++below;
    if (below > 8) return x;  // below 10^-8: past the powers of ten a double holds exactly
    k = 14 + below;
  }
  double scale = kPow10[k];
  double scaled = x * scale;
  double whole = scaled >= 0 ? (scaled + kRounder) - kRounder : (scaled - kRounder) + kRounder;
  return whole / scale;
}
double ToSignificant(double x) { return ToSignificant(x, std::fabs(x)); }

// A value that was scaled by a power of 1000 (m >= 1) carries the rounding of its mantissa: settled to its
// decimal. Plain values below 1000 (m = 0) are exact as they are and kept.
double Settle(double x, std::int32_t m) { return m >= 1 ? ToSignificant(x) : x; }

// Steps 2 and 3 of normalising, on plain values. A value whose exponent was 1 or more before or after, or
// that came of operands that were (`scaled`), is settled to its decimal, so that whole amounts stay whole;
// one already `settled` at its digit is settled again only when normalising moved it.
void NormalizeInPlace(double& v, std::int32_t& m, bool scaled = false, bool settled = false) {
  if (!std::isfinite(v)) return;
  scaled = scaled || m >= 1;
  const std::int32_t given = m;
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
  if ((scaled || m >= 1) && (!settled || m != given)) {
    v = ToSignificant(v);
    if (v >= 1000) {  // 999.9999999999999 settles to 1000
      v /= 1000;
      ++m;
    }
  }
}

// The normal form of a result; `scaled` and `settled` as for NormalizeInPlace.
BigNumber Normal(double v, std::int32_t m, bool scaled, bool settled = false) {
  NormalizeInPlace(v, m, scaled, settled);
  return {v, m};
}

// The full value rounded to a whole number by `round` (at most 15 decimals of the mantissa above m = 5).
BigNumber WholeBy(const BigNumber& n, double (*round)(double)) {
  if (n.m <= 0) return {round(n.v), n.m};
  int k = 3 * std::min(n.m, 5);
  double scale = std::pow(10.0, k);
  double scaled = n.v * scale;
  if (!std::isfinite(scaled)) return n;
  return {round(ToSignificant(scaled)) / scale, n.m};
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

// A sum or difference of aligned mantissas, settled at the digit of the larger operand.
double SettleSum(double result, const Aligned& x) {
  return x.m >= 1 ? ToSignificant(result, std::max(std::fabs(x.a), std::fabs(x.b))) : result;
}

// Grouped by the shown language's mark, as every other grouped number on screen.
std::string Grouped(double whole) {
  std::string digits = DefaultNumberText(std::fabs(whole), 17);
  const char separator = ThousandsSeparator();
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count && count % 3 == 0) out.insert(out.begin(), separator);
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
  return Normal(SettleSum(x.a + x.b, x), x.m, false, true);
}

BigNumber BigNumber::Subtract(const BigNumber& amount) const {
  Aligned x = Align(*this, amount);
  return Normal(SettleSum(x.a - x.b, x), x.m, false, true);
}

BigNumber BigNumber::Multiply(const BigNumber& amount) const {
  return Normal(v * amount.v, m + amount.m, false);
}

BigNumber BigNumber::Divide(const BigNumber& amount) const {
  Aligned x = Align(*this, amount);
  return Normal(x.a / x.b, 0, x.m >= 1);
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
  return Settle(f, m);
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
  return WholeBy(*this, [](double x) { return std::nearbyint(x); });
}

BigNumber BigNumber::FloorToInt() const {
  return WholeBy(*this, [](double x) { return std::floor(x); });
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
  double full = Settle(v * std::pow(1000.0, m), m);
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
  return DefaultNumberText(std::floor(Settle(n.v * 1000, n.m)) / 1000) + std::string(Suffix(n.m));
}

namespace {
std::string ShortForm(const BigNumber& number, double threshold) {
  if (number.m >= 0) {
    double full = number.v;
    for (std::int32_t i = 0; i < number.m && full < threshold; ++i) full *= 1000;
    full = Settle(full, number.m);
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
