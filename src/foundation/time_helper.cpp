/*
 * Turns times, amounts, colours and identifiers into text, and answers the new-day, cooldown and
 * expiry questions. TimeHelperUtc passes the moments it is given through Normalize before
 * comparing or printing them, while TimeHelper uses them as they come. A Guid is made either from
 * the engine's generator or from the MD5 digest of a name, and both kinds share the same text
 * forms.
 */
#include "foundation/time_helper.h"

#include <md5.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/error.h"

namespace emberwall {
namespace {

// Pads but never cuts: 5 gives "05" and 123 stays "123".
std::string TwoDigits(std::int64_t value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}

std::string HexOf(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 15]);
  }
  return out;
}

}  // namespace

std::string FormatTimeHms(int hours, int minutes, int seconds) {
  return std::to_string(hours) + "h " + std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}
std::string FormatTimeDot(int hours, int minutes, int seconds) {
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

DateTime TimeHelperUtc::Normalize(DateTime time) {
  if (time.kind == DateTimeKind::Local) return time.ToUniversalTime();
  // The ticks stay unchanged and only the kind is set, so an unknown time is relabelled, not
  // shifted.
  return {time.ticks, DateTimeKind::Utc};
}

std::string TimeHelperUtc::SaveUtcString(DateTime time) { return Normalize(time).ToRoundTrip(); }

DateTime TimeHelperUtc::ParseUtcString(std::string_view text) {
  if (auto parsed = DateTime::Parse(text)) return Normalize(*parsed);
  // The fallback is silent here, while TimeHelper logs a warning for a text that is no date.
  return UtcNow();
}

std::string TimeHelperUtc::ToDisplayString(DateTime utc_time, std::string_view pattern) {
  return Normalize(utc_time).ToLocalTime().Format(pattern);
}

bool TimeHelperUtc::IsNewDay(DateTime last_utc, DateTime now_utc) {
  // Calendar dates are compared, not elapsed time: 23:59 to 00:01 is a new day, and a clock set
  // back is not.
  return Normalize(last_utc).Date() < Normalize(now_utc).Date();
}

bool TimeHelperUtc::IsCooldownOver(DateTime last_utc, TimeSpan cooldown) {
  return UtcNow() - Normalize(last_utc) >= cooldown;
}

// Negative once the target has passed.
TimeSpan TimeHelperUtc::Remaining(DateTime target_utc) { return Normalize(target_utc) - UtcNow(); }

bool TimeHelperUtc::IsExpired(DateTime target_utc) { return UtcNow() >= Normalize(target_utc); }

std::string TimeHelperUtc::FormatCountdown(TimeSpan remain) {
  std::int64_t ticks = remain.ticks < 0 ? -remain.ticks : remain.ticks;
  std::int64_t seconds = ticks / TimeSpan::kTicksPerSecond;
  std::int64_t days = seconds / 86'400;
  // 183845 seconds give 2 days, then 51 % 24 = 3 hours, 3064 % 60 = 4 minutes and 5 seconds: "2d
  // 03:04:05".
  std::string clock =
      TwoDigits(seconds / 3600 % 24) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
  return days >= 1 ? std::to_string(days) + "d " + clock : clock;
}

DateTime TimeHelper::ParseUtcString(std::string_view text) {
  if (text.empty()) return UtcNow();
  if (auto parsed = DateTime::Parse(text)) return *parsed;
  ember::LogWarning("[TimeHelper] Parse fail: " + std::string(text) + ", fallback to UtcNow");
  return UtcNow();
}

std::string TimeHelper::ToDisplayString(DateTime utc_time, std::string_view pattern) {
  return utc_time.ToLocalTime().Format(pattern);
}

// 1,550 leaves a rest of 550 and gives "1,5k"; 1,099 leaves 99, under a tenth, and gives "1k".
// Cutting keeps 999,999 at "999,9k". Negative amounts reach neither threshold and are written in
// full.
std::string TextValidator::GetMoneyValidate(int amount) {
  if (amount >= 1'000'000) {
    int rest = amount % 1'000'000;
    std::string whole = std::to_string(amount / 1'000'000);
    return rest >= 100'000 ? whole + "," + std::to_string(rest / 100'000) + "m" : whole + "m";
  }
  if (amount >= 1'000) {
    int rest = amount % 1'000;
    std::string whole = std::to_string(amount / 1'000);
    return rest >= 100 ? whole + "," + std::to_string(rest / 100) + "k" : whole + "k";
  }
  return std::to_string(amount);
}

std::string TextValidator::GetTimeValidate(int total_second) {
  int hours = total_second / 3600;
  int minutes = total_second / 60 - hours * 60;
  return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(total_second % 60);
}

std::uint8_t ColorUtils::ToByte(float f) {
  // Clamping comes first because converting a float outside the byte's range is undefined.
  float clamped = std::clamp(f, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(clamped * 255.0f);
}

std::string ColorUtils::GetHexCodeFromRGB(ember::Color color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  for (float channel : {color.r, color.g, color.b}) {
    std::uint8_t byte = ToByte(channel);
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 15]);
  }
  return out;
}

std::string Guid::ToStringN() const {
  // The first three groups are stored lowest byte first, so bytes 00 01 02 03 must print as
  // "03020100"; the last eight keep their order.
  std::array<std::uint8_t, 16> ordered = {bytes[3],  bytes[2],  bytes[1],  bytes[0], bytes[5],  bytes[4],
                                          bytes[7],  bytes[6],  bytes[8],  bytes[9], bytes[10], bytes[11],
                                          bytes[12], bytes[13], bytes[14], bytes[15]};
  return HexOf(ordered.data(), ordered.size());
}

std::string Guid::ToString() const {
  std::string n = ToStringN();
  return n.substr(0, 8) + "-" + n.substr(8, 4) + "-" + n.substr(12, 4) + "-" + n.substr(16, 4) + "-" +
         n.substr(20);
}

Guid Guid::NewGuid() {
  Guid guid;
  ember::Random& rng = ember::Engine::Current().Rng();
  for (std::size_t i = 0; i < 16; i += 8) {
    std::uint64_t word = rng.NextU64();
    // Shifting takes the low byte first on every platform, so a seed gives the same identifier
    // everywhere. Each call advances the shared generator by two draws.
    for (std::size_t k = 0; k < 8; ++k) guid.bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  // Byte 7, not 6, holds the version, because ToStringN prints it first in the third group.
  guid.bytes[7] = static_cast<std::uint8_t>((guid.bytes[7] & 0x0f) | 0x40);  // version 4
  guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  return guid;
}

Guid GuidUtils::CreateGuidFromString(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input: a name is needed to derive an identifier");
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  Guid guid;
  // The 16 digest bytes fill the Guid exactly and no version bits are set. Changing them, or the
  // case or spacing of a name, would change the identifiers derived from it.
  MD5Final(guid.bytes.data(), &context);
  return guid;
}

}  // namespace emberwall
