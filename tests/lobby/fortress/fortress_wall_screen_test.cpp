// The shipped wall screen over the small talent tree of the rules' tests (five minor talents, two major
// talents chained): which links read lit and which talents read learned for what the save holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../meta/lobby_fixture.h"
#include "engine/render/atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "lobby/fortress/canvas_fortress_wall.h"
#include "lobby/fortress/ui_fortress_wall_node.h"
#include "player/fortress_wall_data.h"
#include "presentation/screens/ui_manager.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

struct FortressWallScreenTest : testing::LobbyFixture {
  FortressWallScreenTest() : LobbyFixture("fortress") {
    // The tree's cells draw the UI atlas's sprites.
    const char* baked = std::getenv("EMBERWALL_ASSETS");
    if (baked && std::filesystem::exists(std::string(baked) + "/atlases/ui.json"))
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    UIManager::SetTemplates(&testing::ShippedTemplates());
    StartManager();
    Profile().SetLevel(9);
  }
  ~FortressWallScreenTest() override { UIManager::SetTemplates(nullptr); }

  CanvasFortressWall* Open() {
    auto* screen = manager->OpenUI<CanvasFortressWall>();
    for (int i = 0; i < 120 && screen && !screen->IsGenerated(); ++i) Frame();
    Frames(0.5);
    return screen;
  }
  // Each link of a chain, from the second node up: whether it is filled.
  template <typename Widget>
  static std::vector<bool> Lit(const std::vector<ember::Ref<Widget>>& chain) {
    std::vector<bool> lit;
    for (std::size_t i = 1; i < chain.size(); ++i) lit.push_back(chain[i]->imgFill->fill_amount >= 1);
    return lit;
  }
  template <typename Widget>
  static int CountLearned(const std::vector<ember::Ref<Widget>>& chain) {
    int learned = 0;
    for (const auto& node : chain) learned += node->NodeStatus() == EFortressWallNodeStatus::Learned;
    return learned;
  }
};

TEST_F(FortressWallScreenTest, TheLinksAboveLearnedTalentsReadLitEvenWhenTheChainIsComplete) {
  struct Case {
    std::set<int> minors, majors;
    std::vector<bool> minorLinks, majorLinks;
  };
  const Case cases[] = {
      {{}, {}, {false, false, false, false}, {false}},
      {{1, 2}, {1}, {true, true, false, false}, {true}},
      // Every talent learned: the last links too, not only those below an unlearned one.
      {{1, 2, 3, 4, 5}, {1, 2}, {true, true, true, true}, {true}},
  };
  if (!std::getenv("EMBERWALL_ASSETS")) GTEST_SKIP() << "no baked atlases";
  for (const Case& c : cases) {
    data->FortressWallData = std::make_shared<FortressWallData>();
    for (int id : c.minors) data->FortressWallData->AddMinorNode(id);
    for (int id : c.majors) data->FortressWallData->AddMajorNode(id);
    const std::string held =
        std::to_string(c.minors.size()) + " minor and " + std::to_string(c.majors.size()) + " major talents";
    CanvasFortressWall* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsGenerated());
    ASSERT_EQ(screen->MinorNodes().size(), 5u);
    ASSERT_EQ(screen->MajorNodes().size(), 2u);
    EXPECT_EQ(Lit(screen->MinorNodes()), c.minorLinks) << held;
    EXPECT_EQ(Lit(screen->MajorNodes()), c.majorLinks) << held;
    EXPECT_EQ(CountLearned(screen->MinorNodes()), static_cast<int>(c.minors.size())) << held;
    EXPECT_EQ(CountLearned(screen->MajorNodes()), static_cast<int>(c.majors.size())) << held;
    // A new screen for the next save: the tree is built once per screen.
    screen->GetNode().Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace emberwall
