/*
 * Shows a golem offer and carries it to one of two ends, accepted or declined. Setup fills the
 * card and starts two clocks: Update counts the label down, while the AutoHideAfter task hides the
 * card and posts the decline. SetupTutorial shows the same card without a countdown. A tap stops
 * both clocks, then runs a shrink and an optional flourish side by side; the shrink's end starts
 * the fight, and the later of the two puts the card away.
 */
#include "battle/ui/ui_notification_golem_challenge.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/run/in_game_service_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "battle/waves/golem_challenge_manager.h"
#include "battle/waves/mob_manager.h"
#include "battle/waves/mode_mob_managers.h"
#include "config/audio_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/golem_challenge_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/event_dispatcher.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/widgets/ui_light_sweep.h"

namespace emberwall {
namespace {

constexpr const char* kSpiritTag = "<sprite index=10>";

// A missing manager, user or tutorial record counts as not done, so accepting then takes the
// tutorial path.
bool BothGameplayTutorialsDone() {
  UserDataManager* users = UserDataManager::Find();
  UserData* data = users ? users->GetUserData() : nullptr;
  const UserTutorialData* tutorials = data ? data->TutorialData.get() : nullptr;
  return tutorials && tutorials->isCompletedGamePlayTutorial1.Value() &&
         tutorials->isCompletedGamePlayTutorial2.Value();
}

void SetGolemIcon(ember::ui::Image* image, const std::string& golemId) {
  const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig();
  if (image && sprites) image->SetSprite(sprites->GetGolemChallengeIconById(golemId));
}

}  // namespace

void UINotificationGolemChallenge::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UINotificationGolemChallenge;
  info.fields.push_back(MakeField<&C::btnAccept>("btnAccept"));
  info.fields.push_back(MakeField<&C::imgGolemIcon>("imgGolemIcon"));
  info.fields.push_back(MakeField<&C::imgMask>("imgMask"));
  info.fields.push_back(MakeField<&C::txtInGameResourceAmount>("txtInGameResourceAmount"));
  info.fields.push_back(MakeField<&C::txtTimeToHide>("txtTimeToHide"));
  // The fields registered with true are the ones that may be left unset; each is tested for null
  // before it is used.
  info.fields.push_back(MakeField<&C::feedbackShow>("feedbackShow", true));
  info.fields.push_back(MakeField<&C::feedbackShowTut>("feedbackShowTut", true));
  info.fields.push_back(MakeField<&C::lightSweep>("lightSweep", true));
  info.fields.push_back(MakeField<&C::tfRoot>("tfRoot"));
  info.fields.push_back(MakeField<&C::fxAccept>("fxAccept", true));
}

void UINotificationGolemChallenge::Start() {
  CachedBehaviour::Start();
  btnAccept->onClick.Add(*this, &UINotificationGolemChallenge::OnClickStartGolemChallenge);
}

// A card hidden from elsewhere must not post a decline later, so its pending countdown is
// cancelled here.
void UINotificationGolemChallenge::OnDisable() {
  CancelAutoHide();
  if (UILightSweep* sweep = lightSweep.Get()) sweep->StopLightSweep();
  CachedBehaviour::OnDisable();
}

void UINotificationGolemChallenge::OnDestroy() {
  CancelAutoHide();
  _shrinkTween.Kill();
  CachedBehaviour::OnDestroy();
}

// May be called with no countdown running. The pointer is null afterwards, so a second call does
// nothing.
void UINotificationGolemChallenge::CancelAutoHide() {
  if (_ctsAutoHide) _ctsAutoHide->Cancel();
  _ctsAutoHide.reset();
}

// ---- The offer -----------------------------------------------------------------------------------------

void UINotificationGolemChallenge::Setup(const GolemChallengeData& golemChallengeData) {
  const GolemChallengeGlobalDataConfig* table = GlobalDataConfigLoader::Ins().GolemChallengeConfig();
  if (table && table->GetGolemConfigById(golemChallengeData.pinnedGolemId)) {
    SetGolemIcon(imgGolemIcon.Get(), golemChallengeData.currentGolemId);
    SetGolemIcon(imgMask.Get(), golemChallengeData.currentGolemId);
  }
  // The shown amount is the challenge's base reward passed through the run's SoulPerKill stat;
  // outside a run the base stands.
  int reward = golemChallengeData.challengeReward.GetAmount().ToInt();
  if (InGameServiceManager::Exists())
    reward = InGameServiceManager::Ins().ApplyIntStat(EStatKey::SoulPerKill, reward);
  txtInGameResourceAmount->SetText(fmt::format("{}+{}", kSpiritTag, reward));
  // Without the table the duration is 0: the label reads 00:00, Update leaves it alone, and the
  // auto-hide starts with no delay.
  _timeToHide = table ? table->ChallengeNotificationDuration() : 0;
  _countdownUpdateTimerToHide = 0;
  txtTimeToHide->GetNode().SetActive(true);
  WriteCountdown();
  ShowOffer();
  if (UILightSweep* sweep = lightSweep.Get()) sweep->PlayLightSweep();
  if (UtilityFeedback* show = feedbackShow.Get()) show->PlayFeedbacksInstant();
  // A countdown left from an earlier offer is cancelled before the new one starts, or its end
  // would hide and decline this offer.
  CancelAutoHide();
  _ctsAutoHide = std::make_unique<ember::CancellationSource>();
  AutoHideAfter(_timeToHide, _ctsAutoHide->Token()).WithCancellation(_ctsAutoHide->Token());
}

void UINotificationGolemChallenge::SetupTutorial() {
  // The tutorial table's golem row names the golem and its reward, shown as it stands.
  const TutorialGamePlayGlobalDataConfigV2* tutorial =
      GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  // Kept for StartGolemChallengeTutorial, which spawns this id. Without the table it is empty and
  // no golem is spawned.
  _golemId = tutorial ? tutorial->golemStatConfig.id : std::string();
  SetGolemIcon(imgGolemIcon.Get(), _golemId);
  const BigNumber reward = tutorial ? tutorial->golemStatConfig.inGameResource.GetAmount() : BigNumber(0);
  txtInGameResourceAmount->SetText(fmt::format("{}+{}", kSpiritTag, reward.ToString()));
  ShowOffer();
  if (UtilityFeedback* show = feedbackShowTut.Get()) show->PlayFeedbacksInstant();
  txtTimeToHide->GetNode().SetActive(false);
  // Zero makes UpdateTimerToHide return at once, and no auto-hide task is started here, so the
  // tutorial's offer has no time limit of its own.
  _timeToHide = 0;
}

// Undoes what an earlier accept left behind: the disabled button, the shrunken root and the
// effect. The old shrink is killed before the scale is restored, since it would otherwise go on
// shrinking the card and start a fight when it completed.
void UINotificationGolemChallenge::ShowOffer() {
  _isAccepting = false;
  _shrinkTween.Kill();
  tfRoot->SetScale({1, 1});
  if (ember::ui::SkeletonGraphic* fx = fxAccept.Get()) fx->GetNode().SetActive(false);
  btnAccept->SetInteractable(true);
  GetNode().SetActive(true);
}

ember::Task<> UINotificationGolemChallenge::AutoHideAfter(float seconds, ember::CancellationToken token) {
  co_await ember::Delay(seconds);
  if (token.IsCancelled()) co_return;
  // The source is dropped before the node is switched off, because that runs OnDisable, whose
  // CancelAutoHide would otherwise cancel the token of this very task.
  _ctsAutoHide.reset();
  GetNode().SetActive(false);
  EventDispatcher::Instance().PostEvent(EventID::GolemChallengeDeclined);
}

void UINotificationGolemChallenge::Update() { UpdateTimerToHide(); }

void UINotificationGolemChallenge::UpdateTimerToHide() {
  if (_timeToHide <= 0) return;
  const float delta = DeltaTime();
  _timeToHide -= delta;
  _countdownUpdateTimerToHide += delta;
  // The label is rewritten about four times a second rather than each frame; the time left itself
  // is reduced on every frame.
  if (_countdownUpdateTimerToHide < UPDATE_TIMER_INTERVAL) return;
  _countdownUpdateTimerToHide = 0;
  if (_timeToHide < 0) _timeToHide = 0;
  WriteCountdown();
}

void UINotificationGolemChallenge::WriteCountdown() {
  // Rounding up keeps a started second on show: 61.2 s left reads 01:02, 0.2 s reads 00:01, and
  // 00:00 appears only when nothing is left.
  const int seconds = static_cast<int>(std::ceil(std::max(_timeToHide, 0.0f)));
  txtTimeToHide->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

// ---- Accepting -----------------------------------------------------------------------------------------

void UINotificationGolemChallenge::OnClickStartGolemChallenge() {
  // One answer per offer: the first tap takes the fight, stops the countdown, and the rest are ignored.
  if (_isAccepting) return;
  _isAccepting = true;
  _isFlourishDone = false;
  // Cancelled before any animation starts, so the time running out during the shrink cannot post a
  // decline for an offer already accepted.
  CancelAutoHide();
  _timeToHide = 0;
  btnAccept->SetInteractable(false);
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioOneShot(EAudioType::AcceptGolemChallenge);
  if (ember::ui::SkeletonGraphic* fx = fxAccept.Get()) {
    fx->GetNode().SetActive(true);
    fx->realtime = false;
    if (fx->HasRig()) {
      // Leftover tracks from an earlier accept are cleared so that the clip starts on an empty
      // state.
      fx->Instance().State().ClearTracks();
      ember::Ref<UINotificationGolemChallenge> self(this);
      if (auto entry = fx->Play(STR_ANIM_ACCEPT, false, 0)) {
        entry->on_complete.Add(*this, [self](ember::anim::TrackEntry&) {
          UINotificationGolemChallenge* offer = self.Get();
          if (!offer) return;
          offer->_isFlourishDone = true;
          if (ember::ui::SkeletonGraphic* shown = offer->fxAccept.Get()) shown->GetNode().SetActive(false);
          // If the shrink has already ended, the flourish was the last to finish and closes the
          // card here. If not, the flag set above lets the shrink's completion close it.
          if (!offer->_shrinkTween.Active()) offer->FinishAcceptAnimation();
        });
      }
    }
  }
  ember::Ease shrink = ember::Ease::InBack;
  ember::ParseEase(ease, shrink);
  ember::Ref<UINotificationGolemChallenge> self(this);
  // The fight starts when the shrink ends, not at the tap: with the defaults, 0.3 s of delay plus
  // 0.25 s of shrinking, 0.55 s in all. The captured Ref is tested because the card may be gone by
  // then.
  _shrinkTween = ember::ScaleTo(*tfRoot, {0, 0}, animDuration, shrink).SetDelay(delayTime).OnComplete([self] {
    UINotificationGolemChallenge* offer = self.Get();
    if (!offer) return;
    if (BothGameplayTutorialsDone())
      offer->StartGolemChallenge();
    else
      offer->StartGolemChallengeTutorial();
    // The card goes once both the shrink and the flourish have ended.
    ember::ui::SkeletonGraphic* fx = offer->fxAccept.Get();
    // A card with no effect or no rig has no flourish to wait for, so the shrink alone closes it.
    if (offer->_isFlourishDone || !fx || !fx->HasRig()) offer->FinishAcceptAnimation();
  });
}

void UINotificationGolemChallenge::FinishAcceptAnimation() {
  if (ember::ui::SkeletonGraphic* fx = fxAccept.Get()) fx->GetNode().SetActive(false);
  // The root goes back to full size before the node is hidden, so the card is not left at zero
  // scale for its next showing.
  tfRoot->SetScale({1, 1});
  GetNode().SetActive(false);
}

void UINotificationGolemChallenge::StartGolemChallenge() {
  CancelAutoHide();
  // Spawning needs both the mob manager and the challenge manager. The acceptance is posted either
  // way, so listeners hear an answer even when no golem appears.
  if (MobManager* mobs = MobManager::Find(); mobs && GolemChallengeManager::Exists())
    mobs->SpawnGolem(GolemChallengeManager::Ins().GetCurrentGolemId());
  EventDispatcher::Instance().PostEvent(EventID::GolemChallengeAccepted);
}

void UINotificationGolemChallenge::StartGolemChallengeTutorial() {
  // Only a TutorialMobManager can spawn the stored golem; with another manager, or none, the cast
  // gives null and the spawn is skipped. The event still goes out, and before the tutorial step
  // completes.
  if (auto* tutorialMobs = dynamic_cast<TutorialMobManager*>(MobManager::Find());
      tutorialMobs && !_golemId.empty())
    tutorialMobs->SpawnGolem(_golemId);
  EventDispatcher::Instance().PostEvent(EventID::GolemChallengeAccepted);
  if (TutorialGamePlay2Manager* tutorial = TutorialGamePlay2Manager::Live()) tutorial->CompleteCurrentStep();
}

}  // namespace emberwall
