/*
 * Takes a hero back to level 1 and refunds its upgrades. The free, currency and ad ways all end in
 * TryReset, which makes the change; the other two entry points deal with the price or the ad
 * first. CanResetInternal is the gate they share, reading the hero's level from its legion record
 * and the used resets from the save's reset section.
 */
#include "lobby/legion/hero_level_reset_manager.h"

#include "config/global_data_config_loader.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "foundation/game_events.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_hero_level_reset_data.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"

namespace emberwall {

const HeroLevelResetGlobalDataConfig* HeroLevelResetManager::Config() const {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->HeroLevelResetConfig() : nullptr;
}

// Initialize runs on every call and not only when the section is made, so each count is read or
// raised on an up-to-date section. The user data owns the result.
UserHeroLevelResetData* HeroLevelResetManager::ResetData() const {
  UserData* data = UserResource::Data();
  if (!data) return nullptr;
  if (!data->HeroLevelResetData) data->HeroLevelResetData = std::make_shared<UserHeroLevelResetData>();
  data->HeroLevelResetData->Initialize();
  return data->HeroLevelResetData.get();
}

LegionSaveDataPtr HeroLevelResetManager::GetUnlockedSaveData(const std::string& hero_id) const {
  UserData* data = UserResource::Data();
  if (hero_id.empty() || !data || !data->LegionData || !data->LegionData->HasUnlockHero(hero_id))
    return nullptr;
  return data->LegionData->GetLegionSaveDataByIdNoFallback(hero_id);
}

int HeroLevelResetManager::GetResetCount(const std::string&, EHeroLevelResetMethod method) const {
  UserHeroLevelResetData* counts = ResetData();
  return counts ? counts->GetResetCount(method) : 0;
}

// Without a config the limit is 0, which allows no reset; a negative limit means no limit.
int HeroLevelResetManager::GetMaxResetCount(EHeroLevelResetMethod method) const {
  const HeroLevelResetGlobalDataConfig* config = Config();
  return config ? config->GetMaxResetCount(method) : 0;
}

GameResourcePtr HeroLevelResetManager::GetCurrencyCost() const {
  const HeroLevelResetGlobalDataConfig* config = Config();
  return config ? config->resetCurrencyCost : nullptr;
}

bool HeroLevelResetManager::HasEnoughCurrencyCost() const {
  GameResourcePtr cost = GetCurrencyCost();
  // No configured cost counts as affordable.
  return !cost || UserResource::IsEnoughResource(cost);
}

bool HeroLevelResetManager::CanResetInternal(const std::string& hero_id, EHeroLevelResetMethod method,
                                             bool check_currency_cost) const {
  LegionSaveDataPtr record = GetUnlockedSaveData(hero_id);
  if (!record || record->level <= 1 || !Config()) return false;
  int max = GetMaxResetCount(method);
  bool paid = method == EHeroLevelResetMethod::Currency && check_currency_cost;
  // With a limit of 1 the first reset passes at count 0 and the second is refused at count 1; a
  // limit of -1 skips the test.
  if (max >= 0 && GetResetCount(hero_id, method) >= max) return false;
  return !paid || HasEnoughCurrencyCost();
}

bool HeroLevelResetManager::TryReset(const std::string& hero_id, EHeroLevelResetMethod method,
                                     GameResourceList& rewards) {
  rewards.clear();
  LegionSaveDataPtr record = GetUnlockedSaveData(hero_id);
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroUpgradeCostGlobalDataConfig* costs = tables ? tables->HeroUpgradeCostConfig() : nullptr;
  UserHeroLevelResetData* counts = ResetData();
  // The price is left out of this check because TryResetByCurrency has already taken it: a player
  // with 100 who paid 80 would fail a second test with the 20 left. TryReset charges nothing
  // itself. Everything it needs is checked before the first change, so a refusal leaves level,
  // count and resources alone.
  if (!CanResetInternal(hero_id, method, false) || !record || !costs || !counts) return false;
  // Must come before the level is set to 1, since the refund is worked out from the level reached.
  GameResourceList refund = costs->GetHeroLevelRefundResources(hero_id, record->level);
  record->level = 1;
  counts->AddResetCount(method);
  rewards = UserResource::AddGameResource(refund);
  // Saved once level, count and refund have all changed, and signalled last, so listeners find the
  // finished state.
  UserDataManager::Ins().SaveUserData("TryReset");
  GameEvents::Fire(HeroUpgradedSignal(hero_id));
  return true;
}

bool HeroLevelResetManager::TryResetByCurrency(const std::string& hero_id, GameResourceList& rewards) {
  rewards.clear();
  if (!Config() || !CanResetInternal(hero_id, EHeroLevelResetMethod::Currency, true)) return false;
  // With no configured cost nothing is taken and the reset goes ahead.
  if (GameResourcePtr cost = GetCurrencyCost()) UserResource::Consume(cost);
  return TryReset(hero_id, EHeroLevelResetMethod::Currency, rewards);
}

// The result tells whether the ad started, not whether the hero was reset; on_reset runs only
// after a successful reset.
bool HeroLevelResetManager::TryResetByAds(const std::string& hero_id,
                                          std::function<void(const GameResourceList&)> on_reset) {
  if (!CanResetInternal(hero_id, EHeroLevelResetMethod::Ads, true)) return false;
  ember::Ref<HeroLevelResetManager> self(this);
  // The reward comes later, so the id and callback are captured by value and the manager is tested
  // before use. The count is shared by all heroes and may have reached its limit meanwhile, which
  // TryReset then refuses.
  return ad_offers_[hero_id].Show("hero_level_reset_" + hero_id, [self, hero_id, on_reset] {
    if (!self) return;
    GameResourceList rewards;
    if (self->TryReset(hero_id, EHeroLevelResetMethod::Ads, rewards) && on_reset) on_reset(rewards);
  });
}

}  // namespace emberwall
