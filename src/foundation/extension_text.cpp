/*
 * Converts times, amounts, vectors, table words and resource kinds into the forms the game uses,
 * and builds coloured description texts. The description functions share two file-level variables:
 * the current colours, and a lookup from localised tier name to colour. Each FormatDescription or
 * FormatTierDescription call first rebuilds that lookup, then fills in the numbers, and the tier
 * variants end by colouring the bracketed names. Colours passed to SetDescriptionColors therefore
 * show in the next description without a further call.
 */
#include "foundation/extension_text.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/error.h"
#include "foundation/extension_random.h"
#include "foundation/game_modes.h"
#include "foundation/localization.h"
#include "foundation/number_text.h"
#include "foundation/random_draw.h"
#include "foundation/time_helper.h"

namespace emberwall {
namespace {

DescriptionColors colors;
// Localised tier name (lower-cased ASCII) to hex colour; rebuilt before every description format.
std::vector<std::pair<std::string, std::string>> tier_colors;

std::string TwoDigitsAtLeast(std::int64_t value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is required: std::tolower is undefined for a negative char, which
  // the UTF-8 bytes of a localised name can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The pointer leads into tier_colors, so it holds only until the next RebuildColor.
const std::string* TierColorOf(std::string_view name) {
  std::string key = LowerAscii(name);
  for (const auto& [tier, color] : tier_colors) {
    if (tier == key) return &color;
  }
  return nullptr;
}

// Brackets vanish only around a known tier name; other bracketed text is copied with its brackets.
// The inner text is not trimmed, so "[ Rare ]" stays plain.
std::string ColorTierNames(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '[') {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t close = text.find(']', i + 1);
    if (close == std::string_view::npos || close == i + 1) {
      out.push_back(text[i++]);
      continue;
    }
    std::string_view inner = text.substr(i + 1, close - i - 1);
    if (const std::string* color = TierColorOf(inner)) {
      out += "<color=#" + *color + "><b>" + std::string(inner) + "</b></color>";
    } else {
      out.append(text.substr(i, close - i + 1));
    }
    i = close + 1;
  }
  return out;
}

}  // namespace

TimeSpan ConvertFloatToTimeSpan(float seconds) {
  return TimeSpan::FromMilliseconds(
      static_cast<std::int64_t>(std::round(static_cast<double>(seconds) * 1000.0)));
}

std::string FormatTimeMS(float seconds) {
  // Rounding up keeps a countdown from showing 00:00 while time is left: 0.2 s reads 00:01 and
  // 59.1 s reads 01:00.
  auto whole = static_cast<std::int64_t>(std::ceil(seconds));
  return TwoDigitsAtLeast(whole / 60) + ":" + TwoDigitsAtLeast(whole % 60);
}

int Pow3(int exp) {
  // Unsigned, because signed overflow is undefined. 3^19 = 1162261467 still fits an int; 3^20
  // comes back as -808182895.
  std::uint32_t result = 1;
  for (int i = 0; i < exp; ++i) result *= 3;  // wraps as 32-bit arithmetic does
  return static_cast<int>(result);
}

int CountBitsFallback(int mask) { return std::popcount(static_cast<std::uint32_t>(mask)); }

int BuildOrbMask(bool first, bool second, bool third) {
  return (first ? 1 : 0) | (second ? 2 : 0) | (third ? 4 : 0);
}

float SafeRatio01(const BigNumber& cur, const BigNumber& max) {
  if (max <= BigNumber(0)) return 0;
  double ratio = cur.Divide(max).ToDouble();
  // Written as a negation so that NaN, which fails every ordering comparison, also gives 0.
  if (!(ratio > 0)) return 0;
  return ratio > 1 ? 1.0f : static_cast<float>(ratio);
}

ember::Vec2 GetRandomPosition(ember::Vec2 range) {
  float x = RandomReal(-range.x, range.x);
  float y = RandomReal(range.y * 0.5f, range.y);
  return {x, y};
}

ember::Vec2 GetRandomAroundPoint(ember::Vec2 center, float radius) {
  ember::Vec2 unit;
  // Points of the square that fall outside the unit circle are drawn again, which keeps the result
  // within radius of the center and avoids crowding toward the corners. The number of random draws
  // can therefore differ between calls.
  do {
    unit = {RandomReal(-1, 1), RandomReal(-1, 1)};
  } while (unit.x * unit.x + unit.y * unit.y > 1);
  return center + unit * radius;
}

ember::Vec2 DegreeToVector2(float degrees) {
  float radians = degrees * 0.017453292f;
  ember::Vec2 v{std::cos(radians), std::sin(radians)};
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0.00001f ? v / length : ember::Vec2{0, 0};
}

ember::Vec2 GetDirection(ember::Vec2 start, ember::Vec2 end) {
  ember::Vec2 d = end - start;
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  return length > 0.00001f ? d / length : ember::Vec2{0, 0};
}

bool IsEqualVector3Zero(ember::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y) < 0.001f; }

bool IsSuitableDistance(ember::Vec2 a, ember::Vec2 b, float distance) {
  ember::Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y) <= distance;
}

std::vector<int> StringToIntList(std::string_view input, std::string_view splitter) {
  std::vector<int> result;
  if (input.empty()) return result;
  while (true) {
    // An empty splitter would match at 0 and remove nothing, so it is treated as not found and the
    // whole input becomes one piece.
    std::size_t at = splitter.empty() ? std::string_view::npos : input.find(splitter);
    std::string_view piece = detail::TrimSpace(input.substr(0, at));
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The parse must reach the end of the piece, so "12a" is dropped rather than read as 12, and a
    // number outside the int range is dropped too. "3, +4,x,,5" split by "," gives 3, 4, 5.
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) result.push_back(value);
    if (at == std::string_view::npos) break;
    input.remove_prefix(at + splitter.size());
  }
  return result;
}

std::string RemoveString(std::string_view origin, std::string_view removed) {
  if (origin.empty()) return {};
  // Without this return an empty pattern would match at i again and again, and the loop would not
  // end.
  if (removed.empty()) return std::string(origin);
  std::string out;
  std::size_t i = 0;
  while (true) {
    std::size_t at = origin.find(removed, i);
    out.append(origin.substr(i, at == std::string_view::npos ? std::string_view::npos : at - i));
    if (at == std::string_view::npos) break;
    // The search resumes behind the match in the origin, so remains that join up are not matched
    // again: "aabb" without "ab" leaves "ab".
    i = at + removed.size();
  }
  return out;
}

std::string RemoveSpaces(std::string_view input) { return RemoveString(input, " "); }

std::string ToReadableName(std::string_view input) {
  std::string out;
  for (std::size_t i = 0; i < input.size(); ++i) {
    char c = input[i];
    if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
        !std::isspace(static_cast<unsigned char>(input[i - 1])))
      out.push_back(' ');
    out.push_back(c);
  }
  return out;
}

bool ConvertStringToBool(std::string_view text, bool) {
  std::string_view trimmed = detail::TrimSpace(text);
  if (trimmed.empty()) return false;
  std::string lower = LowerAscii(trimmed);
  if (lower == "true" || lower == "yes" || lower == "y" || lower == "t" || lower == "1" || lower == "x")
    return true;
  if (lower == "false" || lower == "no" || lower == "n" || lower == "f" || lower == "0" || lower == "-")
    return false;
  if (trimmed == "\u2713") return true;
  // Other whole numbers count by value: "+2" is true, "00" is false. "0.5" stops at the point and
  // is false, as is a number too large for int.
  std::string_view digits = trimmed.front() == '+' ? trimmed.substr(1) : trimmed;
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size() && value != 0;
}

std::string_view ToRichTextTag(EResourceType type) {
  switch (type) {
    // The sprite index is not the enum value: Gem is 2 but uses sprite 3. Kinds without a case
    // give an empty text.
    case EResourceType::Gold: return "<sprite index=1>";
    case EResourceType::Gem: return "<sprite index=3>";
    case EResourceType::Energy: return "<sprite index=2>";
    case EResourceType::KeyGacha: return "<sprite index=6>";
    case EResourceType::Scroll: return "<sprite index=9>";
    case EResourceType::FortuneToken: return "<sprite index=12>";
    case EResourceType::Crown: return "<sprite index=13>";
    case EResourceType::BloodStone: return "<sprite index=14>";
    case EResourceType::BloodTicket: return "<sprite index=15>";
    case EResourceType::Ads: return "<sprite index=5>";
    case EResourceType::Potion: return "<sprite index=11>";
    case EResourceType::DevilStone: return "<sprite index=4>";
    default: return "";
  }
}

std::string_view ToRichTextTag(EInGameResourceType type) {
  switch (type) {
    case EInGameResourceType::Coin: return "<sprite=7>";
    case EInGameResourceType::Spirit: return "<sprite=10>";
    default: return "";
  }
}

int ToMask(ElementType element) {
  int value = static_cast<int>(element);
  // The range test also keeps the shift count from going negative for None. Ice (9) gives 1 << 8 =
  // 256, the same bit as EElementMask::Ice.
  return value >= 1 && value <= 11 ? 1 << (value - 1) : 0;
}

// Mapped by name because the two enums number their members differently: Poison is 6 in
// ElementType and 1 in EssenceElementType. None falls to Fire as well.
EssenceElementType ToEssenceElementType(ElementType element) {
  switch (element) {
    case ElementType::Poison: return EssenceElementType::Poison;
    case ElementType::Thunder: return EssenceElementType::Thunder;
    case ElementType::Dark: return EssenceElementType::Dark;
    case ElementType::Ice: return EssenceElementType::Ice;
    default: return EssenceElementType::Fire;
  }
}

EElementMask ParseElementMask(std::string_view raw, std::string_view sep) {
  std::int64_t bits = 0;
  for (std::string_view piece : detail::SplitPieces(raw, sep)) {
    if (piece.empty() || LowerAscii(piece) == "none") continue;
    auto parsed = detail::ParseEnumPiece(EnumTableOf<EElementMask>(), piece, true);
    if (!parsed) {
      ember::LogWarning("[EnemyBasicStatDataConfig] Unknown element token: '" + std::string(piece) +
                        "' in '" + std::string(raw) + "'");
      continue;
    }
    bits |= *parsed;
  }
  return static_cast<EElementMask>(bits);
}

ENavigation GetNavigationFromGameMode(EGamePlayMode mode) { return GameModeOf(mode).navigation; }

EArtifactType ConvertStringToArtifactType(std::string_view type_name) {
  std::string lower = LowerAscii(type_name);
  for (const auto& member : EnumTableOf<EArtifactType>().members) {
    // Value 0 is skipped so that "none" throws like an unknown name. The input is not trimmed, so
    // surrounding spaces make it throw too.
    if (member.value != 0 && LowerAscii(member.name) == lower)
      return static_cast<EArtifactType>(member.value);
  }
  throw std::invalid_argument("Unknown ArtifactType: " + std::string(type_name));
}

void SetDescriptionColors(DescriptionColors new_colors) { colors = std::move(new_colors); }
const DescriptionColors& CurrentDescriptionColors() { return colors; }

std::string HexColor(ember::Color color) { return ColorUtils::GetHexCodeFromRGB(color).substr(1); }

// Two tiers with the same localised name keep the first one's colour.
void RebuildColor() {
  // Must come before the loop: the duplicate test below would otherwise find the entries of the
  // previous rebuild and keep their old colours.
  tier_colors.clear();
  // 0 to 4 covers Common to Mythic and the five entries of colors.tier; a further tier needs this
  // bound and that array to grow together.
  for (int tier = 0; tier <= 4; ++tier) {
    std::string name(detail::TrimSpace(ExtensionLocalization::GetEnumString(
        ExtensionLocalization::HERO_TIER_TABLE, static_cast<HeroTier>(tier), "")));
    std::string key = LowerAscii(name);
    if (TierColorOf(key)) continue;
    tier_colors.push_back({key, colors.tier[tier]});
  }
}

std::string FormatStringThenColor(std::string_view description, std::string_view hex_color) {
  return "<color=#" + std::string(hex_color) + "><b>" + std::string(description) + "</b></color>";
}

std::string FormatTextThenColor(const BigNumber& current, const BigNumber& max, std::string_view prefix) {
  const std::string& color = current <= BigNumber(0) ? colors.not_enough : colors.buff;
  return std::string(prefix) + "<color=#" + color + "><b>" + current.ToString() + "</b></color>/" +
         max.ToString();
}

std::string FormatDescription(std::string_view description, float value) {
  return FormatDescription(description, std::vector<float>{value});
}

std::string FormatDescription(std::string_view description, const std::vector<float>& values) {
  RebuildColor();
  std::string text(description);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each pass works on the result of the one before; the value at index i goes with placeholder
    // number i.
    text = FillValuePlaceholder(text, static_cast<int>(i), FloatText(values[i]), colors.buff);
  }
  return text;
}

std::string FormatTierDescription(std::string_view description, float value) {
  RebuildColor();
  std::string text =
      ReplaceValuePlaceholder(description, "[x]", [&](const std::string& sign, const std::string& percent) {
        return "<color=#" + colors.buff + "><b>" + sign + FloatText(value) + percent + "</b></color>";
      });
  // Runs last, over text whose numbers are already in place; the tags added above contain no "[",
  // so this pass leaves them alone.
  return ColorTierNames(text);
}

std::string FormatTierDescription(std::string_view description, const std::vector<float>& values) {
  RebuildColor();
  std::string text(description);
  for (std::size_t i = 0; i < values.size(); ++i) {
    text = FillValuePlaceholder(text, static_cast<int>(i), FloatText(values[i]), colors.buff);
  }
  return ColorTierNames(text);
}

}  // namespace emberwall
