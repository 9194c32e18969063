/*
 * Moves the lobby's figures by hand each frame and picks the clip that goes with what they do. A
 * walk to a new chapter comes before everything else in Step; after it come the recruit's stop and
 * end checks, and then the roaming or straight walk. Positions are in the space of the figure's
 * parent, so areas are converted to it before a target is picked. Recruit walks end in a tween
 * that shrinks the figure and destroys its node. The simple wanderer at the end repeats the walk
 * and rest cycle without clips or pauses.
 */
#include "lobby/map/ui_hero_animation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"

namespace emberwall {
namespace {

float Distance(ember::Vec2 a, ember::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The unit vector from a to b; zero when they meet.
ember::Vec2 Towards(ember::Vec2 a, ember::Vec2 b) {
  const float d = Distance(a, b);
  return d > 0 ? (b - a) / d : ember::Vec2{0, 0};
}

// The area's corners in the space of `space`'s children.
ember::Box BoxIn(const ember::ui::Rect& area, const ember::Node* space) {
  // Goes through world space because the area and the figure may hang under different parents.
  // With a null space the box stays in world coordinates.
  const ember::Box local = area.LocalRect();
  const ember::Affine& world = area.GetNode().WorldTransform();
  ember::Vec2 a = world.Apply(local.min);
  ember::Vec2 b = world.Apply(local.max);
  if (space) {
    const ember::Affine inverse = space->WorldTransform().Inverse();
    a = inverse.Apply(a);
    b = inverse.Apply(b);
  }
  return ember::Box::FromCorners(a, b);
}

ember::Vec2 RandomPointIn(const ember::Box& box) {
  ember::Random& rng = ember::Engine::Current().Rng();
  return {rng.Range(box.min.x, box.max.x), rng.Range(box.min.y, box.max.y)};
}

// The rig table names rigs by their source folder ("hero/pyro_slime"); the bake files them by name alone.
std::string BakedRigName(const std::string& skeleton) {
  // In "hero/pyro_slime" the last slash is at 4, so the name is taken from 5 on: "pyro_slime". A
  // name without a slash is used whole.
  const std::size_t slash = skeleton.rfind('/');
  return slash == std::string::npos ? skeleton : skeleton.substr(slash + 1);
}

}  // namespace

// ---- Clips

const char* UIHeroAnimationController::GetAnimationName(EUIHeroAnimState state) {
  switch (state) {
    case EUIHeroAnimState::Attack: return "attack";
    case EUIHeroAnimState::Move: return "move";
    default: return "idle";
  }
}

void UIHeroAnimationController::SetState(EUIHeroAnimState state) {
  // Callers may repeat a state freely: without this return the looping clip would start over each
  // time.
  if (state == currentState_) return;
  currentState_ = state;
  ember::ui::SkeletonGraphic* graphic = graphic_.Get();
  if (graphic && graphic->HasRig()) graphic->Play(GetAnimationName(state), true, 0);
}

// ---- The figure

void UIHeroAnimation::Setup(const std::string& skeleton, float scaleFactor) {
  // The rig has to be in place before the controller gets its first state, since a clip is played
  // only when there is a rig.
  if (skeletonGraphic && !skeleton.empty()) skeletonGraphic->SetRig(BakedRigName(skeleton));
  GetNode().SetScale({scaleFactor, scaleFactor});
  // A new controller starts at None, so the Idle below counts as a change and plays.
  animController = std::make_unique<UIHeroAnimationController>(skeletonGraphic.Get());
  animController->SetState(EUIHeroAnimState::Idle);
}

EUIHeroAnimState UIHeroAnimation::State() const {
  return animController ? animController->CurrentState() : EUIHeroAnimState::None;
}

void UIHeroAnimation::SetState(EUIHeroAnimState state) {
  // Before Setup there is no controller, and the request is dropped.
  if (animController) animController->SetState(state);
}

ember::Vec2 UIHeroAnimation::Position() const { return GetNode().Position(); }

void UIHeroAnimation::SetPosition(ember::Vec2 position) {
  ember::Node& node = GetNode();
  // The layout places UI nodes from their offset: move the offset with the node.
  if (auto* rect = node.GetComponent<ember::ui::Rect>()) rect->offset += position - node.Position();
  // Comes last because the shift of the offset is measured from the node's old position.
  node.SetPosition(position);
}

void UIHeroAnimation::Face(ember::Vec2 target) {
  // The rigs face left as drawn.
  if (skeletonGraphic) skeletonGraphic->flip_x = target.x > Position().x;
}

void UIHeroAnimation::PickTarget() {
  // Without an area the old target stays.
  if (roamingArea) targetPosition = RandomPointIn(BoxIn(*roamingArea, GetNode().Parent()));
  Face(targetPosition);
}

void UIHeroAnimation::SetMoveTypeRoaming(ember::Vec2 start, ember::ui::Rect* area) {
  startPosition = start;
  _isMoving = true;
  moveType = EUIHeroAnimationMoveType::Roaming;
  roamingArea = area;
  // The figure must stand at its start before a target is picked, because facing compares the
  // target with the current position.
  SetPosition(start);
  PickTarget();
}

// The travel vector is multiplied by the speed, so it should have length 1; a vector of length 2
// would walk twice as fast.
void UIHeroAnimation::SetMoveTypeDirection(ember::Vec2 start, ember::Vec2 travel) {
  startPosition = start;
  direction = travel;
  _isMoving = true;
  moveType = EUIHeroAnimationMoveType::Direction;
  SetPosition(start);
  SetState(EUIHeroAnimState::Move);
}

// Cancels a scroll pause and a rest at once. Calling it again before arrival redirects the walk,
// and the earlier callback is replaced without being run.
void UIHeroAnimation::MoveToNewChapter(ember::Vec2 target, ember::ui::Rect* area,
                                       std::function<void()> onArrive) {
  _nextStartPosition = target;
  _nextPlayground = area;
  _onArriveChapter = std::move(onArrive);
  _pauseByScroll = false;
  _isChangingChapter = true;
  _isWaiting = false;
  SetState(EUIHeroAnimState::Move);
  Face(target);
}

void UIHeroAnimation::PauseByScroll() {
  if (_pauseByScroll) return;
  _pauseByScroll = true;
  SetState(EUIHeroAnimState::Idle);
}

void UIHeroAnimation::ResumeByScroll() {
  if (!_pauseByScroll) return;
  _pauseByScroll = false;
  // A figure that was resting stays idle; its rest did not run down during the pause, and Step
  // starts the Move clip when it ends.
  if (_isMoving && !_isWaiting) SetState(EUIHeroAnimState::Move);
}

// Lands exactly on the target when the step would reach it, and otherwise goes part of the way:
// speed 90 and dt 0.1 give a step of 9, which is 0.3 of a distance of 30. The result tells whether
// the figure is within the arrival distance.
bool UIHeroAnimation::MoveTowards(ember::Vec2 target, float step, float arrive) {
  const ember::Vec2 here = Position();
  const float left = Distance(here, target);
  if (left <= step || left <= 0) {
    SetPosition(target);
  } else {
    SetPosition(here + (target - here) * (step / left));
  }
  return Distance(Position(), target) <= arrive;
}

void UIHeroAnimation::StepChapterWalk(float dt) {
  if (!MoveTowards(_nextStartPosition, moveSpeed * dt, 1.0f)) return;
  _isChangingChapter = false;
  roamingArea = _nextPlayground;
  startPosition = _nextStartPosition;
  // Arrival is accepted from 1 unit away, so this closes the remaining gap.
  SetPosition(_nextStartPosition);
  _isWaiting = false;
  _waitTimer = 0;
  // Needs the new area and position set above, or the figure would pick a spot in the old chapter.
  PickTarget();
  _pauseByScroll = false;
  SetState(EUIHeroAnimState::Move);
  // Moved out and cleared before the call, so the callback can start another chapter walk without
  // its own callback being wiped afterwards.
  std::function<void()> arrived = std::move(_onArriveChapter);
  _onArriveChapter = nullptr;
  if (arrived) arrived();
}

void UIHeroAnimation::Update() { Step(DeltaTime()); }

void UIHeroAnimation::Step(float dt) {
  if (_isChangingChapter) {
    StepChapterWalk(dt);
    return;
  }
  // Both checks look at where the last frame left the figure, and either may clear _isMoving,
  // which ends this frame at the return below.
  CheckStopPoint();
  CheckEndPoint();
  if (!_isMoving || _pauseByScroll) return;
  if (moveType == EUIHeroAnimationMoveType::Direction) {
    // This walk does not stop at its goal by itself; the checks above must catch it. At speed 90
    // and 60 frames a second it moves 1.5 a frame, so threshold has to be wide enough for a step
    // to land inside it.
    SetPosition(Position() + direction * (moveSpeed * dt));
    return;
  }
  if (moveType != EUIHeroAnimationMoveType::Roaming) return;
  if (_isWaiting) {
    // A new figure starts out waiting with the timer at 0, so its first frame ends the rest, picks
    // a spot and starts the Move clip.
    _waitTimer -= dt;
    if (_waitTimer > 0) return;
    _isWaiting = false;
    PickTarget();
    SetState(EUIHeroAnimState::Move);
    return;
  }
  // Roaming uses the private _threshold of 0.1; the authored threshold belongs to the recruit
  // walks.
  if (MoveTowards(targetPosition, moveSpeed * dt, _threshold)) {
    _isWaiting = true;
    _waitTimer = idleTime;
    SetState(EUIHeroAnimState::Idle);
  }
}

// ---- The recruit's walk

void UIHeroAnimation::SetupRecruitSuccess(ember::Vec2 start, ember::Vec2 end, ember::Vec2 portal) {
  isRecruited = true;
  endPosition = end;
  portalPosition = portal;
  // Cleared so that a figure which has already arrived once can walk again.
  _isReached = false;
  SetMoveTypeDirection(start, Towards(start, end));
}

void UIHeroAnimation::SetupDisruptedRecruitment(ember::Vec2 start, ember::Vec2 stop) {
  isRecruited = false;
  stopPosition = stop;
  _isReached = false;
  SetMoveTypeDirection(start, Towards(start, stop));
}

// Only stores the disruption. It is read when the figure reaches its stop point, so it has to be
// set before then.
void UIHeroAnimation::HandleDisruption(ERecruitDisruptionType type, ember::Vec2 point) {
  disruptionType = type;
  disruptionPosition = point;
}

void UIHeroAnimation::CheckStopPoint() {
  if (isRecruited || _isReached || Distance(Position(), stopPosition) > threshold) return;
  // A threshold of 0 never meets a roaming figure in practice: only an authored recruit walk stops here.
  if (threshold <= 0 && moveType != EUIHeroAnimationMoveType::Direction) return;
  _isReached = true;
  _isMoving = false;
  SetState(EUIHeroAnimState::Idle);
  Disrupt();
}

void UIHeroAnimation::CheckEndPoint() {
  if (!isRecruited || _isReached || Distance(Position(), endPosition) > threshold) return;
  _isReached = true;
  _isMoving = false;
  SetState(EUIHeroAnimState::Idle);
  // An earlier portal tween is ended first, so that two do not move and scale the figure at once.
  _tweenPortaling.Kill();
  ShrinkInto(portalPosition, portalingDuration, false);
}

void UIHeroAnimation::Disrupt() {
  switch (disruptionType) {
    case ERecruitDisruptionType::Vacuum:
      _tweenDisruption.Kill();
      ShrinkInto(disruptionPosition, disruptionDuration, false);
      return;
    case ERecruitDisruptionType::Blackhole:
      _tweenDisruption.Kill();
      ShrinkInto(disruptionPosition, disruptionDuration, true);
      return;
    // With no disruption the figure stays idle at its stop point and is not destroyed.
    case ERecruitDisruptionType::None: return;
  }
}

// Moves the figure to the point while scaling it to nothing, then destroys its node. The callbacks
// hold a Ref and check it, so a figure that is gone by then is not touched.
void UIHeroAnimation::ShrinkInto(ember::Vec2 point, float seconds, bool spin) {
  ember::Ref<UIHeroAnimation> self = this;
  const ember::Vec2 from = Position();
  const ember::Vec2 scale = GetNode().Scale();
  ember::Sequence sequence(*this);
  sequence.Append(ember::TweenVec2(*this, from, point, seconds, [self](ember::Vec2 p) {
    if (UIHeroAnimation* figure = self.Get()) figure->SetPosition(p);
  }));
  sequence.Join(ember::TweenVec2(*this, scale, {0, 0}, seconds, [self](ember::Vec2 s) {
    if (UIHeroAnimation* figure = self.Get()) figure->GetNode().SetScale(s);
  }));
  // With the default loopDuration the full turn takes 0.2 * 4 = 0.8 seconds, against 0.6 for the
  // shrinking.
  if (spin) sequence.Join(ember::RotateTo(GetNode(), 360, loopDuration * 4, ember::Ease::Linear));
  sequence.AppendCallback([self] {
    if (UIHeroAnimation* figure = self.Get()) figure->GetNode().Destroy();
  });
  (spin ? _tweenDisruption : (isRecruited ? _tweenPortaling : _tweenDisruption)) = sequence;
}

// Tweens are ended before the base class tears down, so none goes on driving a figure that is
// being destroyed.
void UIHeroAnimation::OnDestroy() {
  _tweenPortaling.Kill();
  _tweenDisruption.Kill();
  ember::KillTweensOf(GetNode());
  UIComponent::OnDestroy();
}

// ---- The simple wanderer

void UIHeroAnimationRoaming::Setup(const std::string& skeleton, float scale, ember::Node& spawnPoint,
                                   ember::ui::Rect* area) {
  if (skeletonGraphic && !skeleton.empty()) skeletonGraphic->SetRig(BakedRigName(skeleton));
  GetNode().SetScale({scale, scale});
  roamingArea = area;
  if (auto* rect = GetNode().GetComponent<ember::ui::Rect>()) {
    if (auto* spawn = spawnPoint.GetComponent<ember::ui::Rect>()) rect->offset = spawn->offset;
  }
  // This figure does not start out waiting, so it needs a target before its first frame.
  PickTarget();
}

void UIHeroAnimationRoaming::PickTarget() {
  if (roamingArea) targetPos = RandomPointIn(BoxIn(*roamingArea, GetNode().Parent()));
}

void UIHeroAnimationRoaming::Update() {
  if (!roamingArea) return;
  const float dt = static_cast<float>(ember::Engine::Current().Time().delta);
  if (isWaiting) {
    waitTimer -= dt;
    if (waitTimer > 0) return;
    isWaiting = false;
    PickTarget();
    return;
  }
  auto* rect = GetNode().GetComponent<ember::ui::Rect>();
  if (!rect) return;
  const ember::Vec2 here = GetNode().Position();
  const float left = Distance(here, targetPos);
  const float step = moveSpeed * dt;
  // The first case also covers a distance of 0, which keeps the division from being by zero.
  const ember::Vec2 next = left <= step ? targetPos : here + (targetPos - here) * (step / left);
  // The offset moves by the same amount as the node, so the layout does not put the figure back.
  rect->offset += next - here;
  GetNode().SetPosition(next);
  if (Distance(next, targetPos) < 5) {
    isWaiting = true;
    waitTimer = idleTime;
  }
}

// ---- Disruption markers

void UIRecruitDisruption::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UIRecruitDisruption::tfDisruptionPoint>("tfDisruptionPoint", true));
  info.fields.push_back(ember::detail::MakeField<&UIRecruitDisruption::sgDisruption>("sgDisruption", true));
}

ember::Vec2 UIRecruitDisruption::DisruptionPoint() const {
  // Without a marker node of its own the disruption's own position is used.
  return tfDisruptionPoint ? tfDisruptionPoint->WorldPosition() : GetNode().WorldPosition();
}

void UIRecruitDisruption::PlayAnimDisription() {
  // Does nothing without a rig, which is allowed because the graphic is registered as optional.
  if (sgDisruption && sgDisruption->HasRig()) sgDisruption->Play("hit", false, 0);
}

}  // namespace emberwall
