// The hero level reset: an owned hero above level 1 goes back to level 1 and the player gets back all that
// its level upgrades cost. A reset is paid one of three ways, each with its own count shared by every hero:
// free (once, ever, by default), by a rewarded ad (a few a day) or with a currency cost. The star is kept.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "config/game_resource.h"
#include "config/hero_level_reset_global_data_config.h"
#include "foundation/singleton.h"
#include "shell/rewarded_ad_offer.h"

namespace emberwall {

class LegionSaveData;
class UserHeroLevelResetData;

class HeroLevelResetManager : public Singleton<HeroLevelResetManager> {
 public:
  bool CanReset(const std::string& hero_id, EHeroLevelResetMethod method) const {
    return CanResetInternal(hero_id, method, true);
  }
  // Level 1, the refund granted, the count raised, saved at once. `rewards` is what was granted.
  bool TryReset(const std::string& hero_id, EHeroLevelResetMethod method, GameResourceList& rewards);
  bool TryResetFree(const std::string& hero_id, GameResourceList& rewards) {
    return TryReset(hero_id, EHeroLevelResetMethod::Free, rewards);
  }
  bool TryResetByCurrency(const std::string& hero_id, GameResourceList& rewards);
  // Starts the ad (false while that hero's ad still shows, or when none is ready); the reset happens in its
  // reward, which checks the limits again and calls `on_reset`.
  bool TryResetByAds(const std::string& hero_id, std::function<void(const GameResourceList&)> on_reset);

  int GetResetCount(const std::string& hero_id, EHeroLevelResetMethod method) const;
  int GetMaxResetCount(EHeroLevelResetMethod method) const;
  GameResourcePtr GetCurrencyCost() const;
  bool HasEnoughCurrencyCost() const;
  std::shared_ptr<LegionSaveData> GetUnlockedSaveData(const std::string& hero_id) const;
  // The save's section, made when missing and brought to today.
  UserHeroLevelResetData* ResetData() const;

  DESCRIBE(HeroLevelResetManager, ember::Component)

 private:
  bool CanResetInternal(const std::string& hero_id, EHeroLevelResetMethod method,
                        bool check_currency_cost) const;
  const HeroLevelResetGlobalDataConfig* Config() const;

  std::map<std::string, RewardedAdOffer> ad_offers_;  // one ad at a time for each hero
};

}  // namespace emberwall
