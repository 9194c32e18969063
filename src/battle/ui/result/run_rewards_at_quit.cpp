/*
 * Pays an ended, unpaid level from the first source found: the loaded win screen, the loaded lose
 * screen, or the level's own result.
 */
#include "battle/ui/result/run_rewards_at_quit.h"

#include "battle/flow/level_manager.h"
#include "battle/ui/result/canvas_lose.h"
#include "battle/ui/result/canvas_win.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

template <typename T>
T* LoadedScreen() {
  UIManager* screens = UIManager::Find();
  // GetUI is reached only for a screen already loaded; otherwise the caller gets null and tries
  // the next source.
  return screens && screens->IsLoaded<T>() ? screens->GetUI<T>() : nullptr;
}

}  // namespace

void GrantUnpaidRunRewardsAtQuit() {
  LevelManager* level = LevelManager::Find();
  if (!level || !level->IsEndgame() || level->AreRewardsGranted()) return;
  if (CanvasWin* win = LoadedScreen<CanvasWin>()) {
    level->GrantUnpaidRewards(win->Rewards());
  } else if (CanvasLose* lose = LoadedScreen<CanvasLose>()) {
    level->GrantUnpaidRewards(lose->Rewards());
  } else if (const auto& rewards = level->GetLevelResult().rewards) {
    // The raw result is merged first, unlike the screens' own lists.
    level->GrantUnpaidRewards(UserResourceManager::MergeAllResources(*rewards));
  }
}

}  // namespace emberwall
