/*
 * Wires the bar's buttons to the run. The speed button changes the speed held by GameManager, and
 * RefreshSpeedUI repaints the icons and text from it, so it has to follow each speed change made
 * here. _isFirstSpeedAds decides whether a speed click goes through an ad; Start sets it and the
 * ad's callback clears it.
 */
#include "battle/ui/ui_in_game_setting.h"

#include <fmt/format.h>

#include "battle/board/hero_board_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/canvas_in_game_pause.h"
#include "config/feature_unlock.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/quest_enums.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "player/quest_progress.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/canvas_stat.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

const GeneralGlobalDataConfig& General() {
  return GlobalDataConfigLoader::Instance<GeneralGlobalDataConfig>("GeneralGlobalDataConfig");
}

}  // namespace

void UIInGameSetting::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIInGameSetting;
  info.fields.push_back(MakeField<&C::goX2>("goX2", true));
  info.fields.push_back(MakeField<&C::btnX2Speed>("btnX2Speed", true));
  info.fields.push_back(MakeField<&C::btnPause>("btnPause", true));
  info.fields.push_back(MakeField<&C::btnStat>("btnStat", true));
  info.fields.push_back(MakeField<&C::imgX2Speed>("imgX2Speed", true));
  info.fields.push_back(MakeField<&C::imgNormalSpeed>("imgNormalSpeed", true));
  info.fields.push_back(MakeField<&C::imgNormalSpeedAds>("imgNormalSpeedAds", true));
  info.fields.push_back(MakeField<&C::goImgX2>("goImgX2", true));
  info.fields.push_back(MakeField<&C::txtGameSpeed>("txtGameSpeed", true));
}

void UIInGameSetting::Start() {
  if (ember::ui::Button* button = btnPause.Get()) button->onClick.Add(*this, &UIInGameSetting::OnClickPause);
  if (ember::ui::Button* button = btnX2Speed.Get())
    button->onClick.Add(*this, &UIInGameSetting::OnClickDoubleSpeed);
  if (ember::ui::Button* button = btnStat.Get()) button->onClick.Add(*this, &UIInGameSetting::OnClickStat);
  GameManager& game = GameManager::Ins();
  // Both conditions must hold to waive the ad: a run flagged for speed in a mode other than
  // Campaign still starts with the ad icon, its speed untouched here.
  if (game.IsSpeed() && game.GamePlayMode() == EGamePlayMode::Campaign) {
    game.SetGameSpeed(General().doubleGamePlaySpeed);
    _isFirstSpeedAds = false;
  } else {
    _isFirstSpeedAds = true;
  }
  SetShown(imgNormalSpeedAds, _isFirstSpeedAds);
  RefreshSpeedUI();
  ApplyFeatureGates();
}

void UIInGameSetting::RefreshSpeedUI() {
  GameManager& game = GameManager::Ins();
  // Any speed but the default counts as fast, so the text shows the actual value: 1.5 reads x1.5,
  // and the default leaves it empty.
  bool normal = game.IsGameSpeed(General().defaultGamePlaySpeed);
  if (ember::ui::Image* image = imgX2Speed.Get()) image->SetSprite(normal ? sprX2Inactive : sprX2Active);
  SetShown(goImgX2, !normal);
  // While the ad is still due, imgNormalSpeedAds stands in for this icon, so the two never show
  // together.
  SetShown(imgNormalSpeed, normal && !_isFirstSpeedAds);
  if (ember::ui::Label* text = txtGameSpeed.Get())
    text->SetText(normal ? "" : fmt::format("x{}", game.GameSpeed()));
  SetTexGameSpeed(normal ? ember::Color::White() : cX2);
}

void UIInGameSetting::SetTexGameSpeed(ember::Color colour) {
  if (ember::ui::Label* text = txtGameSpeed.Get()) text->color = colour;
}

void UIInGameSetting::ApplyFeatureGates() {
  UserData* data = UserDataManager::Ins().GetUserData();
  // Missing user or tutorial data counts as locked. The answer is read once per call, so an unlock
  // during the run needs another call to show.
  bool unlocked =
      data && data->TutorialData && data->TutorialData->IsFeatureUnlocked(EFeatureUnlock::X2Speed);
  SetShown(goX2, unlocked);
}

void UIInGameSetting::ToggleDoubleSpeed() {
  GameManager& game = GameManager::Ins();
  const GeneralGlobalDataConfig& general = General();
  game.SetGameSpeed(game.IsGameSpeed(general.defaultGamePlaySpeed) ? general.doubleGamePlaySpeed
                                                                   : general.defaultGamePlaySpeed);
  RefreshSpeedUI();
}

void UIInGameSetting::OnClickDoubleSpeed() {
  HeroBoardManager::Ins().DeselectHero();
  if (!_isFirstSpeedAds) {
    ToggleDoubleSpeed();
    return;
  }
  // The callback holds a Ref, since the bar may be gone by the time the ad finishes.
  _speedAd.Show("in_game_x2_speed", [self = ember::Ref<UIInGameSetting>(this)] {
    // The watched ad counts for the quests even when the bar no longer exists, so this comes
    // before the check on it.
    if (QuestProgress* quests = QuestProgress::Current()) {
      quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
      quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, false);
    }
    UIInGameSetting* bar = self.Get();
    if (!bar) return;
    // Cleared before the toggle, because RefreshSpeedUI reads it there to choose the icon.
    bar->_isFirstSpeedAds = false;
    SetShown(bar->imgNormalSpeedAds, false);
    bar->ToggleDoubleSpeed();
  });
}

// Once the level has ended its result is on its way: leaving by the pause screen then would skip the
// result screen that pays the run's rewards.
void UIInGameSetting::OnClickPause() {
  if (LevelManager* level = LevelManager::Find(); level && level->IsEndgame()) return;
  HeroBoardManager::Ins().DeselectHero();
  OpenRunScreen<CanvasInGamePause>();
  GameManager::Ins().SetPauseState(true);
}

void UIInGameSetting::OnClickStat() { OpenRunScreen<CanvasStat>(); }

void UIInGameSetting::SetUIForTutorial() {
  // Overrides what ApplyFeatureGates chose; calling that again later could bring goX2 back.
  SetShown(goX2, false);
  SetShown(btnX2Speed, false);
  SetShown(btnPause, false);
  SetShown(btnStat, false);
}

}  // namespace emberwall
