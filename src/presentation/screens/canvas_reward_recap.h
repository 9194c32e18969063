// CanvasRewardRecap ends every claim of rewards in the lobby: the granted rewards appear as a row of resource
// cells one after another, each with the reveal sound a little higher than the last. A tap closes it and
// hands the same rewards to CanvasBustingResource, which flies their icons to their counters. The recap only
// shows: callers grant first. Heroes get no cell; each raises OnShowHeroNew for another screen to present.
//
// Every showing drops the earlier close action without running it, so callers add theirs to OnCloseAction
// after ShowRewardRecap. Close() takes the action out before running it, so an action that shows the recap
// again keeps its new one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "config/game_resource.h"
#include "engine/async/cancellation.h"
#include "engine/ui/button.h"
#include "foundation/object_pool.h"
#include "presentation/audio/audio_types.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

class CanvasRewardRecap : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnTapToContinue;
  ember::Ref<GameObjectPoolController> poolController;
  std::vector<ember::Ref<UIGameResource>> uiGameResources;
  // The switched-off cell the pool copies, and the row the copies go in; set on the pool at first use.
  ember::Ref<ember::Node> cellPrefab;
  ember::Ref<ember::Node> cellParent;
  float delayBetweenAppear = 0.2f;  // seconds of game time
  EAudioType mySoundID = EAudioType::None;
  // Run once when the recap is closed by a tap; cleared by every showing.
  std::function<void()> OnCloseAction;

  void OnInit() override;
  void ShowRewardRecap(const GameResourcePtr& reward);
  void ShowRewardRecap(const GameResourceList& rewards);
  void ResetRewardRecap(bool clearCloseAction);
  void CancelRewardRecap();
  void Close();
  using UICanvas::Close;

  // True for a hero reward, which then raises OnShowHeroNew when it names a hero.
  static bool TryFireShowHeroNewSignal(const GameResourcePtr& reward);
  // The rewards that get a cell, in order; every hero reward raises its signal and is dropped.
  static GameResourceList GetDisplayRewardsAndFireHeroSignals(const GameResourceList& rewards);

  // Plays the reveal sound at a pitch; the audio service by default.
  using SoundPlayer = void (*)(EAudioType sound, float pitch);
  static void SetSoundPlayer(SoundPlayer player);

 private:
  void AddCell(const GameResourcePtr& reward);
  ember::Task<> Reveal(ember::CancellationToken token);

  std::optional<ember::CancellationSource> cancellation_;

  DESCRIBE(CanvasRewardRecap, UICanvas, btnTapToContinue, poolController, cellPrefab, cellParent,
           delayBetweenAppear, mySoundID)
};

}  // namespace emberwall
