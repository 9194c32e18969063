/*
 * Checks that random rewards turn into concrete items and land in the player's save. Each test
 * hands items to UserResource, singly, as a list or through a recon claim, then compares the items
 * returned as granted with the amounts the save holds afterwards. The fixture shares one UserData
 * between the manager and the test, so a test reads the changes through its own pointer.
 */
#include <gtest/gtest.h>

#include "../config/table_fixture.h"
#include "config/plain_reward_kind.h"
#include "player/legion_save_data.h"
#include "player/recon_data.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// A live save on the small lobby tables (Common, Epic and Rare artifacts; Common and Mythic heroes), whose
// collection holds one Common hero.
struct GrantTest : ::testing::Test {
  GrantTest() {
    save = &::emberwall::testing::Placed<UserDataManager>();
    save->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    // Filled before SetData, so the manager receives a collection that already holds squire.
    data->LegionData->legionDataList = {
        std::make_shared<LegionSaveData>("squire", HeroTier::Common, 1, 0, true, false)};
    save->SetData(data);
  }
  // Needs squire in the list, as the lookup result is dereferenced directly.
  int SquirePieces() { return data->LegionData->GetLegionSaveDataByIdNoFallback("squire")->pieces; }

  testing::TableFixture tables{"lobby"};
  UserDataManager* save = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
};

TEST_F(GrantTest, RandomPiecesGoToAHeroOrArtifactOfTheirTier) {
  struct Case {
    GameResourcePtr item;
    const char* granted;  // the granted item's stack key, or null for nothing
  };
  // Mythic is in the hero table but not in the collection, and Legend has no artifact in the
  // tables; the last two name a random kind but carry no tier. These four grant nothing.
  const Case cases[] = {
      {std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Common, BigNumber(3)), "HERO:squire"},
      {std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Mythic, BigNumber(3)), nullptr},
      {std::make_shared<GameResourceRandomArtifactPiece>(HeroTier::Rare, BigNumber(4)), "ART:13"},
      {std::make_shared<GameResourceRandomArtifactPiece>(HeroTier::Legend, BigNumber(4)), nullptr},
      {std::make_shared<GameResource>(EResourceType::RandomHeroPiece, BigNumber(3)), nullptr},
      {std::make_shared<GameResource>(EResourceType::RandomArtifactPiece, BigNumber(3)), nullptr},
  };
  for (const Case& c : cases) {
    GameResourcePtr granted = UserResource::AddGameResource(c.item);
    SCOPED_TRACE(c.item->Type().name);
    if (!c.granted) {
      EXPECT_FALSE(granted);
      continue;
    }
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->StackKey(), c.granted);
    EXPECT_EQ(granted->GetAmount().ToInt(), c.item->GetAmount().ToInt());
  }
  // The cases share one save, so this 3 is the first case alone: pieces from the Mythic or the
  // plain hero case would show here.
  EXPECT_EQ(SquirePieces(), 3);
  EXPECT_EQ(data->LegionData->legionDataList.size(), 1u) << "no mythic record was made";
  auto artifact = data->ArtifactData->GetArtifactSaveDataById(13);
  ASSERT_TRUE(artifact) << "the first piece unlocks it";
  // Four pieces were granted and the unlock uses one, which leaves 3.
  EXPECT_EQ(artifact->pieces, 3);
  EXPECT_EQ(data->ArtifactData->artifactDataList.size(), 1u);
}

// A mode that names only a reward kind pays a plain item: a random essence is drawn into elements, one per
// unit, while an essence of no element grants nothing.
TEST_F(GrantTest, APlainRandomEssenceIsDrawnIntoElements) {
  GameResourceList granted = UserResource::AddGameResource(
      GameResourceList{std::make_shared<GameResource>(EResourceType::RandomEssence, BigNumber(5)),
                       std::make_shared<GameResource>(EResourceType::Essence, BigNumber(7))});
  int total = 0;
  for (const auto& item : granted) {
    ASSERT_TRUE(item->IsType(EResourceType::Essence));
    total += item->GetAmount().ToInt();
  }
  // The 7 units of plain essence would make this 12 if they were granted.
  EXPECT_EQ(total, 5);
  int held = 0;
  // The draw is random, so the test adds up the five elements instead of expecting a certain
  // split.
  for (int element = 0; element < 5; ++element)
    held +=
        data->ResourceData->GetGameResource(static_cast<EssenceElementType>(element))->GetAmount().ToInt();
  EXPECT_EQ(held, 5);
  EXPECT_TRUE(IsPlainRewardKind(EResourceType::RandomEssence)) << "a mode's table may name it";
  EXPECT_FALSE(IsPlainRewardKind(EResourceType::Essence));
}

TEST_F(GrantTest, AReconClaimPaysItsRandomHeroPieces) {
  data->ReconData->GameResources = {
      std::make_shared<GameResource>(EResourceType::Gold, BigNumber(10)),
      std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Common, BigNumber(2))};
  GameResourceList granted = UserResource::ClaimRecon();
  // Stops on a wrong count, since granted[1] is read next. The result keeps the order of the recon
  // list, gold first.
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[1]->StackKey(), "HERO:squire");
  EXPECT_EQ(SquirePieces(), 2);
}

}  // namespace
}  // namespace emberwall
