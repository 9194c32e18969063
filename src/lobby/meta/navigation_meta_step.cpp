/*
 * Serves the navigation request held by GameManager: ShouldRun checks for one, Run waits a few
 * frames, has Navigate open the matching screens and sets the request back to None. Whether
 * anything may open depends on ProgressionManager's flag, which other steps clear when they take
 * over the lobby. Navigate opens screens in call order, with the mode's own screen last.
 */
#include "lobby/meta/navigation_meta_step.h"

#include "battle/flow/game_manager.h"
#include "engine/async/waits.h"
#include "lobby/gacha/canvas_recruit_new.h"
#include "lobby/gacha/recruit_new_manager.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/map/canvas_select_chapter.h"
#include "lobby/meta/progression_manager.h"
#include "lobby/modes/canvas_blood_path.h"
#include "lobby/modes/canvas_boss_raid.h"
#include "lobby/modes/canvas_dungeon.h"
#include "lobby/modes/canvas_golden_dwarf_warehouse.h"
#include "lobby/modes/canvas_infinity_tower.h"
#include "lobby/modes/canvas_spell_caster_archives.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

bool NavigationMetaStep::ShouldRun() { return GameManager::Ins().Navigation() != ENavigation::None; }

ember::Task<> NavigationMetaStep::RunAsync(ember::CancellationToken token) { return Run(token); }

ember::Task<> NavigationMetaStep::Run(ember::CancellationToken token) {
  static_cast<void>(token);
  ProgressionManager* progression = ProgressionManager::Find();
  // The flag is read here and not in ShouldRun because a pass asks every step's condition before
  // running the first one; only now have the earlier steps had their chance to clear it. A refused
  // request is dropped, so it cannot reopen a screen in a later pass.
  if (!progression || !progression->RunNavigate()) {
    GameManager::Ins().SetNavigation(ENavigation::None);
    co_return;
  }
  co_await ember::Frames(10);
  // Read after the wait, so a request changed during those ten frames is the one served.
  Navigate(GameManager::Ins().Navigation());
  GameManager::Ins().SetNavigation(ENavigation::None);
}

void NavigationMetaStep::Navigate(ENavigation request) {
  UIManager* screens = UIManager::Find();
  if (!screens) return;
  auto home = [screens]() -> CanvasHome* { return screens->OpenUI<CanvasHome>(); };
  auto lobby = [&home]() {
    if (CanvasHome* canvas = home()) canvas->OpenTabLobby();
  };
  // A value without a case opens nothing, and Run still clears it.
  switch (request) {
    case ENavigation::None: return;
    case ENavigation::Legion:
      if (CanvasHome* canvas = home()) canvas->OpenTabLegion();
      return;
    case ENavigation::Recruit:
      RecruitNewManager::Ins().EnsureInitialized();
      lobby();
      screens->OpenUI<CanvasRecruitNew>();
      return;
    case ENavigation::Artifact:
      if (CanvasHome* canvas = home()) canvas->OpenTabArtifact();
      return;
    case ENavigation::Fortress:
      if (CanvasHome* canvas = home()) canvas->OpenTabFortress();
      return;
    case ENavigation::CrownMission:
      lobby();
      screens->OpenUI<CanvasSelectChapter>();
      return;
    case ENavigation::BloodPath:
      lobby();
      screens->OpenUI<CanvasBloodPath>();
      return;
    case ENavigation::BossRaid:
      lobby();
      screens->OpenUI<CanvasDungeon>();
      screens->OpenUI<CanvasBossRaid>();
      return;
    case ENavigation::Infinity:
      // Back to the tower the player just climbed, as the boss raid does: leaving the lobby bare helps no
      // one.
      lobby();
      screens->OpenUI<CanvasDungeon>();
      screens->OpenUI<CanvasInfinityTower>();
      return;
    case ENavigation::Golden:
      lobby();
      // Golden and Caster close CanvasResource after the lobby tab is open and before their own
      // screen; the other requests leave it alone.
      screens->CloseUI<CanvasResource>();
      screens->OpenUI<CanvasGoldenDwarfWarehouse>();
      return;
    case ENavigation::Caster:
      lobby();
      screens->CloseUI<CanvasResource>();
      screens->OpenUI<CanvasSpellCasterArchives>();
      return;
  }
}

}  // namespace emberwall
