// The extension class's everyday conversions: times to texts, small bit masks, amount checks, vectors,
// words to booleans and element masks, the inline sprite tag of a resource, and the colour tags that
// descriptions put around their numbers and tier names. Numbers written into texts use "." and never a
// process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "foundation/big_number.h"
#include "foundation/date_time.h"
#include "foundation/game_enums.h"

namespace emberwall {

namespace names {
inline constexpr std::string_view STR_SCENE_LOBBY = "SceneLobby";
inline constexpr std::string_view STR_SCENE_GAMEPLAY = "SceneGamePlay";
inline constexpr std::string_view STR_SCENE_LOADING = "SceneLoading";
inline constexpr float TIME_DURATION_01 = 0.1f, TIME_DURATION_02 = 0.2f, TIME_DURATION_03 = 0.3f,
                       TIME_DURATION_05 = 0.5f, TIME_DURATION_08 = 0.8f, TIME_DURATION_1 = 1.0f;
inline constexpr std::string_view STR_ANIM_MOVE = "move", STR_ANIM_MOVE_1 = "move1",
                                  STR_SKILL_LOOP = "skill_loop";
inline constexpr std::string_view STR_ANIM_IDLE = "idle", STR_ANIM_IDLE_2 = "idle2",
                                  STR_ANIM_SKILL_IDLE = "skill_idle";
inline constexpr std::string_view STR_ANIM_DIE = "die", STR_ANIM_DIE_NORMAL = "die_normal";
inline constexpr std::string_view STR_ANIM_ATTACK = "attack", STR_ANIM_ATTACK_1 = "attack1",
                                  STR_ANIM_ATTACK_2 = "attack2", STR_ANIM_SKILL_ATTACK = "skill_attack";
inline constexpr std::string_view STR_ANIM_SPAWN = "spawn", STR_ANIM_SKILL = "skill",
                                  STR_ANIM_SKILL1 = "skill1", STR_ANIM_SKILL2 = "skill2";
inline constexpr std::string_view STR_ANIM_ULT = "ult", STR_ANIM_ULT_2 = "ult2", STR_ANIM_STUN = "stun",
                                  STR_ANIM_REWARD = "reward";
// Animation events.
inline constexpr std::string_view STR_ANIM_EVENT_HIT = "hit", STR_ANIM_EVENT_TAKE_HIT = "take_hit";
inline constexpr std::string_view STR_AIM_SUMMON = "summon", STR_AIM_BUFF = "buff",
                                  STR_AIM_BRUTAL_AURA_BUFF = "buff_speed";
inline constexpr std::string_view STR_ANIM_START = "start", STR_ANIM_END = "end", STR_ANIM_LOOP = "loop";
// Skins per hero tier.
inline constexpr std::string_view STR_SKIN_COMMON = "common", STR_SKIN_RARE = "rare", STR_SKIN_EPIC = "epic",
                                  STR_SKIN_LEGENDARY = "legend", STR_SKIN_MYTHIC = "mythic";
inline constexpr std::string_view STR_LAYER_DYNAMIC = "DynamicInstances",
                                  STR_LAYER_WORLD_SPACE_UI = "WorldSpaceUI";
}  // namespace names

// ---- Times and numbers -----------------------------------------------------------------------------------
// Whole milliseconds, halves away from zero.
TimeSpan ConvertFloatToTimeSpan(float seconds);
// "01:06" for 65.2 s: seconds rounded up, minutes not capped at 59.
std::string FormatTimeMS(float seconds);
// 3 to the power, in 32 bits; 1 below exponent 1.
int Pow3(int exp);
int CountBitsFallback(int mask);
int BuildOrbMask(bool first, bool second, bool third);
inline bool IsValid(const BigNumber& v) { return v > BigNumber(0); }
inline bool IsNullOrZero(const BigNumber& v) { return v <= BigNumber(0); }
// cur / max in [0, 1]; 0 when max is not above 0.
float SafeRatio01(const BigNumber& cur, const BigNumber& max);

// ---- Vectors -------------------------------------------------------------------------------------------
// x from [-range.x, range.x], y from [range.y / 2, range.y], x drawn first.
ember::Vec2 GetRandomPosition(ember::Vec2 range);
ember::Vec2 GetRandomAroundPoint(ember::Vec2 center, float radius);
ember::Vec2 DegreeToVector2(float degrees);
// Zero when the points are within 0.00001 of each other.
ember::Vec2 GetDirection(ember::Vec2 start, ember::Vec2 end);
bool IsEqualVector3Zero(ember::Vec2 vector);
bool IsSuitableDistance(ember::Vec2 a, ember::Vec2 b, float distance);

// ---- Texts ---------------------------------------------------------------------------------------------
// Pieces that are whole 32-bit numbers, in order; empty pieces are kept and skipped.
std::vector<int> StringToIntList(std::string_view input, std::string_view splitter);
std::string RemoveString(std::string_view origin, std::string_view removed);
// Only U+0020; enemy ids in spawn rows are written with spaces people add by hand.
std::string RemoveSpaces(std::string_view input);
// "Hero Tier" for HeroTier: a space before every capital but the first that follows no white space.
std::string ToReadableName(std::string_view input);
// true/yes/y/t/1/x/a check mark and non-zero numbers are true; everything else, blank text too, is false.
// `default_value` answers nothing: a blank or unknown word is false, as tables have always read it.
bool ConvertStringToBool(std::string_view text, bool default_value = false);

// ---- Resources and elements ---------------------------------------------------------------------------
std::string_view ToRichTextTag(EResourceType type);
std::string_view ToRichTextTag(EInGameResourceType type);
// The element's bit; 0 for None and values outside the elements.
int ToMask(ElementType element);
// Poison, Thunder, Dark and Ice keep theirs; every other element pays Fire essence.
EssenceElementType ToEssenceElementType(ElementType element);
// Element names split by `sep` and or'ed; "None" and blanks are skipped, an unknown name is logged and
// skipped.
EElementMask ParseElementMask(std::string_view raw, std::string_view sep);
ENavigation GetNavigationFromGameMode(EGamePlayMode mode);
// The artifact kind a table names ("dagger", in any case); throws std::invalid_argument
// "Unknown ArtifactType: NAME" for any other name.
EArtifactType ConvertStringToArtifactType(std::string_view type_name);

// ---- Description colours ---------------------------------------------------------------------------------
// The colours that descriptions use, as six hex digits; the colour table sets them when it loads.
struct DescriptionColors {
  std::string buff = "8FD14F";
  std::string not_enough = "FF5D6C";
  std::string tier[5] = {"AAB4C8", "4FA9FF", "B06BFF", "FFD04A", "FF5D6C"};
};
void SetDescriptionColors(DescriptionColors colors);
const DescriptionColors& CurrentDescriptionColors();
// Six upper-case hex digits of a colour, alpha dropped.
std::string HexColor(ember::Color color);

// Reads the localised tier names again, so that a change of language or colours is seen.
void RebuildColor();
// "<color=#C><b>TEXT</b></color>".
std::string FormatStringThenColor(std::string_view description, std::string_view hex_color);
// "PREFIX<color=#C><b>CUR</b></color>/MAX", in the not-enough colour when cur is not above 0.
std::string FormatTextThenColor(const BigNumber& current, const BigNumber& max, std::string_view prefix);
// Every {0} (with a leading + or % and a trailing % kept inside) in the buff colour.
std::string FormatDescription(std::string_view description, float value);
std::string FormatDescription(std::string_view description, const std::vector<float>& values);
// [x] in bold buff colour, then localised tier names in brackets in their tier's colour.
std::string FormatTierDescription(std::string_view description, float value);
std::string FormatTierDescription(std::string_view description, const std::vector<float>& values);

}  // namespace emberwall
