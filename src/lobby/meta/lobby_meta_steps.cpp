#include "lobby/meta/lobby_meta_steps.h"

#include <algorithm>

#include "battle/formulas.h"
#include "engine/async/waits.h"
#include "engine/async/when.h"
#include "lobby/home/canvas_home.h"
#include "lobby/map/canvas_mapping.h"
#include "lobby/meta/new_chapter_meta_step.h"
#include "lobby/meta/progression_manager.h"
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

int NewChapterAnimationMetaStep::PendingChapter() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data || !data->TutorialData || !data->CampaignData || !data->MappingMainData) return 0;
  if (!data->TutorialData->isCompletedGamePlayTutorial2.Value()) return 0;
  const UserCampaignData& campaign = *data->CampaignData;
  const int chapter = campaign.SelectedChapter ? campaign.SelectedChapter->Value() : 0;
  const int flat = Formula::GetChapterFromSub(chapter, campaign.SelectedSubChapter.Value());
  MappingMainData& map = *data->MappingMainData;
  if (!map.TryGetMapData(flat)) return 0;
  int highest = 0;
  for (const auto& entry : map.mapDatas) {
    if (entry && entry->isUnlock) highest = std::max(highest, entry->chapterId);
  }
  return flat > highest ? flat : 0;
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
  co_await ember::WaitUntil([mapRef] {
    return !mapRef || (mapRef->IsInitialized.Value() && !CanvasTransition::IsTransitionOpening);
  });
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
    case 4: return level >= 3 && !tutorial.isCompletedMainMenuTutorial4.Value();
    default: return false;
  }
}

bool MainMenuTutorialMetaStep::ShouldRun() {
  // TODO(tutorials): IsDue() of the live save once the lobby tutorials' managers exist; until then no
  // tutorial holds the lobby.
  return false;
}

ember::Task<> MainMenuTutorialMetaStep::RunAsync(ember::CancellationToken token) {
  static_cast<void>(token);
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  // TODO(tutorials): Begin(token) on the tutorial's manager, Cancel() on cancellation, await its end; then
  // mark tutorials 1 and 4 done and save with "RunAsync".
  return MetaStepDone(token);
}

bool IAPOfferUnlockMetaStep::ShouldRun() {
  // TODO(offers): IAPOfferUnlockManager::HasPendingPopup().
  return false;
}

ember::Task<> IAPOfferUnlockMetaStep::RunAsync(ember::CancellationToken token) {
  static_cast<void>(token);
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  // TODO(offers): await IAPOfferUnlockManager::ShowPendingPopupsAsync(token).
  return MetaStepDone(token);
}

}  // namespace emberwall
