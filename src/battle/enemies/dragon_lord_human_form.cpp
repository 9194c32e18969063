/*
 * Shows the shadow and the human form in turn and reports the end of each part to the tutorial by
 * step name. The shadow is a tween; the figure's "in" clip leads into the idle loop, and the end
 * of "out" posts TutorialCompleted. The clip callbacks are registered in Awake, so a caller only
 * starts a part and the rest follows from its end. PlayShadow and PlayAnimIn each hide what the
 * other shows.
 */
#include "battle/enemies/dragon_lord_human_form.h"

#include "battle/tutorials/canvas_tutorial_game_play_v2.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "foundation/event_dispatcher.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void DragonLordHumanForm::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&DragonLordHumanForm::tfShadow>("tfShadow", true));
  info.fields.push_back(ember::detail::MakeField<&DragonLordHumanForm::goHuman>("goHuman", true));
}

void DragonLordHumanForm::Awake() {
  CachedBehaviour::Awake();
  // A skeleton already set is kept; otherwise one is looked up under goHuman. This comes before
  // Init so that the controller has its figure by then.
  if (!skeletonController.SkeletonAnimation() && goHuman)
    skeletonController.skeletonAnimation = goHuman->GetComponentInChildren<ember::anim::Skeleton>();
  skeletonController.Init();
  ember::Ref<DragonLordHumanForm> self(this);
  skeletonController.RegisterAnimation(STR_ANIM_IDLE, {}, {}, {});
  skeletonController.RegisterAnimation(STR_ANIM_IN, {},
                                       [self] {
                                         if (self) self->PlayAnimIdle();
                                       },
                                       {});
  skeletonController.RegisterAnimation(STR_ANIM_OUT, {},
                                       [self] {
                                         if (self) self->OnAnimOutComplete();
                                       },
                                       {});
}

void DragonLordHumanForm::PlayShadow() {
  if (tfShadow) tfShadow->SetActive(true);
  if (goHuman) goHuman->SetActive(false);
  const TutorialGamePlayGlobalDataConfigV2* config = GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  // Without the config the shadow shows where it stands, no tween starts, and the shadow step is
  // not completed from here.
  if (config) PlayShadowArc(config->shadowStart, config->shadowEnd);
}

void DragonLordHumanForm::PlayShadowArc(ember::Vec2 start, ember::Vec2 end) {
  // Ends an earlier sweep first, or two tweens would pull the same shadow to different points.
  ember::KillTweensOf(*this);
  ember::Node* shadow = tfShadow.Get();
  if (!shadow) return;
  shadow->SetPosition(start);
  ember::Ease ease = ember::Ease::Linear;
  ember::ParseEase(shadowMoveEase, ease);
  shadowMoving = true;
  // Node and component are held separately because either may go before the tween ends; each
  // callback tests the one it uses.
  ember::Ref<ember::Node> weak(shadow);
  ember::Ref<DragonLordHumanForm> self(this);
  ember::TweenVec2(*this, start, end, shadowMoveDuration,
                   [weak](ember::Vec2 at) {
                     if (weak) weak->SetPosition(at);
                   })
      .SetEase(ease)
      .OnComplete([self] {
        if (!self) return;
        // Cleared before the step completes, so code that runs on the completion already sees
        // IsShadowMoving() false.
        self->shadowMoving = false;
        TutorialGamePlay1Manager::CompleteStepIfLive("ShowDragonShadowTutorial");
      });
}

void DragonLordHumanForm::PlayAnimIn() {
  if (tfShadow) tfShadow->SetActive(false);
  if (goHuman) goHuman->SetActive(true);
  skeletonController.Init();  // the figure wakes with the human form
  skeletonController.PlayAnimation(STR_ANIM_IN, false, 0, 1);
}

void DragonLordHumanForm::PlayAnimIdle() {
  // Reaching idle is what counts as the entrance being done. In a tutorial run a direct call
  // reports the step as well, not only the end of "in".
  if (TutorialGamePlay1Manager::IsTutorialRun())
    TutorialGamePlay1Manager::CompleteStepIfLive("ShowDragonLordTutorial");
  skeletonController.PlayAnimation(STR_ANIM_IDLE, true, 0, 1);
}

void DragonLordHumanForm::PlayAnimOut() {
  skeletonController.PlayAnimation(STR_ANIM_OUT, false, 0, 1);
  // The tutorial screen closes as the leaving clip starts; the tutorial itself ends only in
  // OnAnimOutComplete.
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasTutorialGamePlayV2>();
}

void DragonLordHumanForm::OnAnimOutComplete() {
  // The step completes before the event is posted, so listeners to TutorialCompleted run after it.
  TutorialGamePlay1Manager::CompleteStepIfLive("ShowDialouge114");
  EventDispatcher::Instance().PostEvent(EventID::TutorialCompleted);
}

void DragonLordHumanForm::OnDisable() {
  ember::KillTweensOf(*this);
  // A sweep cut short does not reach its completion callback, so the flag is cleared here;
  // otherwise the shadow would still count as moving when the node is enabled again.
  shadowMoving = false;
  CachedBehaviour::OnDisable();
}

// The node is only switched off, not destroyed, so it can be shown again later.
void DragonLordHumanForm::ReturnToPool() { GetNode().SetActive(false); }

}  // namespace emberwall
