/*
 * Converts between tick counts, calendar dates and text. A day count links them: FromParts turns a
 * date into days since 1970 and shifts it to days since year one, and CivilOf goes the other way
 * for Year, Month, Day and Format. ToRoundTrip builds on Format, and Parse reads the result back
 * through helpers that eat the text from the front. Conversions to and from local time share one
 * offset held at file scope, so setting it changes later conversions but not ticks already
 * computed.
 */
#include "foundation/date_time.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/engine.h"

namespace emberwall {
namespace {

std::optional<std::int64_t> local_offset_override;
std::optional<std::int64_t> machine_offset;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last, where it shifts no other month.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Division truncates toward zero, so a negative year is
  // lowered first: year -1 gives era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With n months since March, (153 * n + 2) / 5 is the number of days before that month: 0, 31,
  // 61 and 92 for March to June.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count from 0000-03-01 to 1970-01-01. That date has era 4 and doe 135080, so
  // 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days come out before the division by 365. For 1970-01-01, (135080 - 92 + 3 - 0) / 365
  // gives 369, so the March-based year is 1969; the return adds 1 for January.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

constexpr std::int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

Civil CivilOf(const DateTime& time) { return CivilFromDays(time.DaysSinceYearOne() - kUnixEpochDays); }

// `width` is a minimum: shorter numbers get leading zeros, longer ones are written whole.
void AppendDigits(std::string& out, std::int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out.push_back('-');
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out.push_back('0');
  out += digits;
}

// Takes exactly `count` digits. On failure the text is not consumed, but `value` may already be
// overwritten.
bool ReadDigits(std::string_view& text, int count, int& value) {
  if (text.size() < static_cast<std::size_t>(count)) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    char c = text[static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  text.remove_prefix(static_cast<std::size_t>(count));
  return true;
}

bool Expect(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// `month` must be 1 to 12, since it indexes the table; Parse checks it before calling.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
  std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
  // The parts are not range-checked here, so an hour of 24 simply gives midnight of the next day.
  std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
  return {days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond, kind};
}

DateTime DateTime::UtcNow() {
  if (ember::Engine::Exists()) return {ember::Engine::Current().Utc().NowTicks(), DateTimeKind::Utc};
  return {ember::SystemUtcClock().NowTicks(), DateTimeKind::Utc};
}

std::int64_t DateTime::LocalOffsetSeconds() {
  // The override is kept apart from the machine's value, so setting it to null brings the
  // machine's offset back.
  if (local_offset_override) return *local_offset_override;
  if (!machine_offset) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    machine_offset = local.tm_gmtoff;
  }
  return *machine_offset;
}

void DateTime::SetLocalOffsetSeconds(std::optional<std::int64_t> seconds) { local_offset_override = seconds; }

int DateTime::Year() const { return static_cast<int>(CivilOf(*this).year); }
int DateTime::Month() const { return static_cast<int>(CivilOf(*this).month); }
int DateTime::Day() const { return static_cast<int>(CivilOf(*this).day); }

DateTime DateTime::ToUniversalTime() const {
  if (kind != DateTimeKind::Local)
    return {ticks, kind == DateTimeKind::Utc ? kind : DateTimeKind::Unspecified};
  return {ticks - LocalOffsetSeconds() * TimeSpan::kTicksPerSecond, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  // An unknown kind is shifted as if it were UTC, whereas ToUniversalTime leaves its ticks alone.
  return {ticks + LocalOffsetSeconds() * TimeSpan::kTicksPerSecond, DateTimeKind::Local};
}

std::string DateTime::ToRoundTrip() const {
  std::string out = Format("yyyy-MM-ddTHH:mm:ss.");
  // Seven digits hold every tick of a second: 5000 ticks become 0005000.
  AppendDigits(out, ticks % TimeSpan::kTicksPerSecond, 7);
  if (kind == DateTimeKind::Utc) {
    out.push_back('Z');
  } else if (kind == DateTimeKind::Local) {
    std::int64_t offset = LocalOffsetSeconds() / 60;
    out.push_back(offset < 0 ? '-' : '+');
    if (offset < 0) offset = -offset;
    AppendDigits(out, offset / 60, 2);
    out.push_back(':');
    AppendDigits(out, offset % 60, 2);
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!ReadDigits(text, 4, year) || !Expect(text, '-') || !ReadDigits(text, 2, month) || !Expect(text, '-') ||
      !ReadDigits(text, 2, day))
    return std::nullopt;
  // The order matters: the month is known to be valid before DaysInMonth uses it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (!text.empty() && (text.front() == 'T' || text.front() == ' ')) {
    text.remove_prefix(1);
    if (!ReadDigits(text, 2, hour) || !Expect(text, ':') || !ReadDigits(text, 2, minute)) return std::nullopt;
    // Seconds are optional, but a colon after the minutes must be followed by two digits.
    if (Expect(text, ':') && !ReadDigits(text, 2, second)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    if (Expect(text, '.')) {
      int digits = 0;
      while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        // Digits past the seventh are finer than a tick; they are consumed and dropped, not
        // rounded.
        if (digits < 7) fraction = fraction * 10 + (text.front() - '0');
        ++digits;
        text.remove_prefix(1);
      }
      if (digits == 0) return std::nullopt;
      // Scales a short fraction up to ticks: ".5" reads as 5 and becomes 5000000, half a second.
      for (int i = digits; i < 7; ++i) fraction *= 10;
    }
  }
  DateTime parsed = FromParts(year, month, day, hour, minute, second, DateTimeKind::Unspecified);
  parsed.ticks += fraction;
  if (text.empty()) return parsed;
  if (text == "Z") return DateTime{parsed.ticks, DateTimeKind::Utc};
  char sign = text.front();
  text.remove_prefix(1);
  int offset_hours = 0, offset_minutes = 0;
  if ((sign != '+' && sign != '-') || !ReadDigits(text, 2, offset_hours) || !Expect(text, ':') ||
      !ReadDigits(text, 2, offset_minutes) || !text.empty())
    return std::nullopt;
  std::int64_t offset = (offset_hours * 60 + offset_minutes) * 60 * TimeSpan::kTicksPerSecond;
  // The written offset only fixes the moment; the result uses this device's offset. 13:45+07:00 is
  // 06:45 UTC, and a device at +02:00 gets 08:45 local.
  DateTime utc{parsed.ticks - (sign == '+' ? offset : -offset), DateTimeKind::Utc};
  return utc.ToLocalTime();
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string out;
  Civil civil = CivilOf(*this);
  // Captures `pattern` by reference, so each test sees what is left of it.
  auto starts = [&](std::string_view token) { return pattern.substr(0, token.size()) == token; };
  while (!pattern.empty()) {
    if (starts("yyyy")) {
      AppendDigits(out, civil.year, 4);
      pattern.remove_prefix(4);
    } else if (starts("MM")) {
      AppendDigits(out, civil.month, 2);
      pattern.remove_prefix(2);
    } else if (starts("dd")) {
      AppendDigits(out, civil.day, 2);
      pattern.remove_prefix(2);
    } else if (starts("HH")) {
      AppendDigits(out, Hour(), 2);
      pattern.remove_prefix(2);
    } else if (starts("mm")) {
      AppendDigits(out, Minute(), 2);
      pattern.remove_prefix(2);
    } else if (starts("ss")) {
      AppendDigits(out, Second(), 2);
      pattern.remove_prefix(2);
    } else if (starts("fff")) {
      // Cuts to whole milliseconds without rounding: 1234567 ticks give 123.
      AppendDigits(out, ticks % TimeSpan::kTicksPerSecond / 10'000, 3);
      pattern.remove_prefix(3);
    } else {
      out.push_back(pattern.front());
      pattern.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace emberwall
