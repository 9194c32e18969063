// The notice layer's row of mythic heroes the board can make: at most three, the favourite last and marked,
// each once; nothing without a hero to show.
#include "battle/ui/canvas_notification_in_game.h"

#include <gtest/gtest.h>

#include "battle/run/hero_manager.h"
#include "battle/ui/ui_notify_mythic_hero_can_merge.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

struct MythicRowTest : testing::RunUiFixture {
  CanvasNotificationInGame* notices = nullptr;
  HeroManager& heroes = scene.AddChild("Heroes").AddComponent<HeroManager>();

  MythicRowTest() {
    CanvasNotificationInGame& made = AddTemplate<CanvasNotificationInGame>();
    ember::Node& node = made.GetNode();
    ember::Node& cell = node.AddChild("cell");
    cell.SetActive(false);
    auto& prefab = cell.AddComponent<UINotifyMythicHeroCanMerge>();
    prefab.btnSummon = &cell.AddChild("btn").AddComponent<ember::ui::Button>();
    prefab.goFavoriteMark = &cell.AddChild("favorite");
    made.uiNotifyMythicHeroCanMergePrefab = &prefab;
    made.containerMythicHeroCanMerge = &node.AddChild("row");
    StartManager();
    notices = manager->OpenUI<CanvasNotificationInGame>();
  }

  // The shown ids in order, a "*" after the favourite.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (const auto& cell : notices->MythicHeroCanMerges()) {
      if (!cell || !cell->GetNode().ActiveSelf()) continue;
      ids.push_back(cell->HeroId() + (cell->goFavoriteMark->ActiveSelf() ? "*" : ""));
    }
    return ids;
  }
};

TEST_F(MythicRowTest, AtMostThreeWithTheFavouriteLastAndOnce) {
  struct Case {
    std::vector<std::string> mergeable;
    std::string favorite;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{"A", "B", "C", "D"}, "F", {"A", "B", "F*"}},
      {{"A", "B", "C", "D"}, "", {"A", "B", "C"}},
      {{}, "F", {"F*"}},
      {{"F", "A"}, "F", {"A", "F*"}},
      {{}, "", {}},
  };
  for (const Case& c : cases) {
    notices->ShowNotifyMythicHeroCanMerges(c.mergeable, {{"A", 1.f}}, c.favorite);
    EXPECT_EQ(Shown(), c.shown) << "favourite '" << c.favorite << "'";
  }
}

}  // namespace
}  // namespace emberwall
