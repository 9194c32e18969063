/*
 * Turns the pause screen's toggles into saved settings and its two buttons into the ways out of a
 * paused run. The toggles are reversed, on meaning that the feature is off, so both the filling in
 * OnInit and the handlers negate the value. Resume lifts the pause and closes the screen. Leave
 * reports the run to analytics, puts pause and speed back, cleans up the battle and loads the
 * lobby, in that order.
 */
#include "battle/ui/canvas_in_game_pause.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/enum_table.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"
#include "player/user_setting_manager.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/ui_manager.h"
#include "shell/game_event_analytics.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {

void CanvasInGamePause::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasInGamePause;
  info.fields.push_back(MakeField<&C::btnResume>("btnResume"));
  info.fields.push_back(MakeField<&C::btnLeave>("btnLeave"));
  info.fields.push_back(MakeField<&C::toggleEffect>("toggleEffect"));
  info.fields.push_back(MakeField<&C::toggleDamageText>("toggleDamageText"));
  info.fields.push_back(MakeField<&C::toggleVibration>("toggleVibration"));
  info.fields.push_back(MakeField<&C::toggleMusic>("toggleMusic"));
  info.fields.push_back(MakeField<&C::toggleSfx>("toggleSfx"));
}

void CanvasInGamePause::OnInit() {
  UICanvas::OnInit();
  btnResume->onClick.Add(*this, &CanvasInGamePause::OnClickResume);
  btnLeave->onClick.Add(*this, &CanvasInGamePause::OnClickLeave);
  UserData* data = UserDataManager::Ins().GetUserData();
  // The toggles are set before their handlers are attached below, so showing the stored settings
  // does not write them back. A stored true for music gives a toggle that is off. Without user
  // data the toggles keep the state they came with.
  if (UserSettingData* settings = data ? data->SettingData.get() : nullptr) {
    toggleEffect->SetOn(!settings->effectSetting.Value(), true);
    toggleDamageText->SetOn(!settings->damageTextSetting.Value(), true);
    toggleVibration->SetOn(!settings->vibrationSetting.Value(), true);
    toggleMusic->SetOn(!settings->musicSetting.Value(), true);
    toggleSfx->SetOn(!settings->soundFxSetting.Value(), true);
  }
  toggleEffect->onChanged.Add(*this, &CanvasInGamePause::OnToggleEffect);
  toggleDamageText->onChanged.Add(*this, &CanvasInGamePause::OnToggleDamageText);
  toggleVibration->onChanged.Add(*this, &CanvasInGamePause::OnToggleVibration);
  toggleMusic->onChanged.Add(*this, &CanvasInGamePause::OnToggleMusic);
  toggleSfx->onChanged.Add(*this, &CanvasInGamePause::OnToggleSfx);
}

void CanvasInGamePause::OnClickResume() {
  GameManager::Ins().SetPauseState(false);
  CloseDirectly();
}

// The negation mirrors OnInit: switching the toggle on passes false to the setting. Changing one
// side alone would make the screen show the opposite of what is stored when it is next made.
void CanvasInGamePause::OnToggleEffect(bool on) { UserSettingManager::Ins().SetEffectSetting(!on); }
void CanvasInGamePause::OnToggleDamageText(bool on) { UserSettingManager::Ins().SetDamageTextSetting(!on); }
void CanvasInGamePause::OnToggleVibration(bool on) { UserSettingManager::Ins().SetVibrationSetting(!on); }
void CanvasInGamePause::OnToggleMusic(bool on) { UserSettingManager::Ins().SetMusicSetting(!on); }
void CanvasInGamePause::OnToggleSfx(bool on) { UserSettingManager::Ins().SetSoundFxSetting(!on); }

// Without a level there is nothing to report and no event is sent. The lose streak is added for
// campaign runs only, and left out rather than sent as zero when the campaign data is not there.
void CanvasInGamePause::TrackLevelLeaveAnalytics() {
  LevelManager* level = LevelManager::Find();
  if (!level) return;
  GameManager& game = GameManager::Ins();
  ember::platform::AnalyticsFields fields;
  fields["mode"] = EnumText(game.GamePlayMode());
  fields["current_wave"] = static_cast<std::int64_t>(level->CurrentWave());
  level->AddLevelStartAnalyticsFields(fields);
  if (game.GamePlayMode() == EGamePlayMode::Campaign) {
    UserDataManager* save = UserDataManager::Find();
    UserData* data = save ? save->GetUserData() : nullptr;
    if (data && data->CampaignData)
      fields["lose_streak"] = static_cast<std::int64_t>(data->CampaignData->LoseStreak.Value());
  }
  GameEventAnalytics::Track(GameEventAnalytics::EVENT_LEVEL_LEAVE, fields);
}

// Leaving grants nothing: no end rewards, no result screen and no save of its own.
void CanvasInGamePause::OnClickLeave() {
  // Has to come before the cleanup, while the level it reads the wave and start fields from can
  // still be found.
  TrackLevelLeaveAnalytics();
  OpenRunScreen<CanvasBlockRaycast>();
  GameManager& game = GameManager::Ins();
  // The run is paused and may be sped up at this point. Both are put back here, so this way out
  // does not rely on the cleanup or the lobby to reset them.
  game.SetPauseState(false);
  game.SetGameSpeed(
      GlobalDataConfigLoader::Instance<GeneralGlobalDataConfig>("GeneralGlobalDataConfig").normalGameSpeed);
  game.CleanUpScene(EGameScene::GamePlay);
  SceneHandler::Ins().LoadScene(EGameScene::Lobby, ELoadSceneType::Transition, EGamePlayMode::None);
}

}  // namespace emberwall
