/*
 * Turns battlefield points into UI points and puts the highlight, the hand, the drag gesture and
 * the arrow there. The drag and the arrow are endless tween loops, each held in its own handle;
 * starting one kills its predecessor, and disabling, closing or destroying kills it too. Points
 * are converted when a call is made, so a running loop keeps its old ends if the camera moves,
 * until it is shown again.
 */
#include "battle/tutorials/canvas_tutorial_highlight_world_space.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "battle/tutorials/canvas_tutorial_game_play_v2.h"
#include "battle/ui/battlefield_to_ui.h"
#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/core/node.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

namespace {

ember::Vec2 ToUi(ember::Vec2 world) { return BattlefieldToUi(ember::scene::Camera::Main(), world); }

template <typename T>
ember::Node* NodeOf(const ember::Ref<T>& ref) {
  T* found = ref.Get();
  return found ? &found->GetNode() : nullptr;
}

}  // namespace

void CanvasTutorialHighlightWorldSpace::HighlightObject(ember::Vec2 pos, ETutorialSession phase) {
  SetShown(goHighlight, true);
  EnableHandPoint(true, pos);
  // The highlight and the hand are already on by now; without a frame only the placing and sizing
  // are left out.
  ember::ui::Rect* frame = rectTfHighlight.Get();
  if (!frame) return;
  PlaceRectAtUiPoint(*frame, ToUi(pos));
  const TutorialGamePlayGlobalDataConfigV2* table = GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  const TutorialSpriteHighlightDataConfig* row = table ? table->GetSpriteHighlightBySession(phase) : nullptr;
  frame->size = row ? row->size : ember::Vec2(1, 1);
}

void CanvasTutorialHighlightWorldSpace::EnableHighlight(bool enable) { SetShown(goHighlight, enable); }

void CanvasTutorialHighlightWorldSpace::EnableHandPoint(bool enable, ember::Vec2 pos) {
  SetShown(goHand, enable);
  // The hand moves even when it is being hidden, so `pos` goes through the camera in both cases.
  if (ember::ui::Rect* hand = rectTfHand.Get()) PlaceRectAtUiPoint(*hand, ToUi(pos));
}

void CanvasTutorialHighlightWorldSpace::EnableButtonNext(bool enable) { SetShown(NodeOf(btnNext), enable); }

void CanvasTutorialHighlightWorldSpace::AssignButtonNextListener(ember::Lifetime owner,
                                                                 std::function<void()> action) {
  // Adds to what is there, unlike the overlay's assign, which replaces: call ClearButtonListeners
  // first, or one tap runs the earlier actions as well.
  if (ember::ui::Button* button = btnNext.Get()) button->onClick.Add(owner, std::move(action));
}

void CanvasTutorialHighlightWorldSpace::ClearButtonListeners() {
  if (ember::ui::Button* button = btnNext.Get()) button->onClick.Clear();
}

// Enabling only shows the nodes; the motion starts in ShowHandDrag. Disabling also ends the loop,
// which would otherwise go on moving a hidden hand.
void CanvasTutorialHighlightWorldSpace::EnableHandDrag(bool enable) {
  SetShown(goHand, enable);
  SetShown(NodeOf(rectTfHandDrag), enable);
  if (!enable) _seqHandDrag.Kill();
}

void CanvasTutorialHighlightWorldSpace::ShowHandDrag(ember::Vec2 from, ember::Vec2 to) {
  ember::ui::Rect* hand = rectTfHandDrag.Get();
  if (!hand) return;
  hand->GetNode().SetActive(true);
  // Two live loops would both write the hand's place, so the old one ends before the new one is
  // built.
  _seqHandDrag.Kill();
  const ember::Vec2 start = ToUi(from), end = ToUi(to);
  // The tweens are tied to the canvas, not to these rects, so the callbacks hold references and
  // look them up on each call.
  ember::Ref<ember::ui::Rect> kept(hand);
  ember::Ref<ember::ui::Rect> arrow = rectTfArrow;
  ember::Sequence loop{ember::Lifetime(*this)};
  // Opens each pass: the hand jumps back to the start and waits there. With the default fields a
  // pass lasts 0.5 + 0.8 + 0.4 = 1.7 seconds.
  loop.AppendCallback([kept, arrow, start] {
    if (ember::ui::Rect* drag = kept.Get()) PlaceRectAtUiPoint(*drag, start);
    if (ember::ui::Rect* line = arrow.Get()) line->size.x = 0;
  });
  loop.AppendInterval(loopDelay);
  loop.Append(ember::TweenVec2(ember::Lifetime(*this), start, end, duration, [kept](ember::Vec2 point) {
                if (ember::ui::Rect* drag = kept.Get()) PlaceRectAtUiPoint(*drag, point);
              }).SetEase(ember::Ease::OutCubic));
  loop.AppendInterval(interval);
  _seqHandDrag = loop.AsTween();
  // Repeats until killed, on real time, so the gesture doesn't depend on the battle's time scale.
  _seqHandDrag.SetLoops(-1, ember::LoopType::Restart).SetRealtime();
}

void CanvasTutorialHighlightWorldSpace::EnableArrow(bool enable) {
  SetShown(NodeOf(rectTfArrow), enable);
  if (!enable) _seqArrow.Kill();
}

void CanvasTutorialHighlightWorldSpace::ShowArrow(ember::Vec2 fromWorld, ember::Vec2 toWorld) {
  ember::ui::Rect* arrow = rectTfArrow.Get();
  if (!arrow) return;
  arrow->GetNode().SetActive(true);
  _seqArrow.Kill();
  ember::Node* parent = arrow->GetNode().Parent();
  ember::ui::Rect* area = parent ? parent->GetComponent<ember::ui::Rect>() : nullptr;
  if (!area) return;
  // The parent's layout has to be current before UI points are converted into its space.
  area->Rebuild();
  const ember::Vec2 start = area->UiToLocal(ToUi(fromWorld));
  const ember::Vec2 along = area->UiToLocal(ToUi(toWorld)) - start;
  arrow->offset = start;
  // atan2 gives radians and the node takes degrees. For `along` = (30, 40) the arrow turns about
  // 53.1 degrees and grows to a length of 50.
  arrow->GetNode().SetRotation(std::atan2(along.y, along.x) * 57.29578f);
  // The tween first writes the width after loopDelay; until then an earlier arrow's width would
  // still show.
  arrow->size.x = 0;
  ember::Ref<ember::ui::Rect> kept(arrow);
  ember::Sequence loop{ember::Lifetime(*this)};
  loop.AppendInterval(loopDelay);
  loop.Append(ember::TweenFloat(ember::Lifetime(*this), 0, glm::length(along), duration, [kept](float width) {
                if (ember::ui::Rect* line = kept.Get()) line->size.x = width;
              }).SetEase(ember::Ease::OutCubic));
  loop.AppendInterval(interval);
  _seqArrow = loop.AsTween();
  _seqArrow.SetLoops(-1, ember::LoopType::Restart).SetRealtime();
}

void CanvasTutorialHighlightWorldSpace::KillLoops() {
  _seqHandDrag.Kill();
  _seqArrow.Kill();
}

void CanvasTutorialHighlightWorldSpace::CloseDirectly() {
  KillLoops();
  UICanvas::CloseDirectly();
}

void CanvasTutorialHighlightWorldSpace::OnDestroy() { KillLoops(); }

}  // namespace emberwall
