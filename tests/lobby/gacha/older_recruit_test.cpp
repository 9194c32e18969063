// The older recruit's rules on a small table of its own: every draw gives 2 pieces of a Mythic hero
// ("dragon", the only listed one of its tier; "squire" is the listed Common), at 5 Scrolls a draw. A Gold
// entry of rate 0 comes first and is never drawn.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../../config/table_fixture.h"
#include "../../presentation/screens/screen_fixture.h"
#include "config/global_data_config_loader.h"
#include "config/recruit_reward_table.h"
#include "engine/core/node.h"
#include "lobby/gacha/canvas_recruit.h"
#include "lobby/gacha/recruit_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource_data.h"

namespace emberwall {
namespace {

constexpr int kGraves = 6;
constexpr int kBundle = 3;  // rewards on every grave

class OlderRecruitTest : public ::testing::Test {
 protected:
  OlderRecruitTest() {
    save = &tables.PlaceService<UserDataManager>();
    save->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    auto data = std::make_shared<UserData>();
    data->Initialize();
    save->SetData(data);
    ember::Node& draw_node = scene.AddChild("Draw");
    for (int i = 0; i < kGraves; ++i) {
      auto& grave = draw_node.AddChild("g" + std::to_string(i)).AddComponent<RecruitCombo>();
      grave.minReward = grave.maxReward = kBundle;
      graves.emplace_back(grave);
    }
    draw = &draw_node.AddComponent<RecruitManager>();
    draw->recruitCombos = graves;
    shelf.AddTemplate<CanvasRecruit>(false);
    shelf.StartManager();
  }

  int Held(EResourceType type) {
    return save->GetUserData()->ResourceData->GetGameResource(type)->GetAmount().ToInt();
  }
  void Hold(EResourceType type, int amount) {
    save->GetUserData()->ResourceData->GetGameResource(type)->SetAmount(amount);
  }
  // Opened as the game opens it: its set-up runs in the frame after.
  CanvasRecruit* Open() {
    auto* screen = shelf.manager->OpenUI<CanvasRecruit>();
    tables.Engine().Frame(1.0 / 60);
    return screen;
  }
  int DragonPieces() {
    LegionSaveDataPtr record = save->GetUserData()->LegionData->GetLegionSaveDataByIdNoFallback("dragon");
    return record ? record->GetPieces() : -1;
  }

  testing::TableFixture tables{"older_recruit"};
  ember::Node& scene = tables.Engine().CreateScene("SceneLobby");
  testing::ScreenShelf shelf{scene};
  UserDataManager* save = nullptr;
  std::vector<ember::Ref<RecruitCombo>> graves;
  RecruitManager* draw = nullptr;
};

TEST_F(OlderRecruitTest, DrawsByRateAmongTheListedHeroesOfTheTier) {
  const RecruitRewardTable& table = *tables.Loader().RewardTableConfig();
  const HeroBasicStatGlobalDataConfig& heroes = *tables.Loader().HeroStatConfig();
  for (int i = 0; i < 200; ++i) {
    GameResourcePtr drawn = RollOne(table, heroes);
    auto* piece = dynamic_cast<const GameResourceHeroPiece*>(drawn.get());
    ASSERT_NE(piece, nullptr) << "the Gold entry of rate 0 was drawn";
    EXPECT_EQ(piece->HeroId.Value(), "dragon");  // phoenix is Mythic but not listed
    EXPECT_EQ(drawn->GetAmount().ToInt(), 2);
  }
  // A tier without a listed hero gives nothing rather than an unlisted hero.
  RecruitRewardTable unlisted = table;
  unlisted.heroIds = {"squire"};
  EXPECT_EQ(RollOne(unlisted, heroes), nullptr);
  RecruitRewardTable empty;
  EXPECT_EQ(RollOne(empty, heroes), nullptr);
}

TEST_F(OlderRecruitTest, TheExtraDrawsNeverPickAGraveTwiceInASeries) {
  GameResourceList first = draw->Summon();
  EXPECT_EQ(first.size(), static_cast<std::size_t>(kBundle));
  ASSERT_EQ(draw->CombosData().size(), static_cast<std::size_t>(kGraves));
  std::set<int> picked{draw->PickedIndex()};
  for (int i = 1; i < kGraves; ++i) {
    EXPECT_EQ(draw->OnceMore().size(), static_cast<std::size_t>(kBundle));
    EXPECT_TRUE(picked.insert(draw->PickedIndex()).second) << "grave " << draw->PickedIndex() << " again";
  }
  EXPECT_TRUE(draw->OnceMore().empty());  // none left
  draw->Summon();                         // a new series starts afresh
  EXPECT_EQ(draw->ClaimedIndices().size(), 1u);
}

TEST_F(OlderRecruitTest, AnX10DrawPaysTenPricesOnceAndGrantsTenTimesTheBundleMerged) {
  Hold(EResourceType::Scroll, 60);
  CanvasRecruit* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(DragonPieces(), -1);  // never held
  screen->OnClickRecruit(10);
  EXPECT_EQ(Held(EResourceType::Scroll), 10);
  EXPECT_EQ(screen->Status(), ERecruitStatus::Recruiting);
  EXPECT_TRUE(screen->IsX10());
  // The first pieces of a Mythic hero unlock it; then come the pieces, x10.
  EXPECT_TRUE(save->GetUserData()->LegionData->HasUnlockHero("dragon"));
  EXPECT_EQ(DragonPieces(), kBundle * 2 * 10);
  ASSERT_EQ(screen->TotalRewards().size(), 1u);  // one merged line
  EXPECT_EQ(screen->TotalRewards()[0]->GetAmount().ToInt(), kBundle * 2 * 10);
  screen->OnRecruitAnimationFinished(false);
  EXPECT_EQ(screen->TotalHeroCount().ToInt(), kBundle * 10);  // 10 a hero-piece reward
  EXPECT_EQ(screen->Status(), ERecruitStatus::OnceMoreReady);

  // Ten more draws cost 50: the wallet holds 10, so nothing is drawn or taken.
  screen->OnClickOnceMore(10);
  EXPECT_EQ(Held(EResourceType::Scroll), 10);
  EXPECT_EQ(DragonPieces(), kBundle * 2 * 10);
  EXPECT_EQ(screen->Status(), ERecruitStatus::OnceMoreReady);

  screen->OnClickOnceMore(1);
  EXPECT_EQ(Held(EResourceType::Scroll), 5);
  EXPECT_EQ(DragonPieces(), kBundle * 2 * 11);
  ASSERT_EQ(screen->TotalRewards().size(), 1u);
  EXPECT_EQ(screen->TotalRewards()[0]->GetAmount().ToInt(), kBundle * 2 * 11);
  screen->OnRecruitAnimationFinished(true);
  EXPECT_EQ(screen->Status(), ERecruitStatus::Confirm);
  screen->OnClickConfirm();
  EXPECT_EQ(screen->Status(), ERecruitStatus::None);
  EXPECT_TRUE(screen->TotalRewards().empty());
}

TEST_F(OlderRecruitTest, PiecesOfALowerTierNeverUnlockTheirHero) {
  auto& table = const_cast<RecruitRewardTable&>(*tables.Loader().RewardTableConfig());
  table.entries[1].heroTier = HeroTier::Common;
  Hold(EResourceType::Scroll, 5);
  CanvasRecruit* screen = Open();
  screen->OnClickRecruit(1);
  EXPECT_EQ(Held(EResourceType::Scroll), 0);
  EXPECT_FALSE(save->GetUserData()->LegionData->HasUnlockHero("squire"));
  LegionSaveDataPtr squire = save->GetUserData()->LegionData->GetLegionSaveDataByIdNoFallback("squire");
  ASSERT_NE(squire, nullptr);
  EXPECT_EQ(squire->GetPieces(), kBundle * 2);
}

}  // namespace
}  // namespace emberwall
