/*
 * Plays the level-up pop-up: the level number turns from old to new while two rigs appear, then
 * the reward cells come up one after another. SetupLevelUp() builds the cells switched off, starts
 * the rigs and launches the coroutine that reveals them. Whether the back rig or a timer turns the
 * number is settled in SetupAnim(), which therefore runs before the coroutine. OnDisable() undoes
 * all of this, so the screen can be set up again.
 */
#include "lobby/home/canvas_level_up.h"

#include <string>

#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/error_reporting.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

void CanvasLevelUp::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasLevelUp::rigFront>("rigFront", true));
  info.fields.push_back(MakeField<&CanvasLevelUp::rigBack>("rigBack", true));
  info.methods.push_back(EMBER_METHOD(CanvasLevelUp, CloseClick));
}

void CanvasLevelUp::OnInit() { UICanvas::OnInit(); }

// The flight is started before this screen closes, and closing happens even when there are no
// rewards or no screen to show them.
void CanvasLevelUp::CloseClick() {
  // The rewards fly to the top bar as the pop-up goes.
  if (UIManager* screens = UIManager::Find(); screens && !rewards_.empty()) {
    if (CanvasBustingResource* burst = screens->OpenUI<CanvasBustingResource>())
      burst->ShowResourceReward(rewards_);
  }
  CloseDirectly();
}

void CanvasLevelUp::SetupLevelUp(const GameResourceList& rewards, int currentLevel, int targetLevel) {
  ErrorReportingService::WatchCrashCandidate("CanvasLevelUp.SetupLevelUp", "Building level-up reward UI");
  // Kept for CloseClick(), which needs the rewards after this call has ended. The list is complete
  // even if some rewards get no cell below.
  rewards_ = rewards;
  for (const GameResourcePtr& reward : rewards) {
    if (!reward || !cellTemplate || !tfResourceRewards) continue;
    ember::Node& node = ember::Clone(cellTemplate->GetNode(), *tfResourceRewards);
    auto* cell = node.GetComponent<UIGameResource>();
    if (!cell) continue;
    cell->Setup(ShownResourceOf(*reward));
    cell->SetupAnim();
    // Cells are prepared in full but stay hidden until ShowRewardRecapAsync() reaches them.
    node.SetActive(false);
    cells_.push_back(cell);
  }
  SetupAnim(currentLevel, targetLevel);
  ShowRewardRecapAsync(targetLevel);
}

void CanvasLevelUp::SetupAnim(int currentLevel, int targetLevel) {
  // Starts from the old number: going from 4 to 5, the label reads 4 until the rig's event or the
  // timer changes it to 5.
  ShowLevel(currentLevel);
  // A second pop-up replaces the first one's handlers rather than adding to them.
  rig_listeners_ = std::make_shared<int>(0);
  PlayRig(rigFront.Get(), targetLevel, false);
  turns_on_event_ = PlayRig(rigBack.Get(), targetLevel, true);
}

bool CanvasLevelUp::PlayRig(ember::ui::SkeletonGraphic* rig, int targetLevel, bool turnsLevel) {
  // False tells SetupAnim() that this rig will send no event, so the coroutine has to turn the
  // number itself.
  if (!rig || !rig->HasRig()) return false;
  ember::anim::AnimationState& state = rig->Instance().State();
  // The handlers live as long as the rig_listeners_ token, so replacing or resetting it detaches
  // them from the rig.
  const ember::Lifetime life(rig_listeners_);
  const ember::Ref<ember::ui::SkeletonGraphic> figure(rig);
  state.on_complete.Add(life, [figure](ember::anim::TrackEntry&) {
    if (ember::ui::SkeletonGraphic* live = figure.Get()) live->Play(LOOP_ANIM, true, 1);
  });
  if (turnsLevel) {
    const ember::Ref<CanvasLevelUp> self(this);
    // The event's name is not checked: whichever event the rig sends sets the target level, and a
    // repeat only writes the same number again.
    state.on_event.Add(life, [self, targetLevel](ember::anim::TrackEntry&, const ember::anim::EventData&) {
      if (CanvasLevelUp* screen = self.Get()) screen->ShowLevel(targetLevel);
    });
  }
  // Started after the handlers are attached, so that none of its events can be missed.
  rig->Play(APPEAR_ANIM, false, 0);
  return true;
}

void CanvasLevelUp::ShowLevel(int level) {
  shownLevel_ = level;
  if (txtLevelUp) txtLevelUp->SetText(std::to_string(level));
}

ember::Task<> CanvasLevelUp::ShowRewardRecapAsync(int targetLevel) {
  co_await ember::NextFrame();
  // Without the back rig's event the number turns after the time its appearance would take.
  if (!turns_on_event_) {
    co_await ember::Delay(0.35);
    ShowLevel(targetLevel);
  }
  // The size is read again on each pass, so the loop ends by itself if OnDisable() empties cells_
  // during a delay.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    UIGameResource* cell = cells_[i].Get();
    if (!cell) continue;
    cell->GetNode().SetActive(true);
    // The second argument rises by 0.1 with each cell: 1.0, 1.1, 1.2 and so on.
    if (AudioMixerManager* audio = AudioMixerManager::Find(); audio && mySoundID != EAudioType::None)
      audio->PlayAudioOneShot(mySoundID, 1.0f + 0.1f * static_cast<float>(i));
    cell->PlayAnimAppear();
    co_await ember::Delay(delayBetweenAppear);
  }
}

void CanvasLevelUp::OnDisable() {
  for (const auto& cell : cells_) {
    if (cell) cell->GetNode().Destroy();
  }
  cells_.clear();
  // The handlers are dropped before the tracks are cleared, so clearing cannot call back into
  // them.
  rig_listeners_.reset();
  for (ember::ui::SkeletonGraphic* rig : {rigFront.Get(), rigBack.Get()}) {
    if (!rig || !rig->HasRig()) continue;
    rig->Instance().State().ClearTracks();
    // Back to the setup pose, so the next opening does not start from the pose this one ended in.
    rig->Instance().SetToSetupPose();
  }
  UICanvas::OnDisable();
}

}  // namespace emberwall
