// The level counts each hero that reaches the board once, under its tier, however often the board reports
// itself; a hero that left the board and a new one in its cell are told apart.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/board_fixture.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/level_result.h"
#include "battle/heroes/hero_base.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"

namespace emberwall {
namespace {

struct LevelRosterTest : ::testing::Test {
  testing::BoardField field;
  testing::Posted summons{EventID::SummonHero};

  // A player past the first tutorial, whose runs are recorded.
  LevelRosterTest() {
    auto data = std::make_shared<UserData>();
    data->Initialize();
    data->TutorialData->isCompletedGamePlayTutorial1.Set(true);
    UserDataManager& save = UserDataManager::Ins();  // the start-up's, which the board field places
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    save.SetData(data);
  }

  // Hands every SummonHero posted so far to the level, as the campaign's listener does.
  void Deliver() {
    for (const std::any& payload : summons.payloads) field.level->TrackSummonedLegion(payload);
    summons.payloads.clear();
  }
  int Counted(HeroTier tier) {
    const auto& counts = field.level->GetLevelResult().summonLegionDict;
    auto found = counts.find(tier);
    return found == counts.end() ? 0 : found->second;
  }
};

TEST_F(LevelRosterTest, EachHeroOnTheBoardIsCountedOnceUnderItsTier) {
  field.Fill("ash_squire", 2);   // Common
  field.Summon("cinder_scout");  // Common
  field.Summon("flame_warden");  // Rare
  Deliver();
  // The board reports itself again with nobody new: nothing more is counted.
  field.level->TrackSummonedLegion(std::any(field.roster->heroesSummoned));
  field.level->TrackSummonedLegion(std::any(field.roster->heroesSummoned.front().Get()));
  EXPECT_EQ(Counted(HeroTier::Common), 3);
  EXPECT_EQ(Counted(HeroTier::Rare), 1);
  EXPECT_EQ(Counted(HeroTier::Epic), 0);
}

TEST_F(LevelRosterTest, AHeroThatLeftTheBoardDropsOutAndANewOneCounts) {
  field.Summon("magma_brute");  // Epic
  Deliver();
  HeroBase* first = field.roster->heroesSummoned.front().Get();
  ASSERT_NE(first, nullptr);
  field.roster->RemoveHeroes({first});
  field.Frame();
  field.Summon("magma_brute");
  Deliver();
  EXPECT_EQ(Counted(HeroTier::Epic), 2);
  field.level->TrackSummonedLegion(std::any(field.roster->heroesSummoned));
  field.level->TrackSummonedLegion(std::any(7));  // a payload of another kind counts nothing
  field.level->TrackSummonedLegion(std::any(static_cast<HeroBase*>(nullptr)));
  EXPECT_EQ(Counted(HeroTier::Epic), 2);
}

}  // namespace
}  // namespace emberwall
