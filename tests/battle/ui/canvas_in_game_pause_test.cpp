// The pause screen's switches answer their captions ("Hide effects", "Music off"...): each shows on, the
// tick, while its feature is hidden or off, and switching one stores the feature's new state. A held card's
// description opens in a bubble pointing at its cell, between the shelf and the switches, that leaves the
// list's caption clear.
#include "battle/ui/canvas_in_game_pause.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/ui_card_buff_list.h"
#include "engine/data/clone.h"
#include "engine/render/atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"
#include "run_ui_fixture.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Runs the shipped pause screen and the held card's bubble on a new player's data, with a file
// writer that drops what it is given. The fixture fills the save and puts both templates on the
// shelf before the manager starts, then opens the pause screen for the test to use. One test
// drives the toggles and reads back the stored settings and the sprites; the other lays out four
// cells at two window heights and compares the boxes of the bubble, its tail and what surrounds
// them. Both skip without baked atlases.
struct CanvasInGamePauseTest : testing::RunUiFixture {
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  CanvasInGamePause* screen = nullptr;

  CanvasInGamePauseTest() {
    if (const char* baked = std::getenv("EMBERWALL_ASSETS"))
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    UserDataManager& save = UserDataManager::Ins();
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();  // a new player: every feature on
    save.SetData(data);
    testing::ShippedTemplates().Instantiate("Canvas/InGame/Pause", shelf);
    testing::ShippedTemplates().Instantiate("Canvas/InGame/CardForce", shelf);
    StartManager();
    screen = manager->OpenUI<CanvasInGamePause>();
    Frame();
  }
  // Reads the picture itself, the sprite on the toggle's own node, so a test can catch an Image
  // that disagrees with IsOn.
  static std::string Look(const ember::Ref<ember::ui::Toggle>& toggle) {
    return toggle->GetNode().GetComponent<ember::ui::Image>()->sprite;
  }
};

TEST_F(CanvasInGamePauseTest, EachSwitchShowsOffWhileItsFeatureIsOnAndOnOnceTurnedOff) {
  if (!std::getenv("EMBERWALL_ASSETS")) GTEST_SKIP() << "no baked atlases";
  ASSERT_NE(screen, nullptr);
  UserSettingData& settings = *data->SettingData;
  struct Case {
    const char* caption;
    ember::Ref<ember::ui::Toggle> toggle;
    ember::Property<bool>* setting;
  };
  // The captions are negative, so each toggle is the inverse of its setting: effectSetting true
  // means "Hide effects" is off. The pointers lead into the live data, so a later read sees what
  // the screen stored.
  for (const Case& c : {Case{"Hide effects", screen->toggleEffect, &settings.effectSetting},
                        Case{"Hide damage numbers", screen->toggleDamageText, &settings.damageTextSetting},
                        Case{"Vibration off", screen->toggleVibration, &settings.vibrationSetting},
                        Case{"Music off", screen->toggleMusic, &settings.musicSetting},
                        Case{"Sound effects off", screen->toggleSfx, &settings.soundFxSetting}}) {
    EXPECT_FALSE(c.toggle->IsOn()) << c.caption;
    EXPECT_EQ(Look(c.toggle), "kit/toggle_off") << c.caption << ": the feature is on";
    // No frame runs before the checks, so the setting and the sprite both have to change within
    // SetOn.
    c.toggle->SetOn(true);
    EXPECT_FALSE(c.setting->Value()) << c.caption << ": switching on turns the feature off";
    EXPECT_EQ(Look(c.toggle), "kit/toggle_on") << c.caption << ": the tick says it is off";
  }
}

TEST_F(CanvasInGamePauseTest, AHeldCardsBubblePointsAtItsCellAndLeavesTheCaptionAndTheSwitchesClear) {
  if (!std::getenv("EMBERWALL_ASSETS")) GTEST_SKIP() << "no baked atlases";
  ASSERT_NE(screen, nullptr);
  ember::Node& panel = *screen->GetNode().Find("panel");
  ember::Node& row = *panel.Find("cards/row");
  ember::Node& prefab = *screen->GetNode().Find("prefabs/cell");
  // Four cells: the first one's bubble is held off the screen's left side, its tail still over the cell.
  std::vector<CardBuffCell*> cells;
  for (int i = 0; i < 4; ++i) {
    ember::Node& cell = ember::Clone(prefab, row);
    // Switched on explicitly, so the cells show whatever state the prefab is kept in.
    cell.SetActive(true);
    cells.push_back(cell.GetComponent<CardBuffCell>());
  }
  auto& ui = engine.Service<ember::ui::UiSystem>();
  for (const ember::Vec2 window : {ember::Vec2{1080, 1920}, ember::Vec2{1080, 2400}}) {
    ui.SetWindowSize(window);
    // The frame lays the panel out for the new window; the boxes read below would otherwise belong
    // to the old size.
    Frame();
    const ember::Box caption = panel.Find("cardsCaption")->GetComponent<ember::ui::Rect>()->UiBounds();
    const ember::Box lastSwitch = panel.Find("rows/rowSfx")->GetComponent<ember::ui::Rect>()->UiBounds();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string what = "window " + std::to_string(int(window.y)) + ", cell " + std::to_string(i);
      auto* bubble = manager->OpenUI<CanvasCardForce>();
      ASSERT_NE(bubble, nullptr);
      bubble->ShowInfo("Critical hits deal 25% more damage.", *cells[i]->tfShowInfo, nullptr);
      Frame();
      // The tail is a child with a box of its own, so it is compared with the caption separately:
      // a clear body does not prove a clear tail.
      const ember::Box body = bubble->rectTfContent->UiBounds();
      const ember::Box tail =
          bubble->rectTfContent->GetNode().Find("tail")->GetComponent<ember::ui::Rect>()->UiBounds();
      const ember::Box cell = cells[i]->GetComponent<ember::ui::Rect>()->UiBounds();
      EXPECT_FALSE(body.Overlaps(caption)) << what << ": the bubble covers the caption";
      EXPECT_FALSE(tail.Overlaps(caption)) << what << ": the tail covers the caption";
      EXPECT_FALSE(body.Overlaps(cell)) << what << ": the bubble covers its cell";
      EXPECT_FALSE(body.Overlaps(lastSwitch)) << what << ": the bubble covers the last switch";
      // The tail's tip reaches the cell's top edge, over the cell.
      EXPECT_NEAR(tail.min.y, cell.max.y, 8) << what;
      // Only the tail's centre has to lie over the cell. On the first cell this shows that the
      // tail follows the cell even though the body was pushed sideways.
      EXPECT_GE(tail.Centre().x, cell.min.x) << what;
      EXPECT_LE(tail.Centre().x, cell.max.x) << what;
      bubble->CloseDirectly();
      Frame();
    }
  }
}

}  // namespace
}  // namespace emberwall
