/*
 * Turns moments into the save's text and back, and does the second-based arithmetic on them.
 * Writing and reading go through the same pair of calendar helpers, which count days from
 * 1970-01-01, and both stay in whole ticks, so a written moment reads back with the same ticks; a
 * local one comes back as UTC. The codec at the end connects the two directions to the save's
 * JSON.
 */
#include "player/save_time.h"

#include <charconv>
#include <cmath>

#include "engine/data/codecs.h"
#include "engine/data/json.h"

namespace emberwall {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years start in March here, which puts the leap day at the very end: January and February count
  // to the year before. So 1970-01-01 is day 306 of year 1969, and 4 x 146097 + 135080 - 719468
  // gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far; without that, the last day of a four-year span (1460)
  // would already divide into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // Plain division rounds towards zero; one tick before 1970 has to fall in second -1 and day -1,
  // not in 0.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, unsigned& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
  }
  return true;
}

}  // namespace

std::int64_t UnixSeconds(const DateTime& moment) {
  return FloorDiv(moment.ToUniversalTime().ticks - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}

DateTime AddSeconds(const DateTime& moment, double seconds) {
  double moved = static_cast<double>(moment.ticks) + std::nearbyint(seconds * TimeSpan::kTicksPerSecond);
  if (moved < 0) moved = 0;
  // As a double the largest tick count rounds up to 3155378976000000000, one past the limit, so a
  // sum equal to it has to be caught as well.
  if (moved >= static_cast<double>(kMaxDateTimeTicks)) return {kMaxDateTimeTicks, moment.kind};
  return {static_cast<std::int64_t>(moved), moment.kind};
}

std::string FormatSaveDateTime(const DateTime& given) {
  // Only a local moment is converted; one of unspecified kind keeps its ticks and gets no "Z".
  const DateTime moment = given.kind == DateTimeKind::Local ? given.ToUniversalTime() : given;
  std::int64_t days = FloorDiv(moment.ticks - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerDay);
  std::int64_t in_day = moment.ticks - DateTime::kUnixEpochTicks - days * TimeSpan::kTicksPerDay;
  std::int64_t year;
  unsigned month, day;
  CivilFromDays(days, year, month, day);
  auto seconds = static_cast<unsigned>(in_day / TimeSpan::kTicksPerSecond);
  auto fraction = static_cast<unsigned>(in_day % TimeSpan::kTicksPerSecond);
  char buffer[40];
  int length =
      std::snprintf(buffer, sizeof(buffer), "%04lld-%02u-%02uT%02u:%02u:%02u", static_cast<long long>(year),
                    month, day, seconds / 3600, seconds / 60 % 60, seconds % 60);
  std::string text(buffer, static_cast<std::size_t>(length));
  if (fraction != 0) {
    char digits[8];
    // Padding to seven digits keeps the leading zeros that give the fraction its size: 500 ticks
    // become "0000500" and are cut to "00005". The fraction is not zero here, so the cutting stops
    // before the text is empty.
    std::snprintf(digits, sizeof(digits), "%07u", fraction);
    std::string_view cut(digits, 7);
    while (cut.back() == '0') cut.remove_suffix(1);
    text += '.';
    text += cut;
  }
  if (moment.kind != DateTimeKind::Unspecified) text += 'Z';
  return text;
}

// The moment is assigned only after the whole text has passed, so a refused text leaves it
// unchanged.
bool ParseSaveDateTime(std::string_view text, DateTime& moment) {
  unsigned year, month, day, hour, minute, second;
  if (text.size() < 19 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
      text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
      text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
    return false;
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
  std::int64_t days = DaysFromCivil(year, month, day);
  std::int64_t check_year;
  unsigned check_month, check_day;
  // The way back turns a day the month lacks into a later month: 2026-04-31 returns as 1 May. Two
  // digits reach at most day 99, too few to come round to the same month, so the year needs no
  // comparison.
  CivilFromDays(days, check_year, check_month, check_day);
  if (check_month != month || check_day != day) return false;  // 31 April and the like
  std::size_t at = 19;
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // A tick is the seventh decimal of a second; an eighth digit could not be kept, so it is
      // refused rather than dropped.
      if (++digits > 7) return false;
      fraction = fraction * 10 + (text[at] - '0');
      ++at;
    }
    if (digits == 0) return false;
    // Scales the digits to ticks: ".5" has one digit, so six more steps make it 5000000.
    for (std::size_t i = digits; i < 7; ++i) fraction *= 10;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (at < text.size() && text[at] == 'Z') {
    kind = DateTimeKind::Utc;
    ++at;
  }
  // Anything left over, such as an offset like "+02:00", makes the text invalid.
  if (at != text.size()) return false;
  moment.ticks = DateTime::kUnixEpochTicks + days * TimeSpan::kTicksPerDay +
                 static_cast<std::int64_t>((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond +
                 fraction;
  moment.kind = kind;
  return true;
}

}  // namespace emberwall

namespace ember {
namespace {

using emberwall::DateTime;

// Both reading entries of the codec end here, so a JSON string and a bare text accept the same
// form.
void ReadDateTimeText(DateTime& moment, std::string_view text, ReadContext& context) {
  if (!emberwall::ParseSaveDateTime(text, moment)) {
    context.Fail("expected a date-time such as \"2026-03-01T08:30:00.5Z\", found \"" + std::string(text) +
                 "\"");
  }
}

}  // namespace

template <>
const Codec& CodecOf<DateTime>() {
  static const Codec codec{
      "DateTime",
      [](void* target, const Json& json, ReadContext& context) {
        if (!json.IsString()) {
          context.Fail("expected a date-time text, found " + std::string(json.KindName()));
        }
        ReadDateTimeText(*static_cast<DateTime*>(target), json.AsString(), context);
      },
      [](const void* source, Json& out, WriteContext&) {
        out = Json(emberwall::FormatSaveDateTime(*static_cast<const DateTime*>(source)));
      },
      [](void* target, std::string_view text, ReadContext& context) {
        ReadDateTimeText(*static_cast<DateTime*>(target), text, context);
      },
      [](void* target, const void* source, CloneContext&) {
        *static_cast<DateTime*>(target) = *static_cast<const DateTime*>(source);
      },
  };
  return codec;
}

}  // namespace ember
