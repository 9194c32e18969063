// The golem challenge offer on the run's notice layer: the golem, the spirit it pays and a countdown. A tap
// takes the fight (the golem is spawned); letting the countdown run out declines it. Either answer is posted
// for the golem challenge to hear, once per offer.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

struct GolemChallengeData;
class UILightSweep;
class UtilityFeedback;

class UINotificationGolemChallenge final : public CachedBehaviour {
 public:
  static constexpr const char* STR_ANIM_ACCEPT = "lvup";
  static constexpr float UPDATE_TIMER_INTERVAL = 0.25f;

  ember::Ref<ember::ui::Button> btnAccept;
  ember::Ref<ember::ui::Image> imgGolemIcon, imgMask;
  ember::Ref<ember::ui::Label> txtInGameResourceAmount, txtTimeToHide;
  ember::Ref<UtilityFeedback> feedbackShow, feedbackShowTut;  // optional
  ember::Ref<UILightSweep> lightSweep;                        // optional
  ember::Ref<ember::Node> tfRoot;
  ember::Ref<ember::ui::SkeletonGraphic> fxAccept;  // optional
  float animDuration = 0.25f;
  std::string ease = "in-back";
  float delayTime = 0.3f;

  void Setup(const GolemChallengeData& golemChallengeData);
  void SetupTutorial();
  void OnClickStartGolemChallenge();
  void StartGolemChallenge();
  void StartGolemChallengeTutorial();

  float TimeToHide() const { return _timeToHide; }
  bool IsAccepting() const { return _isAccepting; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateTimerToHide();
  void WriteCountdown();
  void CancelAutoHide();
  void ShowOffer();
  void FinishAcceptAnimation();
  ember::Task<> AutoHideAfter(float seconds, ember::CancellationToken token);

  float _timeToHide = 0;
  float _countdownUpdateTimerToHide = 0;
  std::unique_ptr<ember::CancellationSource> _ctsAutoHide;
  ember::Tween _shrinkTween;
  std::string _golemId;
  bool _isAccepting = false;
  bool _isFlourishDone = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotificationGolemChallenge, CachedBehaviour, animDuration, ease, delayTime)
};

}  // namespace emberwall
