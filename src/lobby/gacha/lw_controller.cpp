/*
 * Lays out a wheel's cells and turns the wheel to a chosen one. SetData stores the cells' data and
 * Refresh shows it; SpinToIndex picks jitter, turns, duration and easing, and starts one tween on
 * the root. The tween's completion places the marker, plays the effects and reports the index. The
 * static angle helpers keep no state, so another wheel can use them too.
 */
#include "lobby/gacha/lw_controller.h"

#include <algorithm>
#include <cmath>

#include "config/global_data_config_loader.h"
#include "engine/anim/feedback.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "foundation/number_text.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

namespace {

void PlaySound(const std::string& clip, float pitch) {
  if (clip.empty()) return;
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(clip, pitch);
}

void Play(const ember::Ref<ember::anim::Feedback>& feedback) {
  if (ember::anim::Feedback* shown = feedback.Get()) shown->Play();
}

}  // namespace

// ---- A cell

float LwCell::GetStep(int max_index) { return 360.0f / static_cast<float>(max_index < 2 ? 1 : max_index); }

// The cell starts half a step before its centre and its content is turned back by the same half.
// With 8 cells the step is 45 and the fill 0.125; a count below 2 gives one full circle.
void LwCell::SetGeometry(int index, int max_index) {
  const float step = GetStep(max_index);
  if (ember::Node* element = goElement.Get()) element->SetRotation(-step / 2);
  if (ember::Node* container = goContainer.Get()) container->SetRotation(-step * index + step / 2);
  if (ember::ui::Image* slice = imgBg.Get()) slice->fill_amount = step / 360.0f;
}

void LwCell::Refresh() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  if (const LwCellTierGlobalConfig* colours = tables ? tables->LwCellTierConfig() : nullptr) {
    if (ember::ui::Image* slice = imgBg.Get()) slice->color = colours->GetColor(uiData.tier);
  }
  if (ember::ui::Image* icon = imgIcon.Get()) icon->SetSprite(uiData.spriteIcon);
  if (ember::ui::Label* value = txtValue.Get()) value->SetText("x" + GroupThousands(uiData.amount));
  SetGeometry(uiData.index, uiData.maxIndex);
}

// ---- The wheel

void LwController::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&LwController::root>("root", true));
  info.fields.push_back(MakeField<&LwController::tfSelectCell>("tfSelectCell", true));
  info.fields.push_back(MakeField<&LwController::fbStartSpin>("fbStartSpin", true));
  info.fields.push_back(MakeField<&LwController::fbCompleteSpin>("fbCompleteSpin", true));
  info.fields.push_back(MakeField<&LwController::fbJackpot>("fbJackpot", true));
}

void LwController::Initialization() {
  UIView::Initialization();
  if (!root) root = GetNode();
}

// Nothing on screen changes until Refresh runs.
void LwController::SetData(std::vector<LwCellData> data) { uiData = std::move(data); }

void LwController::Refresh() {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    LwCell* cell = cells[i].Get();
    if (!cell) continue;
    // Cells without data are hidden, so a shorter list leaves no old entries on show.
    if (i < uiData.size())
      cell->Show(uiData[i], true);
    else
      cell->Hide(true);
  }
}

float LwController::Normalize360(float degrees) {
  // The remainder keeps the sign of its input: -90 stays -90 and becomes 270 below.
  float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

float LwController::DeltaToTargetInDirection(float current, float target, bool clockwise) {
  const float h = Normalize360(Normalize360(target) - Normalize360(current));
  // Clockwise is negative. From 0 to 90 the way is 90 counterclockwise or -270 clockwise; when
  // already at the target, clockwise gives a full -360 and counterclockwise 0.
  return clockwise ? -(360.0f - h) : h;
}

float LwController::EndAngle(float current, int index, int count, float jitter, int turns, bool clockwise) {
  const float step = 360.0f / static_cast<float>(count < 2 ? 1 : count);
  // For index 2 of 8 with a jitter of 5, the target is 85. Clockwise from 0 with 8 turns this
  // gives -275 - 2880 = -3155, which is again 85 within the circle.
  const float delta = DeltaToTargetInDirection(current, step * index - jitter, clockwise);
  return current + delta + 360.0f * turns * (clockwise ? -1.0f : 1.0f);
}

ember::Ease LwController::GetActiveCurve(const std::vector<std::string>& curves, CurvePickMode mode,
                                         int index) {
  ember::Ease ease = ember::Ease::OutCubic;
  if (curves.empty()) return ease;
  const std::size_t pick =
      mode == CurvePickMode::ByIndex
          ? static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(curves.size()) - 1))
          : static_cast<std::size_t>(ember::Engine::Current().Rng().Below(curves.size()));
  // The easing goes in as OutCubic, which stays in force if the parser does not write to it.
  ember::ParseEase(curves[pick], ease);
  return ease;
}

ember::Tween LwController::StartTurn(ember::Component& owner, ember::Node& root, float end, float duration,
                                     ember::Ease ease) {
  // The root is held by reference and checked on each step, since the tween's lifetime follows the
  // owner and not the root.
  ember::Ref<ember::Node> turned(root);
  return ember::TweenFloat(ember::Lifetime(owner), root.Rotation(), end, std::max(duration, 0.0f),
                           [turned](float angle) {
                             if (ember::Node* node = turned.Get()) node->SetRotation(angle);
                           })
      .SetEase(ease);
}

float LwController::JitterRange(int count, float clamp_deg) {
  if (count < 1) return 0;
  // Half a slice less the margin: 8 slices and a margin of 2 give 20.5. With 100 slices 1.8 - 2 is
  // negative, so the result is 0 and the wheel stops on the centre.
  const float m = 360.0f / static_cast<float>(count) * 0.5f - std::max(clamp_deg, 0.0f);
  return m > 0 ? m : 0;
}

bool LwController::SpinToIndex(int index) {
  // A running turn is cancelled before the count is checked, so it stops even when this returns
  // false.
  CancelSpin(false);
  if (Count() < 1) return false;
  if (!root) root = GetNode();
  is_spinning_ = true;
  // Listeners run with the spinning flag set, but before the new index is stored.
  OnSpinStart.Invoke();
  current_index_ = std::clamp(index, 0, std::max(Count() - 1, 0));
  ember::Random& rng = ember::Engine::Current().Rng();
  const float m = JitterRange(Count(), jitterClampDeg);
  const float jitter = m > 0 ? rng.Range(-m, m) : 0;
  // Limits given in the wrong order are tolerated: a minimum of 8 and a maximum of 5 become 8 and
  // 8. The durations below are treated alike.
  const int t0 = std::max(minFullTurns, 0);
  const int turns = rng.Range(t0, std::max(t0, maxFullTurns));
  const float d0 = std::max(minDuration, 0.0f);
  const float d1 = std::max(d0, maxDuration);
  const float duration = d1 > d0 ? rng.Range(d0, d1) : d0;
  Play(fbStartSpin);
  PlaySound(wheelSpinning, WheelSpinningDuration / std::max(duration, 0.01f));
  const float end = EndAngle(Root().Rotation(), current_index_, Count(), jitter, turns, isClockwise);
  spin_tween_ = StartTurn(*this, Root(), end, duration, GetActiveCurve(curves, curvePickMode, curveIndex));
  spin_tween_.OnComplete([this] { CompleteSpin(); });
  return true;
}

void LwController::CompleteSpin() {
  spin_tween_ = {};
  if (ember::Node* marker = tfSelectCell.Get(); marker && Count() > 0) {
    float angle = -(360.0f / static_cast<float>(Count())) * current_index_;
    // A marker directly under the root turns with it. Elsewhere it needs the root's rotation
    // added: for index 2 of 8 with the root at 85, -90 becomes -5.
    if (marker->Parent() != &Root()) angle += Root().Rotation();
    marker->SetRotation(angle);
  }
  // The data may have been replaced by a shorter list during the turn, so the index is checked
  // again.
  const HeroTier tier = current_index_ < Count() ? uiData[current_index_].tier : HeroTier::Common;
  Play(fbCompleteSpin);
  // A better cell rings a little higher.
  PlaySound(wheelGet, 1.0f + 0.06f * static_cast<float>(tier));
  if (tier == HeroTier::Mythic) Play(fbJackpot);
  // Cleared before the event so that a listener can start the next spin at once.
  is_spinning_ = false;
  OnSpinCompleted.Invoke(current_index_);
}

void LwController::CancelSpin(bool complete) {
  // The copy lets the members be reset before the kill, so that a callback run by it cannot have
  // its new state overwritten.
  ember::Tween tween = spin_tween_;
  spin_tween_ = {};
  is_spinning_ = false;
  if (tween.Active()) tween.Kill(complete);
}

void LwController::SkipSpinAndComplete() {
  ember::Tween tween = spin_tween_;
  if (tween.Active()) tween.Kill(true);
}

void LwController::OnDisable() {
  // Hiding the view ends a running turn, so the wheel is not left marked as spinning.
  CancelSpin(false);
  UIView::OnDisable();
}

}  // namespace emberwall
