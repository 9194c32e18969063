// The recruit gacha's rules: the daily free and ad recruits, the costs of one and of ten recruits, and the
// roll. A roll draws a tier row by weight and a hero of that tier uniformly; before the first pity's roll no
// mythic can come at all, that roll gives the first pity's fixed reward, and from then on a run of rolls
// without a mythic ends in a forced mythic hero. A mythic result picks a mythic hero or its pieces, weighted
// by whether the player owns the hero. The rules pay and roll; the recruit screen grants and shows.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "config/game_resource.h"
#include "foundation/singleton.h"

namespace emberwall {

class HeroBasicStatGlobalDataConfig;
class RecruitRewardConfig;
class UserRecruitData;
struct RecruitMythicHeroReward;
struct RecruitReward;

EMBER_ENUM(EMythicRewardType, Hero = 0, HeroPiece = 1)

struct MythicRewardRoll {
  const RecruitMythicHeroReward* Reward = nullptr;
  EMythicRewardType RewardType = EMythicRewardType::Hero;
};

class RecruitNewManager : public Singleton<RecruitNewManager> {
 public:
  void Init() override;
  void EnsureInitialized() {
    if (!is_initialized_) Init();
  }
  bool IsInitialized() const { return is_initialized_; }

  static bool IsEnoughAds();
  // The ad charges left today, and how many each UTC day brings.
  static int RecruitAdsRemaining();
  static int RecruitAdsPerDay();
  // With a free recruit left: true and no cost. Otherwise the first affordable of the two costs, or the
  // second one, unaffordable.
  static bool IsEnoughX1(GameResourcePtr& cost);
  bool IsEnoughX10(GameResourcePtr& cost) const;
  bool TryConsumeRecruitAds();
  // A free recruit, else the first affordable cost, taken. On failure `used_cost` names the first choice.
  bool TryConsumeRecruitX1(GameResourcePtr& used_cost);
  // Counts `mul` recruits for the quests and the activity record, then makes `mul` rolls in order. A roll
  // that yields nothing adds nothing, so the list may be shorter.
  GameResourceList RandomRewards(int mul);
  // (rolls since the last mythic, the loop pity's count).
  std::pair<int, int> GetCurrentProgress() const;
  // Whether a recruit waits for the player (an ad charge, the free recruit, or the scrolls for one): the
  // recruit hints read it, also in a run, where no manager lives.
  static bool IsNotify();
  void UpdateNotify() const;
  // The wallet's Scroll or Gem changed.
  void UpdateNotifyByResource(const BigNumber& amount) const;
  bool HasConvert(const std::string& hero_id) const;

  // The first option the wallet can pay, else the last one with false; false and null without options.
  static bool TryPickCost(GameResourcePtr& cost, std::initializer_list<GameResourcePtr> options);

  DESCRIBE(RecruitNewManager, ember::Component)

 private:
  void OnNextDay();
  GameResourcePtr RollSingleReward();
  // A row by weight; the second leaves the Mythic rows out of the draw.
  const RecruitReward* RandomRecruitReward() const;
  const RecruitReward* RandomRecruitRewardExceptMythic() const;
  const RecruitReward* RollRecruitRow(bool except_mythic) const;
  GameResourcePtr RandomReward(HeroTier tier, const BigNumber& amount) const;
  std::string RandomIDLegionByTier(HeroTier tier) const;
  GameResourcePtr RandomMythicReward(const BigNumber& hero_amount, bool include_hero_piece) const;
  std::optional<MythicRewardRoll> RandomMythicRewardRoll(bool include_hero_piece) const;
  int GetMythicHeroWeight(const RecruitMythicHeroReward& reward) const;
  int GetMythicPieceWeight(const RecruitMythicHeroReward& reward) const;
  // A candidate names its hero; the others take no part in the mythic roll.
  static bool IsValidMythicReward(const RecruitMythicHeroReward& reward);
  bool IsOwned(const std::string& hero_id) const;
  static UserRecruitData* Data();
  static const RecruitRewardConfig* Table();
  const HeroBasicStatGlobalDataConfig* Heroes() const;

  bool is_initialized_ = false;
};

}  // namespace emberwall
