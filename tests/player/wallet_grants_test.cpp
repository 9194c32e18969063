#include <gtest/gtest.h>

#include "../config/table_fixture.h"
#include "player/legion_save_data.h"
#include "player/recon_data.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

// A live save on the small lobby tables (Common, Epic and Rare artifacts; Common and Mythic heroes), whose
// collection holds one Common hero.
struct GrantTest : ::testing::Test {
  GrantTest() {
    save = &UserDataManager::Ins();
    save->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    data->LegionData->legionDataList = {
        std::make_shared<LegionSaveData>("squire", HeroTier::Common, 1, 0, true, false)};
    save->SetData(data);
  }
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
  EXPECT_EQ(SquirePieces(), 3);
  EXPECT_EQ(data->LegionData->legionDataList.size(), 1u) << "no mythic record was made";
  auto artifact = data->ArtifactData->GetArtifactSaveDataById(13);
  ASSERT_TRUE(artifact) << "the first piece unlocks it";
  EXPECT_EQ(artifact->pieces, 3);
  EXPECT_EQ(data->ArtifactData->artifactDataList.size(), 1u);
}

TEST_F(GrantTest, AReconClaimPaysItsRandomHeroPieces) {
  data->ReconData->GameResources = {
      std::make_shared<GameResource>(EResourceType::Gold, BigNumber(10)),
      std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Common, BigNumber(2))};
  GameResourceList granted = UserResource::ClaimRecon();
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[1]->StackKey(), "HERO:squire");
  EXPECT_EQ(SquirePieces(), 2);
}

}  // namespace
}  // namespace emberwall
