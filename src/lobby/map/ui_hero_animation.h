// The little heroes of the lobby: rigs that wander about an area of the chapter map (or the main menu's
// playground), rest a moment at each spot, stand still while the map is dragged, and walk over to a new
// chapter when the player reaches one. A figure can also walk a recruit's path, ending in a portal when the
// recruit joins or swallowed by a disruption when it does not.
#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/data/enum.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

EMBER_ENUM(EUIHeroAnimState, None = 0, Idle = 1, Move = 2, Attack = 3)
EMBER_ENUM(EUIHeroAnimationMoveType, None = 0, Roaming = 1, Direction = 2)
EMBER_ENUM(ERecruitDisruptionType, None = 0, Blackhole = 1, Vacuum = 2)

// Keeps a figure's clip in step with what it does.
class UIHeroAnimationController {
 public:
  explicit UIHeroAnimationController(ember::ui::SkeletonGraphic* graphic) : graphic_(graphic) {}
  void SetState(EUIHeroAnimState state);
  EUIHeroAnimState CurrentState() const { return currentState_; }
  static const char* GetAnimationName(EUIHeroAnimState state);

 private:
  ember::Ref<ember::ui::SkeletonGraphic> graphic_;
  EUIHeroAnimState currentState_ = EUIHeroAnimState::None;
};

class UIHeroAnimation : public UIComponent {
 public:
  ember::Ref<ember::ui::SkeletonGraphic> skeletonGraphic;
  float moveSpeed = 90;  // UI pixels a second
  float threshold = 0;   // arrival distance at a recruit walk's stop and end points
  bool isRecruited = false;
  ember::Vec2 startPosition{0, 0};
  ember::Vec2 endPosition{0, 0};
  ember::Vec2 portalPosition{0, 0};
  ember::Vec2 stopPosition{0, 0};
  ember::Vec2 disruptionPosition{0, 0};
  float portalingDuration = 0.6f;
  float disruptionDuration = 0.6f;
  float loopDuration = 0.2f;  // a quarter of the black hole's turn
  float idleTime = 1.5f;      // seconds of rest at each spot
  ember::Vec2 direction{0, 0};

  void Setup(const std::string& skeleton, float scaleFactor);
  void SetMoveTypeRoaming(ember::Vec2 start, ember::ui::Rect* area);
  void SetMoveTypeDirection(ember::Vec2 start, ember::Vec2 travel);
  void MoveToNewChapter(ember::Vec2 target, ember::ui::Rect* area, std::function<void()> onArrive);
  void PauseByScroll();
  void ResumeByScroll();
  bool IsMoveTypeRoaming() const { return moveType == EUIHeroAnimationMoveType::Roaming; }
  bool IsMoveTypeDirection() const { return moveType == EUIHeroAnimationMoveType::Direction; }
  void SetupRecruitSuccess(ember::Vec2 start, ember::Vec2 end, ember::Vec2 portal);
  void SetupDisruptedRecruitment(ember::Vec2 start, ember::Vec2 stop);
  void HandleDisruption(ERecruitDisruptionType type, ember::Vec2 point);

  EUIHeroAnimState State() const;
  bool IsWaiting() const { return _isWaiting; }
  bool IsPaused() const { return _pauseByScroll; }
  bool IsChangingChapter() const { return _isChangingChapter; }
  ember::Vec2 TargetPosition() const { return targetPosition; }
  // Where the figure stands, in the space its positions are given in.
  ember::Vec2 Position() const;
  void SetPosition(ember::Vec2 position);
  // One frame of walking and resting.
  void Step(float dt);

  DESCRIBE(UIHeroAnimation, UIComponent, skeletonGraphic, moveSpeed, threshold, isRecruited, startPosition,
           endPosition, portalPosition, stopPosition, disruptionPosition, portalingDuration,
           disruptionDuration, loopDuration, idleTime)

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void PickTarget();
  void Face(ember::Vec2 target);
  void SetState(EUIHeroAnimState state);
  bool MoveTowards(ember::Vec2 target, float step, float arrive);
  void StepChapterWalk(float dt);
  void CheckStopPoint();
  void CheckEndPoint();
  void Disrupt();
  void ShrinkInto(ember::Vec2 point, float seconds, bool spin);

  std::unique_ptr<UIHeroAnimationController> animController;
  EUIHeroAnimationMoveType moveType = EUIHeroAnimationMoveType::None;
  ERecruitDisruptionType disruptionType = ERecruitDisruptionType::None;
  ember::Ref<ember::ui::Rect> roamingArea;
  float _threshold = 0.1f;
  float _waitTimer = 0;
  bool _isWaiting = true;
  bool _isReached = false;
  bool _isMoving = false;
  ember::Vec2 targetPosition{0, 0};
  bool _pauseByScroll = false;
  bool _isChangingChapter = false;
  ember::Vec2 _nextStartPosition{0, 0};
  ember::Ref<ember::ui::Rect> _nextPlayground;
  std::function<void()> _onArriveChapter;
  ember::Tween _tweenPortaling;
  ember::Tween _tweenDisruption;
};

// A simpler wanderer that only moves: no clips change, and it rests when within 5 pixels of its spot.
class UIHeroAnimationRoaming : public UIComponent {
 public:
  ember::Ref<ember::ui::SkeletonGraphic> skeletonGraphic;
  float moveSpeed = 100;
  float idleTime = 1;

  void Setup(const std::string& skeleton, float scale, ember::Node& spawnPoint, ember::ui::Rect* area);

  DESCRIBE(UIHeroAnimationRoaming, UIComponent, skeletonGraphic, moveSpeed, idleTime)

 protected:
  void Update() override;

 private:
  void PickTarget();

  ember::Ref<ember::ui::Rect> roamingArea;
  ember::Vec2 targetPos{0, 0};
  float waitTimer = 0;
  bool isWaiting = false;
};

// The markers that swallow a recruit who does not join; they only play their hit.
class UIRecruitDisruption : public UIComponent {
 public:
  ember::Ref<ember::Node> tfDisruptionPoint;
  ember::Ref<ember::ui::SkeletonGraphic> sgDisruption;

  virtual ERecruitDisruptionType DisruptionType() const = 0;
  ember::Vec2 DisruptionPoint() const;
  virtual void DisruptRecruitment(UIHeroAnimation& figure) = 0;
  void PlayAnimDisription();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIRecruitDisruption, UIComponent)
};

class UIRecruitBlackholeDisruption final : public UIRecruitDisruption {
 public:
  ERecruitDisruptionType DisruptionType() const override { return ERecruitDisruptionType::Blackhole; }
  void DisruptRecruitment(UIHeroAnimation&) override {}
  DESCRIBE(UIRecruitBlackholeDisruption, UIRecruitDisruption)
};

class UIRecruitVacuumDisruption final : public UIRecruitDisruption {
 public:
  ERecruitDisruptionType DisruptionType() const override { return ERecruitDisruptionType::Vacuum; }
  void DisruptRecruitment(UIHeroAnimation&) override {}
  DESCRIBE(UIRecruitVacuumDisruption, UIRecruitDisruption)
};

}  // namespace emberwall
