#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "presentation/layout/center_grid_layout_group.h"
#include "presentation/layout/dont_destroy_on_load_behavior.h"

namespace emberwall {
namespace {

TEST(CenterGridLayoutGroup, EveryRowAndTheLastIsCentredInTheWidth) {
  // 5 cells of 100 with 10 between, 3 a row, in 400 from a left padding of 20.
  EXPECT_EQ(CenteredCellLefts(5, 400, 20, 100, 10, 3), (std::vector<float>{60, 170, 280, 115, 225}));
  EXPECT_EQ(CenteredCellLefts(2, 50, 0, 100, 0, 0), (std::vector<float>{-25, -25}))
      << "too narrow for one cell: still one column";
  EXPECT_EQ(CenteredCellLefts(4, 330, 0, 100, 10, 0), (std::vector<float>{5, 115, 225, 115}))
      << "a flexible grid fits as many as the width holds";
  EXPECT_TRUE(CenteredCellLefts(0, 400, 0, 100, 10, 3).empty());
}

TEST(DontDestroyOnLoadBehavior, TheFirstSurvivesLoadsAndALaterCopyGoesUntilTheFirstIsGone) {
  ember::Engine engine;
  ember::Node& first = engine.CreateScene("SceneLoading").AddChild("Services");
  first.AddComponent<DontDestroyOnLoadBehavior>();
  EXPECT_EQ(&first.Root(), &engine.Persistent());
  ember::Ref<ember::Node> second = &engine.CreateScene("SceneLoading").AddChild("Services");
  second->AddComponent<DontDestroyOnLoadBehavior>();
  EXPECT_TRUE(second->IsDestroying());
  first.Destroy();
  engine.Frame(0.02);
  ember::Node& third = engine.CreateScene("SceneLobby").AddChild("Services");
  third.AddComponent<DontDestroyOnLoadBehavior>();
  EXPECT_FALSE(third.IsDestroying());
  EXPECT_EQ(DontDestroyOnLoadBehavior::Instance()->GetNode().Name(), "Services");
  EXPECT_EQ(&third.Root(), &engine.Persistent());
}

}  // namespace
}  // namespace emberwall
