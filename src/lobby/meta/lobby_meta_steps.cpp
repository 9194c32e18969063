#include "lobby/meta/lobby_meta_steps.h"

#include <algorithm>

#include "config/formulas.h"
#include "config/fortress_wall_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/async/when.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/home/canvas_home.h"
#include "lobby/map/canvas_mapping.h"
#include "lobby/meta/lobby_lessons.h"
#include "lobby/meta/new_chapter_meta_step.h"
#include "lobby/meta/progression_manager.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "player/fortress_wall_data.h"
#include "player/mapping_main_data.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/canvas_transition.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

MappingMainData* NewChapterAnimationMetaStep::EnsureMappingData(UserData& userData) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const MapGlobalDataConfig* map = tables ? tables->MapConfig() : nullptr;
  if (userData.MappingMainData) {
    if (map) userData.MappingMainData->Initialize(*map);
    return userData.MappingMainData.get();
  }
  userData.MappingMainData = std::make_shared<MappingMainData>();
  if (map) userData.MappingMainData->CreateDefaultData(*map);
  if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("EnsureMappingData");
  return userData.MappingMainData.get();
}

int NewChapterAnimationMetaStep::GetCurrentUnlockedMapChapter(const MappingMainData& mappingData) {
  int highest = 1;
  for (const auto& entry : mappingData.mapDatas) {
    if (entry && entry->isUnlock) highest = std::max(highest, entry->chapterId);
  }
  return highest;
}

int NewChapterAnimationMetaStep::PendingChapter() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data || !data->TutorialData || !data->CampaignData) return 0;
  if (!data->TutorialData->isCompletedGamePlayTutorial2.Value()) return 0;
  MappingMainData* map = EnsureMappingData(*data);
  if (!map) return 0;
  const UserCampaignData& campaign = *data->CampaignData;
  const int chapter = campaign.SelectedChapter ? campaign.SelectedChapter->Value() : 0;
  const int flat = Formula::GetChapterFromSub(chapter, campaign.SelectedSubChapter.Value());
  if (!map->TryGetMapData(flat)) return 0;
  return GetCurrentUnlockedMapChapter(*map) < flat ? flat : 0;
}

ember::Task<> NewChapterAnimationMetaStep::WaitForTransitionAsync(ember::CancellationToken token) {
  if (!CanvasTransition::IsTransitionOpening) co_return;
  // The listener lives as long as the flag: it goes with this wait however the wait ends.
  auto finished = std::make_shared<bool>(false);
  CanvasTransition::OnTransitionFinished().Add(ember::Lifetime(finished),
                                               [flag = finished.get()] { *flag = true; });
  co_await ember::WaitUntil([flag = finished.get(), token] {
    return *flag || !CanvasTransition::IsTransitionOpening || token.IsCancelled();
  });
}

bool NewChapterAnimationMetaStep::ShouldRun() { return PendingChapter() > 0; }

namespace {
// The longest the map's walk may hold the lobby's taps: a walk that never ends must not lock the player out.
constexpr double kLongestWalk = 8;

ember::Task<> WalkTimeLimit(ember::Ref<CanvasMapping> map) { co_await ember::DelayRealtime(kLongestWalk); }
}  // namespace

ember::Task<> NewChapterAnimationMetaStep::RunAsync(ember::CancellationToken token) { return Run(token); }

ember::Task<> NewChapterAnimationMetaStep::Run(ember::CancellationToken token) {
  UIManager* screens = UIManager::Find();
  if (!screens) co_return;
  if (CanvasHome* home = screens->OpenUI<CanvasHome>()) home->OpenTabLobby();
  CanvasMapping* map = screens->OpenUI<CanvasMapping>();
  if (!map) co_return;
  ember::Ref<CanvasMapping> mapRef(map);
  co_await ember::WaitUntil([mapRef] { return !mapRef || mapRef->IsInitialized.Value(); });
  if (token.IsCancelled() || !mapRef) co_return;
  co_await WaitForTransitionAsync(token);
  if (token.IsCancelled() || !mapRef) co_return;
  const int chapter = PendingChapter();
  if (chapter <= 0) co_return;
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  // Taps wait while the heroes walk; the cover lifts however the walk ends.
  CanvasBlockRaycast* cover = screens->OpenUI<CanvasBlockRaycast>();
  ember::Ref<CanvasBlockRaycast> coverRef(cover);
  struct Lift {
    ember::Ref<CanvasBlockRaycast> cover;
    ~Lift() {
      if (CanvasBlockRaycast* live = cover.Get(); live && live->GetNode().ActiveInHierarchy())
        live->CloseDirectly();
    }
  } lift{coverRef};
  co_await ember::WhenAny(mapRef->NextChapter(chapter), WalkTimeLimit(mapRef));
}

int MainMenuTutorialMetaStep::Priority() const {
  switch (number_) {
    case 1: return 20;
    case 2: return 15;
    default: return 10;
  }
}

bool MainMenuTutorialMetaStep::IsDue(int number, const UserTutorialData& tutorial, int level) {
  switch (number) {
    case 1: return !tutorial.isCompletedMainMenuTutorial1.Value();
    case 2:
      return !tutorial.isCompletedMainMenuTutorial2.Value() &&
             tutorial.isCompletedGamePlayTutorial1.Value() && tutorial.isCompletedGamePlayTutorial2.Value();
    case 3: return level >= 2 && !tutorial.isCompletedMainMenuTutorial3.Value();
    // The wall's lesson follows the artifacts' lesson, in a later pass: the artifacts' lesson ends on the new
    // artifact's info, which would cover the Wall tab the wall's lesson points at.
    case 4:
      return level >= 3 && tutorial.isCompletedMainMenuTutorial3.Value() &&
             !tutorial.isCompletedMainMenuTutorial4.Value();
    default: return false;
  }
}

namespace {

// The fortress wall's first minor node, which lobby tutorial 4 teaches to learn.
constexpr int kTutorialMinorNode = 1;

const FortressWallMinorNodeDataConfig* TutorialMinorNode() {
  FortressWallManager* wall = FortressWallManager::Find();
  if (!wall) return nullptr;
  wall->EnsureConfigs();
  for (const FortressWallMinorNodeDataConfig* node : wall->MinorNodeConfigs()) {
    if (node && node->id == kTutorialMinorNode) return node;
  }
  return nullptr;
}

// Marks a lobby tutorial done that has nothing left to teach, and saves it.
void MarkDone(UserDataManager& save, ember::Property<bool>& flag) {
  flag.Set(true);
  save.SaveUserData("RunAsync");
}

}  // namespace

bool MainMenuTutorialMetaStep::ShouldRun() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data || !data->TutorialData) return false;
  UserTutorialData& tutorial = *data->TutorialData;
  const int level = data->ProfileData ? data->ProfileData->GetLevel() : 1;
  if (!IsDue(number_, tutorial, level)) return false;
  // Lobby tutorial 1 ends by starting gameplay tutorial 2: once that is done, its flag is only missing by
  // damage, and running it would reset the collection and the recruit counters for nothing.
  if (number_ == 1 && tutorial.isCompletedGamePlayTutorial2.Value()) {
    MarkDone(*save, tutorial.isCompletedMainMenuTutorial1);
    return false;
  }
  if (number_ == 4) {
    // A node already learned has been learned; one the wallet cannot pay waits until it can, or the
    // learn button would lead nowhere.
    if (data->FortressWallData && data->FortressWallData->HasMinorNode(kTutorialMinorNode)) {
      MarkDone(*save, tutorial.isCompletedMainMenuTutorial4);
      return false;
    }
    return FortressWallManager::CanAffordMinorNode(TutorialMinorNode());
  }
  return true;
}

ember::Task<> MainMenuTutorialMetaStep::RunAsync(ember::CancellationToken token) {
  return Run(number_, token);
}

ember::Task<> MainMenuTutorialMetaStep::Run(int number, ember::CancellationToken token) {
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  if (number < 1 || number > 4) co_return;
  if (PlayLobbyLesson::IsProvided()) co_await PlayLobbyLesson::Call(number, token);
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data) co_return;
  // Tutorials 2 and 3 mark themselves done from inside their last steps.
  if (data->TutorialData && number == 1) data->TutorialData->isCompletedMainMenuTutorial1.Set(true);
  if (data->TutorialData && number == 4) data->TutorialData->isCompletedMainMenuTutorial4.Set(true);
  save->SaveUserData("RunAsync");
}

bool IAPOfferUnlockMetaStep::ShouldRun() { return IAPOfferUnlockManager::Ins().HasPendingPopup(); }

ember::Task<> IAPOfferUnlockMetaStep::RunAsync(ember::CancellationToken token) { return Run(token); }

ember::Task<> IAPOfferUnlockMetaStep::Run(ember::CancellationToken token) {
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  co_await IAPOfferUnlockManager::Ins().ShowPendingPopupsAsync(token);
}

}  // namespace emberwall
