// The pause screen's switches answer their captions ("Hide effects", "Music off"...): each shows on, the
// tick, while its feature is hidden or off, and switching one stores the feature's new state.
#include "battle/ui/canvas_in_game_pause.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"
#include "run_ui_fixture.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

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
    StartManager();
    screen = manager->OpenUI<CanvasInGamePause>();
    Frame();
  }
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
  for (const Case& c : {Case{"Hide effects", screen->toggleEffect, &settings.effectSetting},
                        Case{"Hide damage numbers", screen->toggleDamageText, &settings.damageTextSetting},
                        Case{"Vibration off", screen->toggleVibration, &settings.vibrationSetting},
                        Case{"Music off", screen->toggleMusic, &settings.musicSetting},
                        Case{"Sound effects off", screen->toggleSfx, &settings.soundFxSetting}}) {
    EXPECT_FALSE(c.toggle->IsOn()) << c.caption;
    EXPECT_EQ(Look(c.toggle), "kit/toggle_off") << c.caption << ": the feature is on";
    c.toggle->SetOn(true);
    EXPECT_FALSE(c.setting->Value()) << c.caption << ": switching on turns the feature off";
    EXPECT_EQ(Look(c.toggle), "kit/toggle_on") << c.caption << ": the tick says it is off";
  }
}

}  // namespace
}  // namespace emberwall
