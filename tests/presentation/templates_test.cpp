// Every template, the game's screens and widgets among them, builds strictly with the game's classes.
#include "engine/data/templates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/hero_board_manager.h"
#include "battle/board/slot_manager.h"
#include "engine/core/engine.h"
#include "foundation/object_pool.h"
#include "lobby/legion/canvas_hero_info.h"
#include "lobby/legion/canvas_legion.h"
#include "lobby/legion/canvas_unlock_hero.h"
#include "presentation/fx/animated_fbf_enemy_dead_fx.h"
#include "presentation/fx/animated_heal_fx.h"
#include "presentation/fx/animated_shield_fx.h"
#include "presentation/fx/in_game_fx_summon_trail.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/canvas_content_update_pending.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/canvas_status_screens.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_localized_text.h"
#include "presentation/widgets/ui_reward.h"
#include "shell/screens/canvas_notice_no_internet.h"
#include "shell/screens/canvas_notice_update_version.h"

namespace emberwall {
namespace {

// Climbs from the working directory until a folder holds assets/templates, so the test can run
// from a build folder: started in game/build/tests, it looks there, then in build, then in game.
std::filesystem::path TemplatesFolder() {
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "assets/templates")) return dir / "assets/templates";
    // The top of the file system is its own parent, so without this stop the climb would never
    // end.
    if (dir == dir.parent_path()) break;
  }
  // Nothing was found on the way up. The relative path is returned as it is, and the Has checks in
  // the test are left to fail.
  return "assets/templates";
}

// The TypeOf results are thrown away; the calls matter for the registration they cause. A template
// that uses a class of the game not asked for here may meet an unknown name, so a new screen or
// widget class needs its own line.
TEST(ScreenTemplates, EveryOneBuildsStrictly) {
  // The classes register when their type is first asked for.
  (void)ember::TypeOf<UIGameResource>();
  (void)ember::TypeOf<UIReward>();
  (void)ember::TypeOf<FloatingNotificationInstance>();
  (void)ember::TypeOf<CanvasRewardRecap>();
  (void)ember::TypeOf<CanvasBustingResource>();
  (void)ember::TypeOf<UIBustingGameResource>();
  (void)ember::TypeOf<GameObjectPoolController>();
  (void)ember::TypeOf<CanvasNoticeNoInternet>();
  (void)ember::TypeOf<CanvasNoticeUpdateVersion>();
  (void)ember::TypeOf<CanvasInsufficientResource>();
  (void)ember::TypeOf<CanvasLoading>();
  (void)ember::TypeOf<UILocalizedText>();
  (void)ember::TypeOf<CanvasContentUpdatePending>();
  (void)ember::TypeOf<CanvasChangeScene>();
  (void)ember::TypeOf<CanvasNoInternetConnection>();
  (void)ember::TypeOf<AnimatedHealFx>();
  (void)ember::TypeOf<AnimatedFbfEnemyDeadFx>();
  (void)ember::TypeOf<AnimatedShieldFx>();
  (void)ember::TypeOf<InGameFxSummonTrail>();
  (void)ember::TypeOf<SlotManager>();
  (void)ember::TypeOf<CharacterGroupGrid>();
  (void)ember::TypeOf<CharacterGroup>();
  (void)ember::TypeOf<HeroBoardManager>();
  (void)ember::TypeOf<CanvasLegion>();
  (void)ember::TypeOf<UITabLegion>();
  (void)ember::TypeOf<UITabLegionMythic>();
  (void)ember::TypeOf<UILegionMythicSector>();
  (void)ember::TypeOf<UILegionHeroSelector>();
  (void)ember::TypeOf<UIStars>();
  (void)ember::TypeOf<UIStar>();
  (void)ember::TypeOf<UIGameResourceRequire>();
  (void)ember::TypeOf<CanvasHeroInfo>();
  (void)ember::TypeOf<UIUpgradeLevelHero>();
  (void)ember::TypeOf<UIUpgradeStarHero>();
  (void)ember::TypeOf<CanvasUnlockHero>();
  ember::Engine engine;
  ember::Templates templates(TemplatesFolder().string());
  // These two guard against an empty set: with the wrong folder there would be nothing to check,
  // and CheckAll could pass without building anything.
  ASSERT_TRUE(templates.Has(FloatingNotificationInstance::kTemplate));
  ASSERT_TRUE(templates.Has("Widget/GameResourceCell"));
  // Each problem is a failure that does not stop the test, so one run lists every broken template.
  for (const std::string& problem : templates.CheckAll()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace emberwall
