/*
 * Checks that artifact values are worked out from the player's save and the artifact table at the
 * moment of the query. The tests change the save through RunFixture and ask the manager straight
 * away, without calling its Init.
 */
#include "battle/run/in_game_artifact_manager.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace emberwall {
namespace {

TEST(InGameArtifactManagerTest, ValuesComeFromTheSaveOnEveryQueryWithoutARunStart) {
  testing::RunFixture run;
  const InGameArtifactManager& artifacts = InGameArtifactManager::Ins();
  EXPECT_EQ(artifacts.GetArtifactOwnedValue(EArtifactType::Dagger).ToDouble(), 0);
  EXPECT_EQ(artifacts.GetArtifactByType(EArtifactType::Dagger), nullptr);

  // Owned in the lobby, before any run has started: the hero stats must already see it.
  run.Own(1, 1);
  EXPECT_EQ(artifacts.GetArtifactOwnedValue(EArtifactType::Dagger).ToDouble(), 5)
      << "level 1 is the base value";
  EXPECT_EQ(artifacts.GetArtifactValueNextLevel(EArtifactType::Dagger).ToDouble(), 150)
      << "a percent kind's next-level gain is its step in hundredths";
  // The level is changed in the save itself and the manager is not told, so a value cached from
  // the query above would fail here.
  run.Save().ArtifactData->GetArtifactDataList().back()->level = 5;
  EXPECT_EQ(artifacts.GetArtifactOwnedValue(EArtifactType::Dagger).ToDouble(), 11)
      << "5 + 4 x 1.5, upgraded later";
}

TEST(InGameArtifactManagerTest, OnlyTheFirstRowOfAKindCountsAndModifyTypeNoneIsWorthNothing) {
  testing::RunFixture run;
  run.Own(13, 3);  // a second Dagger row: never consulted
  run.Own(12, 4);  // Sword with modify type None
  const InGameArtifactManager& artifacts = InGameArtifactManager::Ins();
  // The first Dagger row is not owned, and the owned second row does not stand in for it, so the
  // result is null and 0.
  EXPECT_EQ(artifacts.GetArtifactByType(EArtifactType::Dagger), nullptr);
  EXPECT_EQ(artifacts.GetArtifactOwnedValue(EArtifactType::Dagger).ToDouble(), 0);
  ASSERT_NE(artifacts.GetArtifactByType(EArtifactType::Sword), nullptr);
  EXPECT_EQ(artifacts.GetArtifactOwnedValue(EArtifactType::Sword).ToDouble(), 0);
  // The addition value does not depend on ownership: the Skull is not in this save and still gives
  // 3.
  EXPECT_FLOAT_EQ(InGameArtifactManager::Ins().GetArtifactAdditionValue(EArtifactType::Skull), 3);
  EXPECT_FLOAT_EQ(InGameArtifactManager::Ins().GetArtifactAdditionValue(EArtifactType::Pipe), 0) << "no row";
}

}  // namespace
}  // namespace emberwall
