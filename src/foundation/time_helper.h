// Small shared helpers of the save sections, timers and screens: UTC time stamps and countdown texts, short
// money and time texts, colour codes and stable identifiers derived from names. The inline sprite tags and
// fixed formats the screens share are here too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "foundation/date_time.h"

namespace emberwall {

namespace constants {
inline constexpr std::string_view STR_TEXT_SPRITE_CRITICAL = "<sprite index=0>";
inline constexpr std::string_view STR_TEXT_SPRITE_GOLD = "<sprite index=1>";
inline constexpr std::string_view STR_TEXT_SPRITE_ENERGY = "<sprite index=2>";
inline constexpr std::string_view STR_TEXT_SPRITE_GEM = "<sprite index=3>";
inline constexpr std::string_view STR_TEXT_SPRITE_DEVIL_STONE = "<sprite index=4>";
inline constexpr std::string_view STR_TEXT_SPRITE_AD = "<sprite index=5>";
inline constexpr std::string_view STR_TEXT_SPRITE_KEY_GACHA = "<sprite index=6>";
inline constexpr std::string_view STR_TEXT_SPRITE_COIN = "<sprite index=7>";
inline constexpr std::string_view STR_TEXT_SPRITE_SCROLL = "<sprite index=9>";
inline constexpr std::string_view STR_TEXT_SPRITE_SOUL = "<sprite index=10>";
inline constexpr std::string_view STR_TEXT_SPRITE_WHEEL_COIN = "<sprite index=12>";
inline constexpr std::string_view STR_TEXT_SPRITE_CROWN = "<sprite index=13>";
inline constexpr std::string_view STR_TEXT_SPRITE_BLOOD_STONE = "<sprite index=14>";
inline constexpr std::string_view STR_TEXT_SPRITE_BLOOD_TICKET = "<sprite index=15>";
inline constexpr std::string_view STR_TEXT_SPRITE_ATTACK = "<sprite index=16>";
inline constexpr std::string_view STR_TEXT_SPRITE_SHIELD = "<sprite index=17>";
inline constexpr std::string_view STR_TEXT_SPRITE_MANA = "<sprite index=18>";
inline constexpr std::string_view STR_TEXT_SPRITE_SPEED_ATTACK = "<sprite index=19>";
inline constexpr std::string_view STR_TEXT_MISS = "Miss";
inline constexpr std::string_view FULL_DAY_FORMAT = "dd/MM/yyyy HH:mm:ss";
inline constexpr float UPDATE_TIMER_INTERVAL_1 = 0.25f;  // seconds between two refreshes of a timer text
inline constexpr std::string_view STR_MAX = "MAX";
inline constexpr std::string_view STR_END_TAG_COLOR = "</color>";
}  // namespace constants

// "3h 4m 5s".
std::string FormatTimeHms(int hours, int minutes, int seconds);
// "03:04:05".
std::string FormatTimeDot(int hours, int minutes, int seconds);

// UTC stamps of the save data. Every incoming time is first taken to UTC: a local time is converted, one of
// unknown kind is read as UTC.
class TimeHelperUtc {
 public:
  static DateTime UtcNow() { return DateTime::UtcNow(); }
  static DateTime Normalize(DateTime time);
  static std::string SaveUtcString(DateTime time);
  static std::string NowUtcString() { return SaveUtcString(UtcNow()); }
  // Now when the text is empty or no date.
  static DateTime ParseUtcString(std::string_view text);
  // The moment in the device's local time, in a pattern of DateTime::Format.
  static std::string ToDisplayString(DateTime utc_time, std::string_view pattern);
  static bool IsNewDay(DateTime last_utc, DateTime now_utc);
  static bool IsCooldownOver(DateTime last_utc, TimeSpan cooldown);
  static TimeSpan Remaining(DateTime target_utc);
  static bool IsExpired(DateTime target_utc);
  // "2d 03:04:05" from a day on, else "03:04:05"; no sign, no fraction.
  static std::string FormatCountdown(TimeSpan remain);
};

// The same on the clock directly, without taking times to UTC first.
class TimeHelper {
 public:
  static DateTime UtcNow() { return DateTime::UtcNow(); }
  static std::string SaveUtcString(DateTime time) { return time.ToRoundTrip(); }
  static std::string NowUtcString() { return SaveUtcString(UtcNow()); }
  // Now when the text is empty; now with a warning when it is no date.
  static DateTime ParseUtcString(std::string_view text);
  static std::string ToDisplayString(DateTime utc_time, std::string_view pattern);
  static bool IsNewDay(DateTime last_utc, DateTime now_utc) { return last_utc.Date() < now_utc.Date(); }
  static bool IsCooldownOver(DateTime last_utc, TimeSpan cooldown, DateTime now_utc) {
    return now_utc - last_utc >= cooldown;
  }
};

class TextValidator {
 public:
  // "999", "1k", "1,5k", "2,3m": the comma marks the first decimal, which is cut, not rounded.
  static std::string GetMoneyValidate(int amount);
  // "1:2:5" for 3725 seconds, without leading zeros.
  static std::string GetTimeValidate(int total_second);
};

class ColorUtils {
 public:
  // "#RRGGBB", upper case, alpha ignored.
  static std::string GetHexCodeFromRGB(ember::Color color);
  // [0, 1] to a byte, cut toward zero: 0.5 gives 127.
  static std::uint8_t ToByte(float f);
};

// A 16-byte identifier, in the byte order whose text form reads the first three groups little-endian.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};
  // 32 lower-case hexadecimal digits.
  std::string ToStringN() const;
  // xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx.
  std::string ToString() const;
  friend bool operator==(const Guid&, const Guid&) = default;
  // A random version-4 identifier from the engine's generator.
  static Guid NewGuid();
};

class GuidUtils {
 public:
  // The same name always gives the same identifier: buffs keep one identity in every run. Throws
  // std::invalid_argument naming "input" for an empty name.
  static Guid CreateGuidFromString(std::string_view input);
};

}  // namespace emberwall
