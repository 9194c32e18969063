/*
 * Gives the tutorial steps free functions over the run's screens and managers, and a coroutine
 * that plays scripted waves. Screens and managers are looked up on each call and never kept, so a
 * call made while one is missing does nothing or returns a neutral value. The config table is the
 * exception and must be loaded. PlayWaves spawns through the level, watches the mob manager for
 * the end of a wave and pays the rewards before it moves on.
 */
#include "battle/tutorials/game_play_tutorial_screens.h"

#include <utility>

#include "battle/board/hero_board_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/flow/tutorial_level_manager.h"
#include "battle/run/user_in_game_resource_manager.h"
#include "battle/tutorials/canvas_tutorial_game_play_v2.h"
#include "battle/tutorials/tutorial_step.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/waves/tutorial_mob_manager.h"
#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "foundation/localization.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall::GamePlayTutorial {

namespace {
constexpr std::string_view TUTORIAL_TEXT_TABLE = "TutorialGamePlay";
}  // namespace

// The table must be loaded before any call, as the pointer is dereferenced without a check; Say,
// Witch and the hand helpers rely on it.
const TutorialGamePlayGlobalDataConfigV2& Config() {
  return *GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
}

CanvasTutorialGamePlayV2* Overlay() { return GetRunScreen<CanvasTutorialGamePlayV2>(); }
CanvasTutorialGamePlayV2* OpenOverlay() { return OpenRunScreen<CanvasTutorialGamePlayV2>(); }
void CloseOverlay() {
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasTutorialGamePlayV2>();
}
CanvasGamePlay* GamePlay() { return GetRunScreen<CanvasGamePlay>(); }
void PauseWaveTimer(bool paused) {
  if (CanvasNotificationInGame* notices = GetRunScreen<CanvasNotificationInGame>())
    notices->PauseCounter(paused);
}
void SpinButton(bool on) {
  if (CanvasGamePlay* screen = GamePlay()) screen->EnableInteractButtonSpin(on);
}
void BlockBoard(bool blocked) {
  if (HeroBoardManager* board = HeroBoardManager::Find()) board->IsBlocked = blocked;
}
void LightSweep(bool on) {
  if (CanvasGamePlay* screen = GamePlay()) on ? screen->PlayLightSweep() : screen->StopLightSweep();
}
ember::Vec2 SpinPosition() {
  CanvasGamePlay* screen = GamePlay();
  return screen ? screen->GetSpinTutorialPosition() : ember::Vec2(0, 0);
}
// Null both without a running game and when the level manager is of another type, so callers must
// check it.
TutorialLevelManager* Level() {
  GameManager* game = GameManager::Find();
  return game ? dynamic_cast<TutorialLevelManager*>(game->GetLevelManager()) : nullptr;
}
TutorialMobManager* Mobs() {
  GameManager* game = GameManager::Find();
  return game ? dynamic_cast<TutorialMobManager*>(game->GetMobManager()) : nullptr;
}
double RealNow() { return ember::Engine::Current().Time().unscaled_time; }

std::string Witch(std::size_t index) {
  const std::vector<std::string>& sprites = Config().witchSprites;
  return index < sprites.size() ? sprites[index] : std::string();
}

std::string Text(std::string_view field, const std::string& dialog) {
  return ExtensionLocalization::GetString(TUTORIAL_TEXT_TABLE, field, dialog);
}

// Opens the overlay on each call and then fills it, so a step needs no separate OpenOverlay before
// the guide speaks.
void Say(std::string_view field, const std::string& dialog, int position, std::size_t witch) {
  if (CanvasTutorialGamePlayV2* overlay = OpenOverlay())
    overlay->ShowTutor(Text(field, dialog), Config().GetTutorPositionById(position), Witch(witch), false);
}

// Takes a null overlay, so the result of Overlay() can be passed straight in.
void HandAtSpin(CanvasTutorialGamePlayV2* overlay) {
  if (overlay) overlay->EnableHandPoint(true, SpinPosition(), Config().GetHandPlacementById(4), true);
}

void HandAt(CanvasTutorialGamePlayV2* overlay, ember::Vec2 position, int placement) {
  if (overlay) overlay->EnableHandPoint(true, position, Config().GetHandPlacementById(placement), false);
}

void HideHand(CanvasTutorialGamePlayV2* overlay) {
  if (overlay) overlay->EnableHandPoint(false, {0, 0}, {0, 0}, false);
}

// Reads the wave from the level at the time of the call, so PlayWaves must pay before it spawns
// the next one.
void GrantCurrentWaveRewards() {
  const TutorialLevelManager* level = Level();
  const EnemyWaveDataConfig* wave = level ? level->WaveDataConfig() : nullptr;
  if (!wave || !wave->waveRewards) return;
  if (UserInGameResourceManager* resources = UserInGameResourceManager::Find())
    resources->EarnRewardAfterWave(&*wave->waveRewards);
}

bool IsCurrentWaveCleared() {
  // Without a mob manager the field counts as cleared, which lets the waits in PlayWaves end. The
  // spawning check matters because the field can be empty between two spawns of one wave.
  const TutorialMobManager* mobs = Mobs();
  return !mobs || (!mobs->IsSpawning() && mobs->GetAllEnemyAliveAmount() < 1);
}

// `step`, `waves` and `index` are plain pointers used across waits, so they must outlive the
// coroutine. Progress is kept in the caller's `index`; if that is already at the end, or the list
// is empty, `complete` isn't called.
ember::Task<> PlayWaves(ember::Ref<ember::Component> owner, TutorialStep* step, const std::vector<int>* waves,
                        int* index, std::function<void()> clearCache, std::function<void()> complete) {
  while (*index < static_cast<int>(waves->size())) {
    if (step->StepToken().IsCancelled()) co_return;
    // Cleared before the spawn, so that none of the new wave's enemies are dropped with the old
    // ones.
    clearCache();
    TutorialLevelManager* level = Level();
    if (!level) {
      // With no level to spawn into, the step is completed without rewards instead of being left
      // waiting.
      complete();
      co_return;
    }
    level->SpawnEnemyWave((*waves)[static_cast<std::size_t>(*index)]);
    // Gives the spawn a frame to begin; a check made at once could still see an idle spawner and
    // an empty field.
    co_await ember::NextFrame();
    // With three waves, indices 0 and 1 come in here and 2 falls through as the last.
    if (*index + 1 < static_cast<int>(waves->size())) {
      const TutorialLevelManager* current = Level();
      const EnemyWaveDataConfig* wave = current ? current->WaveDataConfig() : nullptr;
      // Uses scaled game time, so a pause holds the limit back. At time 40 with 15 seconds to the
      // next wave the wait ends at 55, or at 47 if the field clears then; without a wave it ends
      // at once.
      const double until = ember::Engine::Current().Time().time + (wave ? wave->GetTimeToNextWave() : 0);
      co_await ember::WaitUntil(
          [until] { return IsCurrentWaveCleared() || ember::Engine::Current().Time().time >= until; });
      // The step may have been cancelled during the wait; then no rewards are paid and `index`
      // stays on this wave.
      if (step->StepToken().IsCancelled()) co_return;
      GrantCurrentWaveRewards();
      ++*index;
      continue;
    }
    // No time limit here, and survivors of earlier waves that ran out of time must be gone too.
    co_await ember::WaitUntil([] { return IsCurrentWaveCleared(); });
    if (step->StepToken().IsCancelled()) co_return;
    GrantCurrentWaveRewards();
    complete();
    co_return;
  }
}

}  // namespace emberwall::GamePlayTutorial
