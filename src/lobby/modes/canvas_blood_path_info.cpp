/*
 * Shows one blood-path sub-chapter and starts its run. Setup binds the pop-up to a sub-chapter and
 * rebuilds its captions and rewards, then RefreshPlayCount draws the play buttons. The counting of
 * plays is left to a ModeDailyPlays helper, which Plays() makes on demand and which calls back
 * into this class through four functions. A click goes to the helper, comes back through its play
 * callback, takes one play and only then reaches PlayBloodPath. While the pop-up is enabled it
 * also listens for the new UTC day.
 */
#include "lobby/modes/canvas_blood_path_info.h"

#include "config/blood_path_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/time_manager_utc.h"
#include "lobby/modes/canvas_blood_path.h"
#include "lobby/modes/canvas_dungeon.h"
#include "lobby/modes/mode_daily_plays.h"
#include "player/blood_path_data.h"
#include "player/user_data_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {

void CanvasBloodPathInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasBloodPathInfo;
  info.fields.push_back(MakeField<&C::btnClose>("btnClose"));
  info.fields.push_back(MakeField<&C::btnSubClose>("btnSubClose"));
  info.fields.push_back(MakeField<&C::btnFreePlay>("btnFreePlay", true));
  info.fields.push_back(MakeField<&C::btnAdsPlay>("btnAdsPlay", true));
  info.fields.push_back(MakeField<&C::uiGameResourcePrefab>("uiGameResourcePrefab"));
  info.fields.push_back(MakeField<&C::tfResourceContainer>("tfResourceContainer"));
  info.fields.push_back(MakeField<&C::imgBoss>("imgBoss"));
  info.fields.push_back(MakeField<&C::txtBossName>("txtBossName"));
  info.fields.push_back(MakeField<&C::txtFreeCount>("txtFreeCount", true));
  info.fields.push_back(MakeField<&C::txtAdsCount>("txtAdsCount", true));
  info.fields.push_back(MakeField<&C::txtAdsRestoreTime>("txtAdsRestoreTime", true));
  info.fields.push_back(MakeField<&C::goAdsEnough>("goAdsEnough", true));
  info.fields.push_back(MakeField<&C::goAdsNotEnough>("goAdsNotEnough", true));
  info.fields.push_back(MakeField<&C::chapterInfoLse>("chapterInfoLse"));
}

// Constructor and destructor are defined here because the header only forward-declares
// ModeDailyPlays, and a unique_ptr needs the full type to delete it.
CanvasBloodPathInfo::CanvasBloodPathInfo() = default;
CanvasBloodPathInfo::~CanvasBloodPathInfo() = default;

BloodPathData* CanvasBloodPathInfo::GetBloodPathData() { return CanvasDungeon::GetBloodPathData(); }

const BloodPathGlobalDataConfig* CanvasBloodPathInfo::GetBloodPathGlobalDataConfig() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BloodPathConfig() : nullptr;
}

void CanvasBloodPathInfo::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  for (const ember::Ref<ember::ui::Button>& close : {btnClose, btnSubClose}) {
    if (ember::ui::Button* live = close.Get()) {
      live->onClick.Clear();
      live->onClick.Add(life, [this] { CloseDirectly(); });
    }
  }
  if (ember::ui::Button* free = btnFreePlay.Get()) {
    free->onClick.Clear();
    free->onClick.Add(life, [this] { OnClickFreePlay(); });
  }
  if (ember::ui::Button* ads = btnAdsPlay.Get()) {
    ads->onClick.Clear();
    ads->onClick.Add(life, [this] { OnClickAdsPlay(); });
  }
}

// Can be called again on the same pop-up: each call replaces the record, ids, captions and reward
// cells. A null record gives sub-chapter id 0 and counts as not being a first win.
void CanvasBloodPathInfo::Setup(int chapterId, std::shared_ptr<BloodPathSubChapterData> data,
                                const std::string& bossId) {
  _bloodPathSubChapterData = std::move(data);
  _chapterId = chapterId;
  _subChapterId = _bloodPathSubChapterData ? _bloodPathSubChapterData->id : 0;
  const BloodPathGlobalDataConfig* table = GetBloodPathGlobalDataConfig();
  _dataConfig = table ? table->GetBloodPathSubChapterDataConfig(_chapterId, _subChapterId) : nullptr;
  if (LocalizeStringEvent* info = chapterInfoLse.Get()) {
    info->ShowInOwnLabel(*this);
    // Named as the path's list and the map name it: one number counted over the chapters.
    info->SetArguments({std::to_string(Formula::GetChapterFromSub(_chapterId, _subChapterId))});
    info->RefreshString();
  }
  // Chooses which rewards the table returns: true until the sub-chapter has been won once, false
  // afterwards or without a record.
  const bool first = _bloodPathSubChapterData && !_bloodPathSubChapterData->isFinishedFirstTime;
  const GameResourceList rewards =
      table ? table->GetBloodPathSubChapterRewards(_chapterId, _subChapterId, first) : GameResourceList{};
  if (ember::ui::Image* boss = imgBoss.Get()) boss->SetSprite(UIBloodPathSubChapter::BossAvatar(bossId));
  if (ember::ui::Label* name = txtBossName.Get()) name->SetText(UIBloodPathSubChapter::BossName(bossId));
  // The pop-up is kept between openings: only this sub-chapter's rewards may show.
  ClearRewards();
  if (uiGameResourcePrefab && tfResourceContainer) {
    for (const GameResourcePtr& reward : rewards) {
      if (!reward) continue;
      ember::Node& made = ember::Clone(*uiGameResourcePrefab, *tfResourceContainer);
      made.SetActive(true);
      if (auto* cell = made.GetComponent<UIGameResource>()) {
        cell->Setup(ShownResourceOf(*reward));
        // Kept as weak references beside the nodes, so that RewardCellCount can tell which cells
        // are still alive.
        rewardCells_.push_back(cell);
      }
    }
  }
  RefreshPlayCount();
}

void CanvasBloodPathInfo::ClearRewards() {
  if (ember::Node* container = tfResourceContainer.Get()) {
    // Counts down so that removing a child cannot shift those still to be visited. With three
    // children it visits 2, 1 and 0; with none the test fails at once, before the unsigned index
    // could wrap.
    for (std::size_t i = container->ChildCount(); i-- > 0;) {
      ember::Node& cell = container->Child(i);
      // Hidden before it is destroyed, so an old reward cannot stand beside the new ones while its
      // removal is pending.
      cell.SetActive(false);
      cell.Destroy();
    }
  }
  rewardCells_.clear();
}

// Counts the references that still point to a cell rather than the length of the vector, so
// destroyed cells drop out.
std::size_t CanvasBloodPathInfo::RewardCellCount() const {
  std::size_t alive = 0;
  for (const ember::Ref<UIGameResource>& cell : rewardCells_)
    if (cell) ++alive;
  return alive;
}

void CanvasBloodPathInfo::RefreshPlayCount() {
  // The pop-up tells the ads that wait behind the free play too.
  Plays().Show({btnFreePlay, btnAdsPlay, txtFreeCount, txtAdsCount, txtAdsRestoreTime, goAdsEnough,
                goAdsNotEnough, /*adsCountWithFree=*/true});
}

void CanvasBloodPathInfo::Update() {
  // Unscaled time keeps the countdown going at its normal pace when the game's time scale is
  // changed or zero.
  Plays().Tick(txtAdsRestoreTime.Get(), ember::Engine::Current().Time().unscaled_delta);
}

void CanvasBloodPathInfo::UpdateAdsRestoreTime() { ModeDailyPlays::ShowRestoreTime(txtAdsRestoreTime.Get()); }

void CanvasBloodPathInfo::OnEnable() {
  UICanvas::OnEnable();
  TimeManagerUTC* clock = TimeManagerUTC::Find();
  if (!clock) return;
  // Each enabling makes a fresh token, and the subscription lasts as long as that token. The
  // number in it is never read; only its ownership matters.
  day_listener_ = std::make_shared<int>(0);
  clock->OnNewUtcDay(ember::Lifetime(day_listener_), [this](DateTime) { OnNewUtcDay(); });
}

void CanvasBloodPathInfo::OnDisable() {
  // Dropping the token ends the new-day subscription. Without this, each further enabling would
  // add one more listener.
  day_listener_.reset();
  UICanvas::OnDisable();
}

void CanvasBloodPathInfo::OnNewUtcDay() { Plays().OnNewUtcDay(); }

// Builds the helper on the first call and returns the same one from then on. All access goes
// through here, because plays_ itself may still be null.
ModeDailyPlays& CanvasBloodPathInfo::Plays() {
  if (!plays_) {
    ModeDailyPlays::Side side;
    side.plays = [] { return DailyPlaysFor(GetBloodPathData(), GetBloodPathGlobalDataConfig()); };
    side.starting = [this] { return _isStartingBloodPath; };
    side.play = [this](bool ad) {
      // Reads plays_ directly, which is set by the time the helper can call back. Take comes
      // first: if it refuses, no run starts, and if it succeeds, PlayBloodPath saves the play as
      // used.
      if (plays_->Take(ad)) PlayBloodPath();
    };
    side.refresh = [this] { RefreshPlayCount(); };
    plays_ =
        std::make_unique<ModeDailyPlays>(ember::Ref<ember::Object>(this), "blood_path_play", std::move(side));
  }
  return *plays_;
}

void CanvasBloodPathInfo::OnClickFreePlay() { Plays().OnClickFreePlay(); }

void CanvasBloodPathInfo::OnClickAdsPlay() { Plays().OnClickAdsPlay(); }

// Starts the run for a play that has already been taken. The flag turns a second call away and is
// also what the helper reads through its starting callback.
void CanvasBloodPathInfo::PlayBloodPath() {
  if (_isStartingBloodPath) return;
  _isStartingBloodPath = true;
  SetInteractable(btnFreePlay, false);
  SetInteractable(btnAdsPlay, false);
  // The choice is recorded before the save below, so one write holds both the used play and the
  // sub-chapter to run.
  if (BloodPathData* data = GetBloodPathData()) data->SetSelectedChapter(_chapterId, _subChapterId);
  // The play just taken is written before the run starts: leaving the run cannot give it back.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("PlayBloodPath");
  if (SceneHandler* scenes = SceneHandler::Find())
    scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::BloodPath);
}

}  // namespace emberwall
