/*
 * Turns a UserData into save text and back, and repairs what was read until the rest of the
 * program can use it. Serialize converts the object to a JSON tree, mends its strings and writes
 * the text. DeserializeWithResult parses the text, reads it over a freshly constructed UserData
 * and calls PrepareForRuntime, which fills in missing sections, normalises their fields and then
 * migrates. Along that path a changed flag collects whether the result differs from what the file
 * held. NormalizeRuntimeFields is also called by UserData::EnsureRuntimeData, where sections may
 * still be null.
 */
#include "player/user_data_compatibility.h"

#include <algorithm>
#include <stdexcept>

#include "config/global_data_config_loader.h"
#include "engine/core/ascii_case.h"
#include "engine/data/codecs.h"
#include "engine/data/json.h"
#include "player/boss_raid_repair.h"
#include "player/dungeon_gate_data.h"
#include "player/infinity_tower_data.h"
#include "player/user_data.h"
#include "player/user_data_migrator.h"

namespace emberwall {
namespace {

// A name typed on a device can hold bytes that are no UTF-8; written raw they would make the file unreadable
// for ever, so each bad byte becomes U+FFFD.
bool MendUtf8(std::string& text) {
  std::string mended;
  bool bad = false;
  std::size_t at = 0;
  while (at < text.size()) {
    auto lead = static_cast<unsigned char>(text[at]);
    // The top bits of the lead byte give the sequence length: 0x41 is below 0x80 and gives 1, 0xC3
    // >> 5 is 6 and gives 2, 0xE2 >> 4 is 14 and gives 3, 0xF0 >> 3 is 30 and gives 4. A stray
    // continuation byte such as 0x82 matches none of these and gives 0, which marks it bad.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    // The size test rejects a sequence cut off by the end of the text and keeps the reads below in
    // range. Lead bytes 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 would
    // pass U+10FFFF.
    bool ok = length > 0 && at + static_cast<std::size_t>(length) <= text.size() && lead != 0xc0 &&
              lead != 0xc1 && lead <= 0xf4;
    // Each following byte must have the form 10xxxxxx; the loop stops at the first that does not.
    for (int i = 1; ok && i < length; ++i) ok = (static_cast<unsigned char>(text[at + i]) & 0xc0) == 0x80;
    if (ok && length >= 3) {
      auto second = static_cast<unsigned char>(text[at + 1]);
      if (lead == 0xe0 && second < 0xa0) ok = false;   // overlong
      if (lead == 0xed && second >= 0xa0) ok = false;  // surrogate
      if (lead == 0xf0 && second < 0x90) ok = false;   // overlong
      if (lead == 0xf4 && second >= 0x90) ok = false;  // past U+10FFFF
    }
    if (ok) {
      mended.append(text, at, static_cast<std::size_t>(length));
      at += static_cast<std::size_t>(length);
    } else {
      mended += "\xef\xbf\xbd";
      bad = true;
      // Moving on by one byte, not by the claimed length, keeps valid text that follows a bad lead
      // byte. The bytes 41 E2 82 become 'A' and two U+FFFD: E2 asks for three bytes where two are
      // left, and 82 is then a lone continuation byte.
      ++at;
    }
  }
  if (bad) text = std::move(mended);
  return bad;
}

// A damaged gate section: no gate below 1 (there is nothing to fight there) and no quick clears below none.
bool NormalizeGate(DungeonGateData& gate) {
  bool changed = false;
  if (gate.lastGateId < 1) {
    gate.lastGateId = 1;
    changed = true;
  }
  if (gate.bliztChanceRemain.Value() < 0) {
    gate.bliztChanceRemain.Set(0);
    changed = true;
  }
  return changed;
}

// Walks the whole tree, mending member names as well as values, since a bad byte in either would
// spoil the file. Numbers, booleans and nulls hold no text and are left alone.
void MendStrings(ember::Json& json) {
  switch (json.GetKind()) {
    case ember::Json::Kind::String: {
      std::string text = json.AsString();
      // The mending is done on a separate string, and the node is replaced only if something was
      // bad.
      if (MendUtf8(text)) json = ember::Json(std::move(text));
      return;
    }
    case ember::Json::Kind::Array:
      for (ember::Json& item : json.AsArray()) MendStrings(item);
      return;
    case ember::Json::Kind::Object:
      for (auto& member : json.AsObject()) {
        MendUtf8(member.first);
        MendStrings(member.second);
      }
      return;
    default: return;
  }
}

// Codecs for which null is a value in its own right. DeserializeWithResult uses this so that a
// null in such a field does not by itself mark the save as changed.
bool IsNullableKind(std::string_view codec) {
  return codec == "optional" || codec == "shared" || codec == "reference";
}

template <typename T>
bool DropNulls(std::vector<std::shared_ptr<T>>& list) {
  // The order of the remaining items is kept, and the result tells whether any were removed.
  // Callers rely on this before they dereference the items in a loop.
  return std::erase_if(list, [](const auto& item) { return !item; }) > 0;
}

// Whether the file names the section: under its key, or under the key in another letter case, which the
// reader takes for it just the same. A section read from the file holds the player's values, so the two
// must agree: setting it up again would put a new player's values over the player's own.
bool NamesSection(const ember::Json* save_object, std::string_view key) {
  if (!save_object || !save_object->IsObject()) return false;
  const ember::Json::Object& members = save_object->AsObject();
  return std::any_of(members.begin(), members.end(), [key](const ember::Json::Member& member) {
    return ember::SameIgnoringCase(member.first, key);
  });
}

// The section rule: a section the file names and holds is kept as read; a missing or null one is made
// (when needed) and initialised.
template <typename T, typename Init>
bool EnsureSection(std::shared_ptr<T>& section, const ember::Json* save_object, std::string_view key,
                   Init&& initialize) {
  try {
    // Without a save object, a section that exists is kept. With one, existence is not enough,
    // because the UserData constructor has already made every section: if the file has no
    // 'ShopData' key, the pointer is set but holds constructor defaults, so the section still has
    // to be initialised. A key written 'shopdata' counts as named and its values are kept.
    if (section && (!save_object || NamesSection(save_object, key))) return false;
    // The new object is stored in the section before initialize runs, because the registered
    // setups receive the whole UserData and can reach the section only through it.
    if (!section) section = std::make_shared<T>();
    initialize(*section);
    return true;
  } catch (const std::exception& error) {
    // DeserializeWithResult wraps this message in its own, so the final text gives both the stage
    // and the section key.
    throw std::runtime_error("[UserDataCompatibility] Failed preparing '" + std::string(key) +
                             "', Type=" + std::string(T::StaticType().name) + ": " + error.what());
  }
}

// For sections whose setup is their own Initialize without arguments.
template <typename T>
bool EnsureSection(std::shared_ptr<T>& section, const ember::Json* save_object, std::string_view key) {
  return EnsureSection(section, save_object, key, [](T& made) { made.Initialize(); });
}

}  // namespace

// Enum form, type suffix and observable form are also set in ReadSettings; a change to one side
// must be made on the other, or the reader will expect a different form from the one written.
ember::WriteContext UserDataCompatibility::WriteSettings() {
  ember::WriteContext context;
  context.enums_as_numbers = true;
  context.type_suffix = kTypeSuffix;
  context.observable_objects = true;
  context.own_fields_first = true;
  return context;
}

ember::ReadContext UserDataCompatibility::ReadSettings(std::string_view file_name) {
  ember::ReadContext context{std::string(file_name)};
  context.enums_as_numbers = true;
  context.skip_unknown_fields = true;
  // NamesSection ignores letter case to agree with this setting. If matching became exact here, a
  // key in another case would no longer be read but would still count as present, and its section
  // would miss its setup.
  context.match_case = false;
  context.null_keeps_value = true;
  context.lists_append = true;
  // The counterpart of non_finite_as_strings in Serialize, which writes infinities and NaN as
  // strings because JSON numbers cannot express them.
  context.non_finite_strings = true;
  context.observable_objects = true;
  context.type_suffix = kTypeSuffix;
  return context;
}

std::string UserDataCompatibility::Serialize(const UserData& data) {
  ember::WriteContext context = WriteSettings();
  ember::Json json = ember::WriteJson(data, context);
  // The mending works on the JSON tree, so the live data, passed as const, keeps its original
  // bytes.
  MendStrings(json);
  ember::JsonStyle style;
  style.non_finite_as_strings = true;
  return ember::WriteJsonText(json, style);
}

UserDataDeserializeResult UserDataCompatibility::DeserializeWithResult(std::string_view text,
                                                                       std::string_view file_name) {
  // Empty text is not an error: the caller gets a default result. Text that is not empty but
  // cannot be parsed throws.
  if (text.empty()) return {};
  std::string stage = "Parsing JSON";
  try {
    ember::Json json = ember::ParseJson(text, file_name);
    // JSON allows an array or a plain value at the top level, so a file that parses can still fail
    // here.
    if (!json.IsObject()) {
      throw ember::ContentError(file_name, "top level",
                                "expected an object (UserData), found " + std::string(json.KindName()));
    }
    stage = "Deserializing UserData";
    // Reading starts from constructor defaults, so a field absent from the file has a defined
    // value.
    auto data = std::make_shared<UserData>();
    bool changed = false;
    ember::ReadContext context = ReadSettings(file_name);
    // Notes fields for which the file gave no usable value: absent ones, and nulls where the codec
    // has no null. A null OwnerPlayerId is optional and does not count, while a null Version does.
    context.observe = [&](const void*, const ember::TypeInfo&, const ember::Field& field,
                          ember::Presence presence) {
      if (presence == ember::Presence::Absent ||
          (presence == ember::Presence::Null && !IsNullableKind(field.codec().type_name))) {
        changed = true;
      }
    };
    ember::ReadJson(json, *data, context);
    stage = "Preparing UserData for runtime";
    // The |= operator does not short-circuit, so the preparation runs even when the observer has
    // already set the flag. The same form is used throughout the functions below, where skipping a
    // call would skip a repair.
    changed |= PrepareForRuntime(*data, &json);
    return {data, changed};
  } catch (const std::exception& error) {
    throw std::runtime_error("[UserDataCompatibility] Failed at stage '" + stage + "': " + error.what());
  }
}

bool UserDataCompatibility::PrepareForRuntime(UserData& data, const ember::Json* save_object) {
  bool changed = false;
  // Version is 0 by default, so a file without it reaches this line with 0 and enters migration as
  // version 1.
  if (data.Version < 1) {
    data.Version = 1;
    changed = true;
  }
  changed |= EnsureSection(data.SettingData, save_object, "SettingData");
  changed |= EnsureSection(data.CampaignData, save_object, "CampaignData");
  // EnsureSection has either returned with a section in place or thrown, so the pointer can be
  // used without a check.
  changed |= data.CampaignData->EnsureRuntimeData();
  changed |= EnsureSection(data.ResourceData, save_object, "ResourceData");
  // The lambda ignores the section it is given, because a registered setup takes the whole
  // UserData and finds its section there.
  changed |= EnsureSection(data.DailyQuestData, save_object, "DailyQuestData",
                           [&](UserDailyQuestData&) { RunSectionSetup("DailyQuestData", data); });
  changed |= EnsureSection(data.WeeklyQuestData, save_object, "WeeklyQuestData",
                           [&](UserWeeklyQuestData&) { RunSectionSetup("WeeklyQuestData", data); });
  changed |= EnsureSection(data.AchievementData, save_object, "AchievementData",
                           [&](UserAchievementData&) { RunSectionSetup("AchievementData", data); });
  // This section has no setup beyond its constructor, so only a null pointer needs handling;
  // NewEnemyData below is treated the same way.
  if (!data.EnemyCodexData) {
    data.EnemyCodexData = std::make_shared<EnemyCodexData>();
    changed = true;
  }
  changed |= EnsureSection(data.ProfileData, save_object, "ProfileData");
  changed |= EnsureSection(data.TutorialData, save_object, "TutorialData");
  changed |= data.TutorialData->EnsureRuntimeData();
  // A save made before a starting feature existed lacks it, though every player has it from the start.
  const auto features_before = data.TutorialData->unlockedFeatures.size();
  data.TutorialData->UnlockFeature(UserTutorialData::StartingFeatures());
  // A larger count shows that at least one starting feature was missing and has been added.
  changed |= data.TutorialData->unlockedFeatures.size() != features_before;
  if (!data.NewEnemyData) {
    data.NewEnemyData = std::make_shared<NewEnemyData>();
    changed = true;
  }
  changed |= EnsureSection(data.UserLoginData, save_object, "UserLoginData");
  changed |= EnsureSection(data.UserDailyLogin3Data, save_object, "UserDailyLogin3Data");
  changed |= EnsureSection(data.UserDailyLogin28Data, save_object, "UserDailyLogin28Data");
  changed |= EnsureSection(data.UserDailyLogin7Data, save_object, "UserDailyLogin7Data");
  changed |= EnsureSection(data.UserRecruitData, save_object, "UserRecruitData");
  changed |= EnsureSection(data.TimeOutData, save_object, "TimeOutData");
  changed |= EnsureSection(data.ReconData, save_object, "ReconData");
  changed |= EnsureSection(data.RelayPackData, save_object, "RelayPackData");
  changed |= EnsureSection(data.ActivityData, save_object, "ActivityData");
  changed |= EnsureSection(data.LoginPassData, save_object, "LoginPassData");
  changed |= EnsureSection(data.BattlePassData, save_object, "BattlePassData");
  changed |= EnsureSection(data.EventPackageData, save_object, "EventPackageData");
  changed |= EnsureSection(data.PrivilegePackData, save_object, "PrivilegePackData");
  // Sections built from the tables take their setup; the others start as their constructor made them.
  auto set_up = [&](const char* key) { return [&data, key](auto&) { RunSectionSetup(key, data); }; };
  changed |= EnsureSection(data.LegionData, save_object, "LegionData", set_up("LegionData"));
  // The empty initialiser keeps the constructor's state, yet a section missing from the file is
  // still reported as changed.
  changed |= EnsureSection(data.ArtifactData, save_object, "ArtifactData", [](UserArtifactData&) {});
  changed |= EnsureSection(data.ShopData, save_object, "ShopData", set_up("ShopData"));
  changed |= EnsureSection(data.DailyLoginData, save_object, "DailyLoginData", set_up("DailyLoginData"));
  changed |= EnsureSection(data.BloodPathData, save_object, "BloodPathData", set_up("BloodPathData"));
  changed |= EnsureSection(data.BossRaidData, save_object, "BossRaidData", set_up("BossRaidData"));
  changed |= EnsureSection(data.GoldenDwarfWarehouseData, save_object, "GoldenDwarfWarehouseData",
                           [](GoldenDwarfWarehouseData&) {});
  changed |= EnsureSection(data.SpellCasterArchivesData, save_object, "SpellCasterArchivesData",
                           [](SpellCasterArchivesData&) {});
  changed |= EnsureSection(data.InfinityTowerData, save_object, "InfinityTowerData");
  changed |= EnsureSection(data.MappingMainData, save_object, "MappingMainData", set_up("MappingMainData"));
  changed |= EnsureSection(data.FortressWallData, save_object, "FortressWallData");
  changed |= EnsureSection(data.HeroLevelResetData, save_object, "HeroLevelResetData");
  changed |= EnsureSection(data.IAPData, save_object, "IAPData", [](UserIAPData&) {});
  changed |= EnsureSection(data.NewIAPData, save_object, "NewIAPData");
  changed |= EnsureSection(data.LWNewData, save_object, "LWNewData", set_up("LWNewData"));
  // This comes after the sections exist and before migration, so the migrator works on lists
  // already cleared of null items.
  changed |= NormalizeRuntimeFields(data);
  // Kept for the error text, as a failed migration may already have moved Version, and for the
  // comparison at the end, which reports a version step as a change.
  int before = data.Version;
  try {
    UserDataMigrator::Migrate(data);
  } catch (const std::exception& error) {
    throw std::runtime_error("[UserDataCompatibility] Migration failed. Version=" + std::to_string(before) +
                             ": " + error.what());
  }
  return changed || data.Version != before;
}

// Each section is tested for null first, because EnsureRuntimeData calls this before it replaces
// missing sections. The result is true only if a repair reported a change, so data already in
// order passes through as unchanged.
bool UserDataCompatibility::NormalizeRuntimeFields(UserData& data) {
  bool changed = false;
  if (auto& campaign = data.CampaignData) {
    changed |= campaign->EnsureRuntimeData();
    // Null chapters must go before the loop, which dereferences each one; the same order is
    // repeated for sub-chapters and difficulty entries.
    changed |= DropNulls(campaign->UserChapterDataList);
    for (const auto& chapter : campaign->UserChapterDataList) {
      changed |= DropNulls(chapter->subChapters);
      for (const auto& sub : chapter->subChapters) {
        changed |= DropNulls(sub->campaignWaveRewardProgresses);
        changed |= DropNulls(sub->subChapterCrownDataList);
      }
    }
    changed |= DropNulls(campaign->UserCampaignDifficultDataList);
    for (const auto& difficult : campaign->UserCampaignDifficultDataList) {
      changed |= DropNulls(difficult->CampaignWaveRewardProgressList);
    }
  }
  // Items read with a member missing or null keep their defaults (None, 0); null items go.
  if (auto& wallet = data.ResourceData) changed |= DropNulls(wallet->gameResources);
  if (auto& recon = data.ReconData) changed |= DropNulls(recon->GameResources);
  if (auto& profile = data.ProfileData) {
    changed |= DropNulls(profile->avatarProfiles);
    changed |= profile->Normalize();
  }
  // Older builds appended doubled-reward days out of order after a clock change; the lookups need order.
  for (DailyLoginCalendar* calendar : {static_cast<DailyLoginCalendar*>(data.UserDailyLogin3Data.get()),
                                       static_cast<DailyLoginCalendar*>(data.UserDailyLogin28Data.get()),
                                       static_cast<DailyLoginCalendar*>(data.UserDailyLogin7Data.get())}) {
    // Checking the order first avoids reporting a change for a list that needs none. Days 3, 5, 4
    // become 3, 4, 5 and set the flag; 3, 3, 4 already counts as sorted and is left alone. A
    // missing calendar arrives as a null pointer and is skipped.
    if (!calendar || std::is_sorted(calendar->claimedX2Days.begin(), calendar->claimedX2Days.end())) continue;
    std::sort(calendar->claimedX2Days.begin(), calendar->claimedX2Days.end());
    changed = true;
  }
  if (auto& daily = data.DailyQuestData) {
    changed |= DropNulls(daily->dailyQuestDataList);
    changed |= DropNulls(daily->progressSteps);
  }
  if (auto& weekly = data.WeeklyQuestData) {
    changed |= DropNulls(weekly->weeklyQuestDataList);
    changed |= DropNulls(weekly->progressSteps);
  }
  if (auto& achievements = data.AchievementData) changed |= DropNulls(achievements->achievements);
  if (auto& codex = data.EnemyCodexData) changed |= DropNulls(codex->enemySlainProgresses);
  if (auto& enemies = data.NewEnemyData) changed |= DropNulls(enemies->entries);
  if (auto& relay = data.RelayPackData) changed |= DropNulls(relay->packs);
  if (auto& activity = data.ActivityData) changed |= DropNulls(activity->dailyActivities);
  if (auto& passes = data.LoginPassData) changed |= DropNulls(passes->passes);
  if (auto& battle = data.BattlePassData) {
    changed |= DropNulls(battle->tracks);
    changed |= DropNulls(battle->passes);
  }
  if (auto& packages = data.EventPackageData) changed |= DropNulls(packages->activatedPackages);
  if (auto& privileges = data.PrivilegePackData) changed |= DropNulls(privileges->packs);
  if (auto& legion = data.LegionData) changed |= legion->Normalize();
  if (auto& artifacts = data.ArtifactData) changed |= artifacts->Normalize();
  if (auto& shop = data.ShopData) changed |= shop->Normalize();
  if (auto& login = data.DailyLoginData) changed |= login->Normalize();
  if (auto& path = data.BloodPathData) changed |= path->Normalize();
  // The repair gets a null configuration when the global loader does not exist yet, so it has to
  // cope without the table.
  if (auto& raid = data.BossRaidData)
    changed |= RepairBossRaidData(
        *raid, GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BossRaidConfig() : nullptr);
  if (auto& map = data.MappingMainData) changed |= map->Normalize();
  if (auto& wall = data.FortressWallData) changed |= wall->Normalize();
  if (auto& offers = data.NewIAPData) changed |= offers->Normalize();
  if (auto& tower = data.InfinityTowerData) changed |= tower->Normalize();
  // Both gate sections follow the same limits: a stored lastGateId of 0 becomes 1, and a
  // bliztChanceRemain of -2 becomes 0.
  if (auto& dwarf = data.GoldenDwarfWarehouseData) changed |= NormalizeGate(*dwarf);
  if (auto& archives = data.SpellCasterArchivesData) changed |= NormalizeGate(*archives);
  return changed;
}

}  // namespace emberwall
