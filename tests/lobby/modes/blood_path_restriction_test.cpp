// The blood path's restriction roll as shipped: a reel and a line per restriction, the buttons only once
// the reveal has ended, a reroll that replaces both and hides the buttons again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "../meta/lobby_fixture.h"
#include "battle/ui/canvas_blood_path_restriction.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace emberwall {
namespace {

struct BloodPathRestrictionTest : testing::LobbyFixture {
  BloodPathRestrictionTest() {
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      for (const char* atlas : {"ui", "places"})
        engine.Service<ember::ui::UiSystem>().AddAtlas(
            std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
    }
    testing::ShippedTemplates().Instantiate("Canvas/InGame/BloodPathRestriction", shelf).SetActive(false);
    StartManager();
  }
  static bool Live(const ember::Ref<ember::ui::Button>& button) {
    return button && button->GetNode().ActiveInHierarchy() && button->interactable;
  }
  static std::size_t Reels(CanvasBloodPathRestriction& screen) {
    std::vector<UIBloodPathDebuff*> cells;
    if (UIBloodPathSpinDebuff* spin = screen.SpinDebuff()) spin->GetNode().GetComponentsInChildren(cells);
    return cells.size();
  }
};

TEST_F(BloodPathRestrictionTest, EachRollShowsItsOwnReelsAndLinesAndTheButtonsOnlyAfterTheReveal) {
  using D = EBloodPathDebuff;
  CanvasBloodPathRestriction* screen = manager->OpenUI<CanvasBloodPathRestriction>();
  ASSERT_NE(screen, nullptr);
  screen->Setup({D::PoorHumanity, D::Overpopulation, D::LittleCapital});
  Frames(0.5);
  EXPECT_EQ(Reels(*screen), 3u) << "the view of three reels";
  EXPECT_EQ(screen->DebuffDescriptions().size(), 3u);
  EXPECT_FALSE(Live(screen->btnClose));
  EXPECT_FALSE(Live(screen->btnReroll));
  Frames(6);
  EXPECT_TRUE(screen->IsRevealed());
  EXPECT_TRUE(Live(screen->btnClose));
  EXPECT_TRUE(Live(screen->btnReroll));

  // A reroll's new set replaces the reels and every line and plays the reveal again.
  UIBloodPathSpinDebuff* before = screen->SpinDebuff();
  screen->Refresh({D::Overpopulation});
  Frames(2 / 60.0);
  EXPECT_NE(screen->SpinDebuff(), before);
  EXPECT_EQ(Reels(*screen), 1u);
  EXPECT_EQ(screen->DebuffDescriptions().size(), 1u);
  EXPECT_FALSE(Live(screen->btnClose)) << "hidden until the new reveal ends";
  screen->RefreshDebuff();  // a reroll tap during the reveal is not taken
  Frames(6);
  EXPECT_TRUE(Live(screen->btnClose));
}

}  // namespace
}  // namespace emberwall
