/*
 * Pays out rewards the player has earned but not yet collected: campaign crowns, enemy kill
 * ladders and wave tracks. A full claim reads the save's progress, looks up what is owed in the
 * config tables, folds like items together with MergeAllResources, grants them through
 * UserResource, moves the progress on and saves once at the end. The single wave track claims stop
 * short of that: they mark waves as claimed and hand back the list, and
 * ClaimAllCampaignWaveRewards does the granting. The enemy claims work in two stages, first
 * choosing records into enemy_progresses_ and then paying what those records owe.
 */
#include "player/user_resource_manager.h"

#include <map>

#include "config/campaign_chapter_global_data_config.h"
#include "config/campaign_crown_mission_global_data_config.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"

namespace emberwall {

RewardTables RewardTables::Live() {
  RewardTables tables;
  // Without a loader the table pointers keep their initial values, so the claims below test each
  // one before using it.
  if (GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find()) {
    tables.crowns = loader->CampaignCrownMissionConfig();
    tables.ladders = loader->EnemySlainProgressConfig();
    tables.codex = loader->EnemyCodexConfig();
    tables.campaign = loader->CampaignChapterConfig();
  }
  return tables;
}

ember::Event<bool, std::string>& UserResourceManager::OnClaimedCrowRewards() {
  // A function-local static is built on the first call and shared from then on, so listeners and
  // the claim that raises the event meet on the same object, whichever comes first. The other
  // events here work the same way.
  static ember::Event<bool, std::string> event;
  return event;
}

ember::Event<>& UserResourceManager::OnClaimedCampaignWaveRewards() {
  static ember::Event<> event;
  return event;
}

ember::Event<bool, std::string>& UserResourceManager::OnClaimedEnemyProgressRewards() {
  static ember::Event<bool, std::string> event;
  return event;
}

ember::Event<>& UserResourceManager::OnPurchaseVip30DaysPack() {
  static ember::Event<> event;
  return event;
}

namespace {

// Sums of like items in order of first appearance; `make` builds the new item of a group from its first item
// and the sum.
template <typename Key, typename Make>
class Groups {
 public:
  explicit Groups(Make make) : make_(std::move(make)) {}
  // Keeps the first item of a group only as a pattern and adds up the amounts beside it, so the
  // items passed in are never changed. The index stores positions rather than references because
  // groups_ may move its elements as it grows.
  void Add(const Key& key, const GameResourcePtr& item) {
    auto found = index_.find(key);
    if (found == index_.end()) {
      index_.emplace(key, groups_.size());
      groups_.push_back({item, item->GetAmount()});
    } else {
      groups_[found->second].second = groups_[found->second].second + item->GetAmount();
    }
  }
  void AppendTo(GameResourceList& out) const {
    for (const auto& [first, sum] : groups_) out.push_back(make_(*first, sum));
  }

 private:
  Make make_;
  std::map<Key, std::size_t> index_;
  std::vector<std::pair<GameResourcePtr, BigNumber>> groups_;
};

// Lets a caller name the key type alone; the type of the lambda, which cannot be written out, is
// deduced from the argument.
template <typename Key, typename Make>
Groups<Key, Make> MakeGroups(Make make) {
  return Groups<Key, Make>(std::move(make));
}

// Writes the save straight away instead of marking it dirty, so that a grant and the progress that
// paid for it are stored together. Does nothing when there is no manager.
void SaveNow(std::string_view reason) {
  if (auto* manager = UserDataManager::Find()) manager->SaveUserData(reason);
}

}  // namespace

// Sorts the items by class, sums each group by what tells its members apart (hero, artifact,
// element, tier or plain type) and returns new items. Gold 50, 2 pieces of hero A and gold 30 come
// back as 2 pieces of hero A, then gold 80. The static casts in the lambdas hold only because the
// loop below files an item under a group after a dynamic_cast to that same class.
GameResourceList UserResourceManager::MergeAllResources(const GameResourceList& resources) {
  auto heroPieces =
      MakeGroups<std::string>([](const GameResource& first, const BigNumber& sum) -> GameResourcePtr {
        return std::make_shared<GameResourceHeroPiece>(
            static_cast<const GameResourceHeroPiece&>(first).HeroId.Value(), sum);
      });
  auto artifactPieces =
      MakeGroups<std::string>([](const GameResource& first, const BigNumber& sum) -> GameResourcePtr {
        return std::make_shared<GameResourceArtifactPiece>(
            static_cast<const GameResourceArtifactPiece&>(first).ArtifactId.Value(), sum);
      });
  auto essences =
      MakeGroups<EssenceElementType>([](const GameResource& first, const BigNumber& sum) -> GameResourcePtr {
        return std::make_shared<GameResourceEssence>(
            static_cast<const GameResourceEssence&>(first).ElementType.Value(), sum);
      });
  auto heroes =
      MakeGroups<std::string>([](const GameResource& first, const BigNumber& sum) -> GameResourcePtr {
        return std::make_shared<GameResourceHero>(static_cast<const GameResourceHero&>(first).HeroId.Value(),
                                                  sum);
      });
  // A random piece made plain would lose its tier, and the wallet grants no plain random piece.
  auto randomHeroPieces =
      MakeGroups<HeroTier>([](const GameResource& first, const BigNumber& sum) -> GameResourcePtr {
        return std::make_shared<GameResourceRandomHeroPiece>(
            static_cast<const GameResourceRandomHeroPiece&>(first).HeroTier.Value(), sum);
      });
  auto randomArtifactPieces =
      MakeGroups<HeroTier>([](const GameResource& first, const BigNumber& sum) -> GameResourcePtr {
        return std::make_shared<GameResourceRandomArtifactPiece>(
            static_cast<const GameResourceRandomArtifactPiece&>(first).ArtifactTier.Value(), sum);
      });
  auto plain =
      MakeGroups<EResourceType>([](const GameResource& first, const BigNumber& sum) -> GameResourcePtr {
        return std::make_shared<GameResource>(first.GetResourceType(), sum);
      });
  for (const auto& item : resources) {
    if (!item) continue;
    if (auto* piece = dynamic_cast<const GameResourceHeroPiece*>(item.get())) {
      heroPieces.Add(piece->HeroId.Value(), item);
    } else if (auto* artifact = dynamic_cast<const GameResourceArtifactPiece*>(item.get())) {
      artifactPieces.Add(artifact->ArtifactId.Value(), item);
    } else if (auto* essence = dynamic_cast<const GameResourceEssence*>(item.get())) {
      essences.Add(essence->ElementType.Value(), item);
    } else if (auto* hero = dynamic_cast<const GameResourceHero*>(item.get())) {
      heroes.Add(hero->HeroId.Value(), item);
    } else if (auto* random_hero = dynamic_cast<const GameResourceRandomHeroPiece*>(item.get())) {
      randomHeroPieces.Add(random_hero->HeroTier.Value(), item);
    } else if (auto* random_artifact = dynamic_cast<const GameResourceRandomArtifactPiece*>(item.get())) {
      randomArtifactPieces.Add(random_artifact->ArtifactTier.Value(), item);
    } else {
      // An item of any other class ends here and comes out as a plain GameResource, keeping its
      // type and amount but nothing else.
      plain.Add(item->GetResourceType(), item);
    }
  }
  GameResourceList merged;
  // The order of these calls is the order of the result: pieces, essences and heroes first, plain
  // currencies last, whatever the order of the input.
  heroPieces.AppendTo(merged);
  artifactPieces.AppendTo(merged);
  essences.AppendTo(merged);
  heroes.AppendTo(merged);
  randomHeroPieces.AppendTo(merged);
  randomArtifactPieces.AppendTo(merged);
  plain.AppendTo(merged);
  return merged;
}

GameResourceList UserResourceManager::MergeAllResources(const GameResourceList& first,
                                                        const GameResourceList& second) {
  GameResourceList joined = first;
  joined.insert(joined.end(), second.begin(), second.end());
  return MergeAllResources(joined);
}

// Compares by resource type alone and returns plain items, so an item's hero, element or tier
// plays no part. From gold 100 and gems 5, taking away gold 30 and gems 8 leaves gold 70 and no
// gems.
GameResourceList UserResourceManager::SubtractResources(const GameResourceList& total,
                                                        const GameResourceList& already) {
  std::vector<std::pair<EResourceType, BigNumber>> sums;
  // Finds the running sum of a type, adding a zero one at first sight. The returned reference
  // lasts only until another new type is added, which may move the vector; both calls in the
  // statements below ask for the same type, so the second never adds one.
  auto at = [&sums](EResourceType type) -> BigNumber& {
    for (auto& [kind, sum] : sums) {
      if (kind == type) return sum;
    }
    sums.emplace_back(type, BigNumber(0));
    return sums.back().second;
  };
  for (const auto& item : total) {
    if (item) at(item->GetResourceType()) = at(item->GetResourceType()) + item->GetAmount();
  }
  for (const auto& item : already) {
    if (item) at(item->GetResourceType()) = at(item->GetResourceType()) - item->GetAmount();
  }
  GameResourceList left;
  for (const auto& [type, sum] : sums) {
    // Sums at or below zero are dropped, including types that appear only in the second list.
    if (sum > BigNumber(0)) left.push_back(std::make_shared<GameResource>(type, sum));
  }
  return left;
}

GameResourceList UserResourceManager::ClaimAllCrownRewards() {
  UserData* data = UserResource::Data();
  RewardTables tables = Tables();
  if (!data || !data->CampaignData) return {};
  UserCampaignData& campaign = *data->CampaignData;
  int claimed = campaign.ClaimedCrowns.Value();
  int total = campaign.GetTotalCrowns();
  // Nothing new to claim leaves early, without a save or an event.
  if (claimed >= total) return {};
  std::vector<int> counts;
  // ClaimedCrowns is a high-water mark, so every count above it is owed: with 3 claimed and 6
  // earned, the rewards for 4, 5 and 6 are paid.
  for (int crowns = claimed + 1; crowns <= total; ++crowns) counts.push_back(crowns);
  GameResourceList rewards =
      tables.crowns ? MergeAllResources(tables.crowns->GetCrownRewards(counts)) : GameResourceList{};
  UserResource::AddGameResource(rewards);
  // Raising the mark to the total is what keeps the next call from paying these crowns again. It
  // has to come before the save, which would otherwise hold the reward with the old mark.
  campaign.SetClaimedCrowns(total);
  SaveNow("ClaimAllCrownRewards");
  OnClaimedCrowRewards().Invoke(true, std::string());
  return rewards;
}

GameResourceList UserResourceManager::ClaimAllEnemyProgressRewards(int chapter_id) {
  // The selection is a member that outlives the call, so it is emptied first; otherwise records
  // chosen by an earlier claim would be walked again.
  enemy_progresses_.clear();
  UserData* data = UserResource::Data();
  RewardTables tables = Tables();
  if (data && data->EnemyCodexData) {
    const EnemyCodexData& codex = *data->EnemyCodexData;
    // A negative chapter means the whole codex and needs no table. A real chapter is resolved
    // through the codex table, and without that table nothing is selected.
    if (chapter_id < 0) {
      enemy_progresses_ = codex.enemySlainProgresses;
    } else if (tables.codex) {
      enemy_progresses_ = codex.GetEnemySlainProgressesByChapter(*tables.codex, chapter_id);
      // Golem records are added whichever chapter was asked for. If one is in the list twice it
      // still pays once, because the first pass clears its discovery flag and moves it past its
      // completed steps.
      auto golems = codex.GetGolemSlainProgresses(*tables.codex);
      enemy_progresses_.insert(enemy_progresses_.end(), golems.begin(), golems.end());
    }
  }
  return ClaimEnemyProgressRewards();
}

GameResourceList UserResourceManager::ClaimAllEnemyProgressRewards(EnemyType type) {
  enemy_progresses_.clear();
  UserData* data = UserResource::Data();
  RewardTables tables = Tables();
  if (data && data->EnemyCodexData && tables.codex)
    enemy_progresses_ = data->EnemyCodexData->GetEnemySlainProgressesByType(*tables.codex, type);
  return ClaimEnemyProgressRewards();
}

// Pays everything owed by the records in enemy_progresses_, which the caller must have filled. The
// three reward lists are members too and keep this claim's result until the next one clears them.
// With no records it still saves and raises the event.
GameResourceList UserResourceManager::ClaimEnemyProgressRewards() {
  progress_rewards_.clear();
  first_discover_rewards_.clear();
  step_rewards_.clear();
  const EnemySlainProgressGlobalDataConfig* ladders = Tables().ladders;
  // Drops null rewards and those of type None, so steps without a reward add nothing to the lists.
  auto keep = [](GameResourceList& into, const GameResourcePtr& reward) {
    if (reward && !reward->IsType(EResourceType::None)) into.push_back(reward);
  };
  for (const auto& record : enemy_progresses_) {
    if (!record) continue;
    const std::string& enemy = record->enemyId;
    if (record->isFirstDiscover) {
      if (ladders) keep(first_discover_rewards_, ladders->GetFirstDiscoverReward(enemy));
      record->isFirstDiscover = false;
    }
    if (!ladders) continue;
    // The codex's own step claim, repeated: each pays the reward of the step it leaves, and the kill count
    // stays the lifetime total the ladder's targets are measured against.
    while (record->status == EQuestStatus::Completed &&
           ladders->GetTargetAmount(enemy, record->step) > BigNumber(0)) {
      keep(step_rewards_, ladders->GetProgressReward(enemy, record->step));
      // The last step has no successor, so the record is closed as Claimed rather than moved on,
      // and later claims skip it.
      if (record->isLastStep) {
        record->status = EQuestStatus::Claimed;
        break;
      }
      record->step += 1;
      // Must follow the step change: the flag describes the step just entered, and the next turn
      // of the loop reads it to decide whether to close the record.
      if (ladders->IsProgressOnLastStep(enemy, record->step)) record->isLastStep = true;
      record->status = BigNumber(record->currentProgress) >= ladders->GetTargetAmount(enemy, record->step)
                           ? EQuestStatus::Completed
                           : EQuestStatus::InProgress;
    }
  }
  progress_rewards_ = MergeAllResources(first_discover_rewards_, step_rewards_);
  // The grant returns what the player really received, which can differ from progress_rewards_, so
  // the returned list is built from it and merged again to join like items.
  GameResourceList granted = MergeAllResources(UserResource::AddGameResource(progress_rewards_));
  SaveNow("ClaimEnemyProgressRewards");
  OnClaimedEnemyProgressRewards().Invoke(true, std::string());
  return granted;
}

// Collects one track's unclaimed waves and marks them claimed, but grants and saves nothing; that
// is left to the caller. No value means the save or the sub-chapter's record is absent, while an
// empty list means there was no reward table or nothing to pay.
std::optional<GameResourceList> UserResourceManager::ClaimWaveTrack(int chapter_id, int sub_chapter_id,
                                                                    bool premium) {
  UserData* data = UserResource::Data();
  if (!data || !data->CampaignData) return std::nullopt;
  auto sub = data->CampaignData->GetSubCampaignChapterData(chapter_id, sub_chapter_id);
  if (!sub) return std::nullopt;
  auto unclaimed = sub->GetAllUnclaimedWaveRewards(
      chapter_id, premium ? ECampaignWaveRewardType::Premium : ECampaignWaveRewardType::Normal);
  const CampaignChapterGlobalDataConfig* campaign = Tables().campaign;
  const SubChapterWaveRewardDataConfig* table =
      campaign ? campaign->GetSubChapterWaveRewardDataConfig(chapter_id, sub_chapter_id) : nullptr;
  // Leaves before any status changes, so without a table the waves stay unclaimed and can still be
  // paid later.
  if (!table) return GameResourceList{};
  std::vector<int> waves;
  for (const auto& entry : unclaimed) waves.push_back(entry->id);
  GameResourceList list =
      MergeAllResources(premium ? table->GetWavePremiumRewards(waves) : table->GetWaveRewards(waves));
  // Marked only after the reward list has been built from the same entries, so each wave looked up
  // is also closed.
  for (const auto& entry : unclaimed) entry->SetStatus(ERewardStatus::Claimed);
  return list;
}

std::optional<GameResourceList> UserResourceManager::ClaimAllCampaignWaveNormalRewards(int chapter_id,
                                                                                       int sub_chapter_id) {
  return ClaimWaveTrack(chapter_id, sub_chapter_id, false);
}

// Does not check that the wave pass is owned; the caller has to do that first, as
// ClaimAllCampaignWaveRewards does.
std::optional<GameResourceList> UserResourceManager::ClaimAllCampaignWavePremiumRewards(int chapter_id,
                                                                                        int sub_chapter_id) {
  return ClaimWaveTrack(chapter_id, sub_chapter_id, true);
}

GameResourceList UserResourceManager::ClaimAllCampaignWaveRewards(int chapter_id, int sub_chapter_id) {
  // A missing sub-chapter counts as an empty list here, so the claim goes on and returns no
  // rewards rather than failing.
  GameResourceList normal =
      ClaimAllCampaignWaveNormalRewards(chapter_id, sub_chapter_id).value_or(GameResourceList{});
  GameResourceList premium;
  UserData* data = UserResource::Data();
  // Without the chapter's pass the premium track is not touched, so its waves stay unclaimed and
  // can be collected after a later purchase.
  if (data && data->IAPData && data->IAPData->HasPurchasedWavePassBundle(chapter_id))
    premium = ClaimAllCampaignWavePremiumRewards(chapter_id, sub_chapter_id).value_or(GameResourceList{});
  GameResourceList rewards = MergeAllResources(normal, premium);
  // Both tracks are granted as one merged list and stored by a single save, which also carries the
  // Claimed marks set above.
  UserResource::AddGameResource(rewards);
  SaveNow("ClaimAllCampaignWaveRewards");
  return rewards;
}

}  // namespace emberwall
