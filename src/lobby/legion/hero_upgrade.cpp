/*
 * Carries out one paid upgrade step, of level or of star, for one hero. Both public functions go
 * through Upgrade, which looks up the tables and the hero's record, refuses a locked, maxed or
 * unaffordable step, and from there on changes state. Each refusal returns before the first
 * change, so a refused call leaves quests, wallet and record as they were. After payment the order
 * is record, analytics, save, signal, so listeners run once the new value has been handed over for
 * saving.
 */
#include "lobby/legion/hero_upgrade.h"

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "foundation/enum_table.h"
#include "foundation/game_events.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "shell/game_event_analytics.h"

namespace emberwall {

namespace {

enum class Step { Level, Star };

struct StepRules {
  const char* event;
  const char* value_field;
  const char* previous_field;
};

StepRules RulesOf(Step step) {
  if (step == Step::Level) return {"hero_upgrade_level", "level", "previous_level"};
  return {"hero_upgrade_star", "star", "previous_star"};
}

// Does nothing without a QuestManager, so an upgrade still goes through when no quests are loaded.
void CountForQuests() {
  QuestManager* quests = QuestManager::Find();
  if (!quests) return;
  quests->NotifyDailyQuest(EDailyQuestTarget::UpgradeLegion, 1, true);
  quests->NotifyWeeklyQuest(EWeeklyQuestTarget::UpgradeLegion, 1, true);
}

HeroUpgradeOutcome Upgrade(const std::string& hero_id, Step step) {
  HeroUpgradeOutcome outcome;
  UserData* data = UserResource::Data();
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroUpgradeCostGlobalDataConfig* costs = tables ? tables->HeroUpgradeCostConfig() : nullptr;
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  // Missing user data or tables end here too, with the outcome's default result, Locked, and an
  // empty cost.
  if (!data || !data->LegionData || !costs || !heroes || !data->LegionData->HasUnlockHero(hero_id))
    return outcome;
  UserLegionData& legion = *data->LegionData;
  LegionSaveDataPtr record = legion.GetLegionSaveDataById(hero_id, *heroes);
  if (!record) return outcome;

  // Captures record by reference, so after record is fetched again below the same call reads the
  // new value.
  auto value = [&] { return step == Step::Level ? record->level : record->star; };
  outcome.previous = outcome.current = value();
  bool at_maximum =
      step == Step::Level ? costs->IsHeroMaxLevel(hero_id, value()) : costs->IsHeroMaxStar(hero_id, value());
  if (at_maximum) {
    outcome.result = EHeroUpgradeResult::AtMaximum;
    return outcome;
  }
  // Priced by the value the hero holds now, not the one it will reach. The cost stays in the
  // outcome even when it can't be paid.
  outcome.cost = step == Step::Level ? costs->GetHeroUpgradeResourcesByLevel(hero_id, value())
                                     : costs->GetHeroUpgradeResourcesByStar(hero_id, value());
  if (!UserResource::IsEnoughResources(outcome.cost)) {
    outcome.result = EHeroUpgradeResult::NotEnough;
    return outcome;
  }

  CountForQuests();
  UserResource::Consume(outcome.cost);
  if (step == Step::Level) {
    legion.UpgradeLevelHero(hero_id, *costs);
  } else {
    legion.UpgradeStarHero(hero_id, *costs);
  }
  // Fetched again so that current is read from what the legion holds after the upgrade, not from
  // the earlier pointer.
  record = legion.GetLegionSaveDataById(hero_id, *heroes);
  outcome.current = value();
  outcome.result = EHeroUpgradeResult::Upgraded;
  // Reported only when the value really rose: from 4 to 5 a level step sends level 5 and
  // previous_level 4.
  if (outcome.current > outcome.previous) {
    StepRules rules = RulesOf(step);
    ember::platform::AnalyticsFields fields{{"hero_id", hero_id},
                                            {"tier", EnumText(record->tier)},
                                            {rules.value_field, std::int64_t{outcome.current}},
                                            {rules.previous_field, std::int64_t{outcome.previous}}};
    GameEventAnalytics::Track(rules.event, fields);
  }
  if (UserDataManager* manager = UserDataManager::Find()) manager->SaveUserData("OnClickUpgrade");
  GameEvents::Fire(HeroUpgradedSignal(hero_id));
  return outcome;
}

}  // namespace

HeroUpgradeOutcome UpgradeHeroLevel(const std::string& hero_id) { return Upgrade(hero_id, Step::Level); }
HeroUpgradeOutcome UpgradeHeroStar(const std::string& hero_id) { return Upgrade(hero_id, Step::Star); }

}  // namespace emberwall
