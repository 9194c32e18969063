// The save's cost: a late-game save (every chapter won with its wave rewards and crowns, two months of
// activity, dozens of passes and packs) turned into its file text, which every write does before the flush
// to the disk; and the same text read back and repaired, as the login does. The budget for the write is 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/campaign_layout.h"
#include "player/save_time.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"

namespace {

using namespace emberwall;

// A fixed campaign, so that the save's size does not hang on shipped content. Chapter 0 has two
// sub-chapters and no reward waves, chapters 1 to 40 have three each with six: 2 + 40 * 3 = 122
// sub-chapters. LateGameSave's loops repeat these numbers by hand, so change both together.
class LongCampaign final : public CampaignLayout {
 public:
  int GetMaxChapterId() const override { return 40; }
  std::vector<int> GetSubChapterIds(int chapter) const override {
    return chapter == 0 ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3};
  }
  int GetTotalWaves(int, int) const override { return 30; }
  std::vector<int> GetRewardWaves(int chapter, int) const override {
    if (chapter == 0) return {};
    return {5, 10, 15, 20, 25, 30};
  }
};

// Both benchmarks call this before their timed loop, so building the save is not measured. It
// leaves its layout installed, and the caller takes it out again with Install(nullptr).
std::shared_ptr<UserData> LateGameSave() {
  // Static, because Install is given a bare pointer and the layout is still installed after this
  // function returns.
  static LongCampaign layout;
  CampaignLayout::Install(&layout);
  auto data = std::make_shared<UserData>();
  data->Initialize();
  data->OwnerPlayerId = "local-player";
  auto& campaign = *data->CampaignData;
  campaign.SetFinishedSubCampaignChapter(0, 1);
  campaign.SetFinishedSubCampaignChapter(0, 2);
  for (int chapter = 1; chapter <= 40; ++chapter) {
    for (int sub = 1; sub <= 3; ++sub) {
      campaign.SetFinishedSubCampaignChapter(chapter, sub);
      // The third flag is false for sub-chapter 3 alone, so the save mixes full and partial
      // crowns.
      campaign.GetSubCampaignChapterData(chapter, sub)->SetLastPlayCrowns({true, true, sub != 3});
    }
  }
  int today = TimeManagerUTC::ToDayIndexUtc();
  // Both ends count: today - 59 to today is 60 days. The recruit counts run through 0 to 6, so
  // some days add none.
  for (int day = today - 59; day <= today; ++day) {
    data->ActivityData->GetOrCreateDailyActivity(day)->activity.AddRecruitCount(day % 7);
    data->UserLoginData->RegisterLoginTodayUtc(TimeManagerUTC::FromDayIndexUtc(day));
  }
  for (int i = 0; i < 40; ++i) {
    auto pass = data->LoginPassData->GetOrCreatePass("login_pass_" + std::to_string(i));
    pass->Activate(today - 30, 30, true);
    pass->TryMarkClaimedUntilPeriod(30, nullptr);
    data->RelayPackData->MarkClaimed("relay_" + std::to_string(i));
    data->EventPackageData->TryActivatePackage("event_" + std::to_string(i), 7, today);
  }
  data->BattlePassData->EnsureSeason("season_7", today, 28);
  for (int track = 0; track < 4; ++track) {
    auto made = data->BattlePassData->GetOrCreateTrack("track_" + std::to_string(track), true);
    for (int level = 1; level <= 50; ++level) made->TryMarkClaimedLevel(level);
  }
  for (auto id : {"RemoveAds", "MaxEnergy", "RefillEnergy", "QuickReconAmount", "ReconRewardBonus"}) {
    data->PrivilegePackData->Activate(id, today, 30);
  }
  // Months of offers: every bundle bought a few times, five wave passes, and offers opened and timed.
  for (int round = 0; round < 4; ++round) {
    // Plain appends keep duplicates: four rounds of five bundles leave 20 entries.
    for (EIAPBundle bundle : {EIAPBundle::StarterPack, EIAPBundle::GemPack01, EIAPBundle::GemPack03,
                              EIAPBundle::LwPack01, EIAPBundle::Vip30DayPack}) {
      data->IAPData->purchasedIAPBundles.push_back(bundle);
    }
  }
  for (int chapter = 1; chapter <= 5; ++chapter)
    data->IAPData->purchasedWavePassBundles.push_back(static_cast<EWavePassBundle>(chapter));
  // Each of the 30 ids is added twice, without and with the flag, and the flag given to
  // TryStartIapDuration alternates, true for even i. The end time it hands back is not used here.
  for (int i = 0; i < 30; ++i) {
    std::string id = "offer_" + std::to_string(i);
    data->NewIAPData->AddAvailableIap(id);
    data->NewIAPData->AddAvailableIap(id, true);
    DateTime end;
    data->NewIAPData->TryStartIapDuration(id, i % 2 == 0, 24, end);
    data->NewIAPData->TryAddIAP3LevelRewardClaimCount(id, 3);
  }
  return data;
}

void BM_SaveSerializeLateGame(benchmark::State& state) {
  // Declared before the save, so it is destroyed after it.
  ember::Engine engine;
  auto data = LateGameSave();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The string is made and freed in every pass, so its allocation is part of the measured time.
    std::string text = UserDataCompatibility::Serialize(*data);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  CampaignLayout::Install(nullptr);
}
BENCHMARK(BM_SaveSerializeLateGame)->Unit(benchmark::kMillisecond);

void BM_SaveLoadLateGame(benchmark::State& state) {
  ember::Engine engine;
  // The save itself is freed at the end of this statement; only its text stays for the loop.
  std::string text = UserDataCompatibility::Serialize(*LateGameSave());
  for (auto _ : state) {
    // The layout is still installed here, so the text is read under the campaign it was written
    // with. Freeing the previous result is timed too.
    auto read = UserDataCompatibility::DeserializeWithResult(text, "userdata.json");
    benchmark::DoNotOptimize(read.Data);
  }
  CampaignLayout::Install(nullptr);
}
BENCHMARK(BM_SaveLoadLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
