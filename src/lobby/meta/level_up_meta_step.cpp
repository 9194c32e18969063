/*
 * ShouldRun works out how many levels the waiting experience buys and keeps the outcome in the
 * step: start and end level, experience left over and rewards. Run writes that outcome to the
 * profile, pays the merged rewards, saves, and opens the pop-up last. Run works nothing out
 * itself, so ShouldRun must have returned true on the same step object before it.
 */
#include "lobby/meta/level_up_meta_step.h"

#include "config/global_data_config_loader.h"
#include "config/user_profile_global_data_config.h"
#include "engine/async/waits.h"
#include "foundation/error_reporting.h"
#include "lobby/fortress/canvas_fortress_wall.h"
#include "lobby/home/canvas_level_up.h"
#include "lobby/meta/app_focus.h"
#include "lobby/meta/progression_manager.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

const UserProfileGlobalDataConfig* Cfg() {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  return loader ? loader->UserProfileConfig() : nullptr;
}

// Null when any link is absent: the manager, its user data or the profile section.
UserProfileData* Profile() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->ProfileData.get() : nullptr;
}

}  // namespace

bool LevelUpMetaStep::ShouldRun() {
  ErrorReportingService::WatchCrashCandidate("LevelUpMetaStep.ShouldRun", "Evaluating level-up eligibility");
  const UserProfileGlobalDataConfig* cfg = Cfg();
  UserProfileData* profile = Profile();
  if (!cfg || !profile || cfg->userLevelDataConfigs.empty()) return false;
  int exp = profile->currentExp.Value();
  if (exp < 1) return false;
  int level = profile->GetLevel();
  // The result starts afresh on each call, so asking the same step twice does not collect its
  // rewards twice.
  _levelRewards.clear();
  _fromLv = _toLv = level;
  int need = cfg->GetXpRequire(level);
  // With 250 experience at level 3, and 100 needed for level 3, 120 for level 4 and 140 for level
  // 5, two rounds leave level 5 and 30 pending. The rewards taken are those of levels 3 and 4, the
  // levels left behind.
  while (level <= cfg->GetMaxLevel() && exp >= need) {
    for (const GameResourcePtr& reward : cfg->GetReward(level)) {
      if (reward) _levelRewards.push_back(reward->CloneWithAmount(reward->GetAmount()));
    }
    ++_toLv;
    exp -= need;
    ++level;
    need = cfg->GetXpRequire(level);
  }
  _pendingExp = exp;
  return _toLv > _fromLv;
}

ember::Task<> LevelUpMetaStep::RunAsync(ember::CancellationToken token) {
  // The coroutine holds its own shared_ptr, so the step outlives the manager's list for as long as
  // the run lasts.
  return Run(std::static_pointer_cast<LevelUpMetaStep>(shared_from_this()), token);
}

ember::Task<> LevelUpMetaStep::Run(std::shared_ptr<LevelUpMetaStep> self, ember::CancellationToken token) {
  ErrorReportingService::WatchCrashCandidate("LevelUpMetaStep.RunAsync", "Applying level-up rewards");
  UserDataManager* save = UserDataManager::Find();
  UserProfileData* profile = Profile();
  if (!save || !profile) co_return;
  // Level and leftover change together: a raised level with the old experience would let the next
  // pass spend it again.
  profile->SetLevel(self->_toLv);
  profile->currentExp.Set(self->_pendingExp);
  if (QuestManager* quests = QuestManager::Find()) quests->ReportStanding(false);  // saved below
  if (self->_levelRewards.empty()) {
    save->SaveUserData("RunAsync");
    co_return;
  }
  ProgressionManager* progression = ProgressionManager::Find();
  UIManager* screens = UIManager::Find();
  if (!progression || !screens) {
    // Nothing to show them on: the levels still pay.
    UserResource::AddGameResource(UserResourceManager::MergeAllResources(self->_levelRewards));
    save->SaveUserData("RunAsync");
    co_return;
  }
  progression->SetRunNavigate(false);
  self->_levelRewards = UserResourceManager::MergeAllResources(self->_levelRewards);
  UserResource::AddGameResource(self->_levelRewards);
  save->SaveUserData("RunAsync");
  RefreshLoadedFortressWall();
  // Rewards are already granted and saved, so cancellation or a lost focus costs the player only
  // the pop-up.
  if (token.IsCancelled() || !AppFocus::HasFocus()) co_return;
  CanvasLevelUp* popup = screens->OpenUI<CanvasLevelUp>();
  if (!popup) co_return;
  popup->SetupLevelUp(self->_levelRewards, self->_fromLv, self->_toLv);
  ember::Ref<CanvasLevelUp> ref(popup);
  // Closes a pop-up still on screen when the wait ends by cancellation; after a normal close, done
  // keeps the destructor from closing it again.
  struct CloseOnCancel {
    ember::Ref<CanvasLevelUp> screen;
    bool done = false;
    ~CloseOnCancel() {
      if (!done && screen && screen->GetNode().ActiveInHierarchy()) screen->CloseDirectly();
    }
  } guard{ref};
  co_await popup->WaitForCloseAsync();
  guard.done = true;
}

void LevelUpMetaStep::RefreshLoadedFortressWall() {
  UIManager* screens = UIManager::Find();
  if (screens && screens->IsLoaded<CanvasFortressWall>()) {
    if (CanvasFortressWall* wall = screens->GetUI<CanvasFortressWall>()) wall->HandlePlayerLevelUp();
  }
}

}  // namespace emberwall
