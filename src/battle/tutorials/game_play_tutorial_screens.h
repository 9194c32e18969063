// What the steps of both gameplay tutorials do to the run's screens and waves: the guide's overlay, the
// spin button, the board, the wave timer, the tutorial level and its wave spawner, and the wave loop that
// plays scripted waves back to back.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ember {
class Component;
}  // namespace ember

namespace emberwall {

class CanvasGamePlay;
class CanvasTutorialGamePlayV2;
class TutorialGamePlayGlobalDataConfigV2;
class TutorialLevelManager;
class TutorialMobManager;
class TutorialStep;

namespace GamePlayTutorial {

const TutorialGamePlayGlobalDataConfigV2& Config();

// The guide's overlay, when it has been made; OpenOverlay makes and opens it.
CanvasTutorialGamePlayV2* Overlay();
CanvasTutorialGamePlayV2* OpenOverlay();
void CloseOverlay();
CanvasGamePlay* GamePlay();
void PauseWaveTimer(bool paused);
void SpinButton(bool on);
// The board takes no drags or taps while blocked.
void BlockBoard(bool blocked);
void LightSweep(bool on);
ember::Vec2 SpinPosition();
TutorialLevelManager* Level();
TutorialMobManager* Mobs();
// Seconds of the unscaled clock.
double RealNow();

// Portrait `index` of the table's list, empty past its end.
std::string Witch(std::size_t index);
// The table's dialog `field` in the player's language; the table's text is the English.
std::string Text(std::string_view field, const std::string& dialog);
// The guide says the table's dialog `field` (in the player's language; the table's text is the English) in
// the right bubble at tutor position `position` with portrait `witch`.
void Say(std::string_view field, const std::string& dialog, int position, std::size_t witch);
// The mirrored hand at the spin button.
void HandAtSpin(CanvasTutorialGamePlayV2* overlay);
// The plain hand at `position` plus the table's hand offset `placement`.
void HandAt(CanvasTutorialGamePlayV2* overlay, ember::Vec2 position, int placement);
void HideHand(CanvasTutorialGamePlayV2* overlay);

// The current wave's rewards, once per call; nothing without a wave or a reward list.
void GrantCurrentWaveRewards();
// The spawner is done spawning and nothing of any wave lives (enemies, golems, summons).
bool IsCurrentWaveCleared();

// Plays `waves` from `index` on, each after `clearCache`: a wave that another follows ends when it is
// cleared or its time to the next wave has passed, and pays its rewards then; the last ends when the field
// is clear, pays its rewards and calls `complete`. Started by the step's Run(), owned by its manager; ends
// quietly when `step`'s token is cancelled.
ember::Task<> PlayWaves(ember::Ref<ember::Component> owner, TutorialStep* step, const std::vector<int>* waves,
                        int* index, std::function<void()> clearCache, std::function<void()> complete);

}  // namespace GamePlayTutorial
}  // namespace emberwall
