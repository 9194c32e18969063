/*
 * Closes a level for the player: a coroutine waits, hands the level's result to the screen that
 * opens, then plays a theme.
 */
#include "battle/flow/level_steps.h"

#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/result/canvas_lose.h"
#include "battle/ui/result/canvas_win.h"
#include "engine/async/waits.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

ember::Task<> ShowLevelResultAsync(LevelManager& level, bool win) {
  co_await ember::Delay(level.timeDelayShowResult);
  if (win) {
    if (CanvasWin* screen = OpenRunScreen<CanvasWin>()) screen->SetResult(level.GetLevelResult());
  } else if (CanvasLose* screen = OpenRunScreen<CanvasLose>()) {
    screen->SetResult(level.GetLevelResult());
  }
  // Outside the screen branches, so the theme plays even when neither screen could be opened.
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(win ? EAudioGameThemeType::LevelComplete : EAudioGameThemeType::LevelFailed);
}

}  // namespace emberwall
