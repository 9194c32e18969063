/*
 * Pays for recruits and rolls their rewards, keeping the player's counters in UserRecruitData and
 * reading costs, weights and pity counts from RecruitRewardConfig. Paying and rolling are separate
 * calls: the consume methods take an ad charge, a free recruit or a cost, and RandomRewards then
 * raises the counters and makes the rolls without checking that a payment was made. A roll picks a
 * tier row by weight, then a hero of that tier, with the two pity rules able to override the draw.
 * The notify signal is recomputed at start, after a daily reset and when a watched resource
 * changes.
 */
#include "lobby/gacha/recruit_new_manager.h"

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/recruit_reward_config.h"
#include "engine/core/engine.h"
#include "foundation/game_events.h"
#include "foundation/time_manager_utc.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_service.h"
#include "player/user_resource.h"

namespace emberwall {

void RecruitNewManager::Init() {
  // A second call would subscribe again, so each wallet change would then fire the notify signal
  // twice.
  if (is_initialized_) return;
  Singleton::Init();
  OnNextDay();
  // OnNextDay returns early when there is nothing to reset, without firing the signal, so the
  // first notify state is sent here regardless.
  UpdateNotify();
  // Both subscriptions are tied to this object's lifetime, because their callbacks capture a raw
  // this.
  UserLoginService::OnNewUtcDay(ember::Lifetime(*this), [this](DateTime) { OnNextDay(); });
  // Only these two are watched, whatever the table's costs: the table rule holds the costs to them.
  for (EResourceType type : {EResourceType::Scroll, EResourceType::Gem}) {
    if (GameResourcePtr held = UserResource::GetResource(type))
      held->Amount.Subscribe(ember::Lifetime(*this),
                             [this](const BigNumber& amount) { UpdateNotifyByResource(amount); });
  }
  is_initialized_ = true;
}

// The pointer is borrowed from the user data and is null until that exists. Methods here look it
// up on each call instead of storing it, and check it before use.
UserRecruitData* RecruitNewManager::Data() {
  UserData* data = UserResource::Data();
  return data ? data->UserRecruitData.get() : nullptr;
}

const RecruitRewardConfig* RecruitNewManager::Table() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->RecruitRewardConfig() : nullptr;
}

const HeroBasicStatGlobalDataConfig* RecruitNewManager::Heroes() const {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->HeroStatConfig() : nullptr;
}

void RecruitNewManager::OnNextDay() {
  UserRecruitData* data = Data();
  const RecruitRewardConfig* table = Table();
  if (!data || !table) return;
  // The reset gets the day as a UTC index together with the daily allowances from the table. A
  // false result means nothing was changed, so neither a save nor a signal follows.
  if (!data->TryResetDaily(table->recruitAdsInitial, table->recruitFreeInitial,
                           TimeManagerUTC::ToDayIndexUtc()))
    return;
  UserDataManager::Ins().SaveUserDataImmediate("OnNextDay");
  UpdateNotify();
}

// Options are tried in order, so the order states the preference. With a cost of 1 scroll listed
// before 100 gems, a wallet of 0 scrolls and 250 gems yields the gems and true; with 50 gems it
// yields the gems and false, so a caller can still show a price. Null options are skipped in the
// search, but the last one is handed back as it is, so cost can be null after a false result.
bool RecruitNewManager::TryPickCost(GameResourcePtr& cost, std::initializer_list<GameResourcePtr> options) {
  cost = nullptr;
  if (options.size() == 0) return false;
  for (const GameResourcePtr& option : options) {
    if (option && UserResource::IsEnoughResource(option)) {
      cost = option;
      return true;
    }
  }
  // Taking the element before end() needs a non-empty list, which the size check above guarantees.
  cost = *(options.end() - 1);
  return false;
}

bool RecruitNewManager::IsEnoughAds() {
  UserRecruitData* data = Data();
  return data && data->HasRecruitAds();
}

// A stored count below zero is reported as 0.
int RecruitNewManager::RecruitAdsRemaining() {
  UserRecruitData* data = Data();
  return data ? std::max(data->recruitAdsRemaining, 0) : 0;
}

int RecruitNewManager::RecruitAdsPerDay() {
  const RecruitRewardConfig* table = Table();
  return table ? table->recruitAdsInitial : 0;
}

bool RecruitNewManager::IsEnoughX1(GameResourcePtr& cost) {
  cost = nullptr;
  UserRecruitData* data = Data();
  // True with a null cost is how a caller recognises the free recruit, so test the pointer before
  // showing a price. This check precedes the table lookup, so a free recruit needs no table.
  if (data && data->HasRecruitFree()) return true;
  const RecruitRewardConfig* table = Table();
  if (!table) return false;
  return TryPickCost(cost, {table->resourceConsume, table->resourceConsumeConversion});
}

// Ten recruits have their own pair of costs, and the free recruit plays no part here.
bool RecruitNewManager::IsEnoughX10(GameResourcePtr& cost) const {
  cost = nullptr;
  const RecruitRewardConfig* table = Table();
  if (!table) return false;
  return TryPickCost(cost, {table->resourceConsumeX10, table->resourceConsumeConversionX10});
}

bool RecruitNewManager::TryConsumeRecruitAds() {
  UserRecruitData* data = Data();
  if (!data || !data->TryConsumeRecruitAd()) return false;
  UserDataManager::Ins().SaveUserDataImmediate("TryConsumeRecruitAds");
  return true;
}

// On success, used_cost tells the two ways of paying apart: null for the free recruit, otherwise
// the cost that was consumed.
bool RecruitNewManager::TryConsumeRecruitX1(GameResourcePtr& used_cost) {
  used_cost = nullptr;
  UserRecruitData* data = Data();
  if (data && data->TryConsumeRecruitFree()) {
    UserDataManager::Ins().SaveUserDataImmediate("TryConsumeRecruitX1");
    return true;
  }
  const RecruitRewardConfig* table = Table();
  if (!table) return false;
  GameResourcePtr cost;
  if (TryPickCost(cost, {table->resourceConsume, table->resourceConsumeConversion}) && cost) {
    UserResource::Consume(cost);
    used_cost = cost;
    return true;
  }
  // TryPickCost leaves the last option in cost when nothing is affordable; the caller is told the
  // first choice instead, so the two differ on purpose from what IsEnoughX1 reports.
  used_cost = table->resourceConsume;
  return false;
}

// Quests and the activity record receive the full count up front, whatever the rolls then yield.
GameResourceList RecruitNewManager::RandomRewards(int mul) {
  if (QuestManager* quests = QuestManager::Find()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::RecruitLegion, mul, true);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::RecruitLegion, mul, true);
  }
  UserData* save = UserResource::Data();
  if (save && save->ActivityData) save->ActivityData->AddRecruitCount(mul);
  GameResourceList results;
  UserRecruitData* data = Data();
  if (!data) return results;
  // A negative count cast to size_t would become a huge reservation, hence the clamp; the loop
  // below simply does not run for it.
  results.reserve(static_cast<std::size_t>(std::max(mul, 0)));
  for (int i = 0; i < mul; ++i) {
    // Both counters go up before the roll, so RollSingleReward sees the number of the roll it is
    // making: the first recruit ever runs with recruitCounter at 1.
    ++data->recruitCounter;
    ++data->pityCounter;
    if (GameResourcePtr result = RollSingleReward()) results.push_back(std::move(result));
  }
  return results;
}

// The order of the checks matters. With a first pity of 10 and a loop pity of 50, rolls 1 to 9
// exclude mythics, and roll 10 gives the fixed reward and sets pityCounter to 0. If no mythic row
// comes up afterwards, roll 60 finds pityCounter at 50 and forces a mythic hero. Rolls before the
// first pity raise pityCounter too, but return before it is compared.
GameResourcePtr RecruitNewManager::RollSingleReward() {
  UserRecruitData* data = Data();
  const RecruitRewardConfig* table = Table();
  if (!data || !table) return nullptr;
  const int first = table->firstPity.pityCount;
  const int loop = table->loopPity.pityCount;
  if (data->recruitCounter == first && data->TryClaimedFirstPity() && table->firstPity.reward) {
    data->pityCounter = 0;
    const GameResourceHero& reward = *table->firstPity.reward;
    // A new object is built from the table's reward, so the caller's list does not share the
    // config's own instance.
    return std::make_shared<GameResourceHero>(reward.HeroId.Value(), reward.GetAmount());
  }
  if (data->recruitCounter < first) {
    const RecruitReward* row = RandomRecruitRewardExceptMythic();
    return row ? RandomReward(row->heroTier, row->amount) : nullptr;
  }
  // A loop count of 0 switches the forced mythic off; without the first test the comparison would
  // hold on every roll that reached it.
  if (loop > 0 && data->pityCounter >= loop) {
    data->pityCounter = 0;
    return RandomMythicReward(table->loopPity.amount, false);
  }
  const RecruitReward* row = RandomRecruitReward();
  if (!row) return nullptr;
  if (row->heroTier == HeroTier::Mythic) {
    // The run ends as soon as a Mythic row is drawn, even when the result turns out to be hero
    // pieces.
    data->pityCounter = 0;
    return RandomMythicReward(row->amount, true);
  }
  return RandomReward(row->heroTier, row->amount);
}

const RecruitReward* RecruitNewManager::RandomRecruitReward() const { return RollRecruitRow(false); }

const RecruitReward* RecruitNewManager::RandomRecruitRewardExceptMythic() const {
  return RollRecruitRow(true);
}

// Rows act as adjacent segments of a line as long as the total weight. With weights 70, 25 and 5,
// a draw of 72 passes the first sum, 70, and falls below the second, 95, so the second row wins.
// If the third row is Mythic and excluded, it weighs 0 and the draw is over 95 instead. The
// returned pointer refers into the table.
const RecruitReward* RecruitNewManager::RollRecruitRow(bool except_mythic) const {
  const RecruitRewardConfig* table = Table();
  if (!table) return nullptr;
  // Both loops must use this same weight, or the running sum would not end at the total drawn
  // from. Negative weights count as 0.
  auto weight = [except_mythic](const RecruitReward& row) -> long long {
    if (except_mythic && row.heroTier == HeroTier::Mythic) return 0;
    return std::max(0, row.weight);
  };
  long long total = 0;
  for (const RecruitReward& row : table->recruitRewards) total += weight(row);
  if (total <= 0) return nullptr;
  auto r = static_cast<long long>(ember::Engine::Current().Rng().Below(static_cast<std::uint64_t>(total)));
  long long sum = 0;
  for (const RecruitReward& row : table->recruitRewards) {
    sum += weight(row);
    if (r < sum) return &row;
  }
  return nullptr;
}

// An empty string means that no hero could be picked; RandomReward turns it into a null reward,
// which RandomRewards leaves out.
std::string RecruitNewManager::RandomIDLegionByTier(HeroTier tier) const {
  const HeroBasicStatGlobalDataConfig* heroes = Heroes();
  if (!heroes) return {};
  std::vector<const HeroBasicStatDataConfig*> rows = heroes->GetAllHeroStatDataConfigWithTier(tier);
  if (rows.empty()) return {};
  std::uint64_t index = ember::Engine::Current().Rng().Below(rows.size());
  return rows[index] ? rows[index]->id : std::string();
}

GameResourcePtr RecruitNewManager::RandomReward(HeroTier tier, const BigNumber& amount) const {
  std::string id = RandomIDLegionByTier(tier);
  if (id.empty()) return nullptr;
  return std::make_shared<GameResourceHero>(std::move(id), amount);
}

GameResourcePtr RecruitNewManager::RandomMythicReward(const BigNumber& hero_amount,
                                                      bool include_hero_piece) const {
  std::optional<MythicRewardRoll> roll = RandomMythicRewardRoll(include_hero_piece);
  // Without a usable mythic list the result is still a mythic hero, drawn uniformly from the hero
  // table.
  if (!roll) return RandomReward(HeroTier::Mythic, hero_amount);
  if (roll->RewardType == EMythicRewardType::HeroPiece)
    return std::make_shared<GameResourceHeroPiece>(roll->Reward->heroId,
                                                   BigNumber(roll->Reward->pieceAmount));
  return std::make_shared<GameResourceHero>(roll->Reward->heroId, hero_amount);
}

// Each valid row contributes a hero segment followed by a piece segment. With A at 10 and 30 and B
// at 5 and 15 the total is 60, and a draw of 42 passes 10 and 40 but is below 45, giving hero B.
// With pieces left out, the total is 15 and only heroes can come.
std::optional<MythicRewardRoll> RecruitNewManager::RandomMythicRewardRoll(bool include_hero_piece) const {
  const RecruitRewardConfig* table = Table();
  if (!table || table->mythicHeroRewards.empty()) return std::nullopt;
  auto hero_weight = [this](const RecruitMythicHeroReward& row) {
    return std::max(0, GetMythicHeroWeight(row));
  };
  auto piece_weight = [this, include_hero_piece](const RecruitMythicHeroReward& row) {
    return include_hero_piece ? std::max(0, GetMythicPieceWeight(row)) : 0;
  };
  long long total = 0;
  for (const RecruitMythicHeroReward& row : table->mythicHeroRewards) {
    if (IsValidMythicReward(row)) total += hero_weight(row) + piece_weight(row);
  }
  if (total < 1) return std::nullopt;
  auto r = static_cast<long long>(ember::Engine::Current().Rng().Below(static_cast<std::uint64_t>(total)));
  long long sum = 0;
  for (const RecruitMythicHeroReward& row : table->mythicHeroRewards) {
    // The filter has to match the one in the totalling loop, since a skipped row has no share in
    // the total.
    if (!IsValidMythicReward(row)) continue;
    sum += hero_weight(row);
    if (r < sum) return MythicRewardRoll{&row, EMythicRewardType::Hero};
    sum += piece_weight(row);
    if (r < sum) return MythicRewardRoll{&row, EMythicRewardType::HeroPiece};
  }
  return std::nullopt;
}

bool RecruitNewManager::IsValidMythicReward(const RecruitMythicHeroReward& reward) {
  return !reward.heroId.empty();
}

// Missing user or legion data counts as not owned, so the locked weights apply.
bool RecruitNewManager::IsOwned(const std::string& hero_id) const {
  UserData* data = UserResource::Data();
  return data && data->LegionData && data->LegionData->HasUnlockHero(hero_id);
}

int RecruitNewManager::GetMythicHeroWeight(const RecruitMythicHeroReward& reward) const {
  return IsOwned(reward.heroId) ? reward.unlockedWeight : reward.lockedWeight;
}

int RecruitNewManager::GetMythicPieceWeight(const RecruitMythicHeroReward& reward) const {
  return IsOwned(reward.heroId) ? reward.pieceUnlockedWeight : reward.pieceLockedWeight;
}

// The second number is 0 without a table or with the loop pity switched off, so check it before
// dividing.
std::pair<int, int> RecruitNewManager::GetCurrentProgress() const {
  UserRecruitData* data = Data();
  const RecruitRewardConfig* table = Table();
  return {data ? data->pityCounter : 0, table ? table->loopPity.pityCount : 0};
}

// What waits for the player: an ad charge, the day's free recruit, or the scrolls for one. Gems that could
// stand in for the scrolls are the player's to spend or keep, and light nothing.
bool RecruitNewManager::IsNotify() {
  if (IsEnoughAds()) return true;
  if (UserRecruitData* data = Data(); data && data->HasRecruitFree()) return true;
  const RecruitRewardConfig* table = Table();
  return table && table->resourceConsume && UserResource::IsEnoughResource(table->resourceConsume);
}

// The new amount is ignored because IsNotify reads the wallet and the daily charges itself.
void RecruitNewManager::UpdateNotifyByResource(const BigNumber&) const { UpdateNotify(); }

void RecruitNewManager::UpdateNotify() const {
  GameEvents::Fire(NotifySignal(ENotifyType::Recruit, IsNotify()));
}

bool RecruitNewManager::HasConvert(const std::string& hero_id) const {
  UserData* data = UserResource::Data();
  return data && data->LegionData && data->LegionData->HasAnyHero(hero_id);
}

}  // namespace emberwall
