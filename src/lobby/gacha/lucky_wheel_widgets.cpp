/*
 * Builds and turns a wheel of equal slices, and runs the panels around it. SetData rebuilds slices
 * and lines from the element list; SpinOnce then turns the root to a given slice with one tween,
 * whose completion goes through EndSpin. The stage bar turns gained stages into a single run that
 * pauses at each filled stage until the level-up animation has ended. Angles, jitter limits and
 * easing come from LwController, so both wheels stop by the same arithmetic.
 */
#include "lobby/gacha/lucky_wheel_widgets.h"

#include <algorithm>
#include <cmath>

#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/number_text.h"
#include "lobby/gacha/lucky_wheel_manager.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {

namespace {

const WheelOfFortuneGlobalDataConfig* Table() { return LuckyWheelManager::DataConfig(); }

void PlaySound(const std::string& clip, float pitch) {
  if (clip.empty()) return;
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(clip, pitch);
}

// The listener lives as long as the panel it captures by reference. The panel is only deactivated,
// so it keeps its content and can be shown again.
void WireDeactivate(const ember::Ref<ember::ui::Button>& button, ember::Component& panel) {
  if (ember::ui::Button* shown = button.Get())
    shown->onClick.Add(ember::Lifetime(panel), [&panel] { panel.GetNode().SetActive(false); });
}

}  // namespace

// ---- Slices and lines

float LwLine::AngleOf(int id, int number) {
  const float step = 360.0f / static_cast<float>(std::max(number, 1));
  return -step * id + step / 2;
}

void LwLine::SetUp(int id, int number) { GetNode().SetRotation(AngleOf(id, number)); }

void LwPiece::SetGeometry(int id, int total) {
  const float step = 360.0f / static_cast<float>(std::max(total, 1));
  // The slice is turned to its starting edge and its content back by half a step, so the content
  // sits on the slice's centre. For slice 2 of 8 the node is at -67.5 and the content at -90 in
  // all, which a wheel rotation of 90 cancels.
  if (ember::Node* content = root.Get()) content->SetRotation(-step / 2);
  GetNode().SetRotation(-step * id + step / 2);
  if (ember::ui::Image* slice = image.Get())
    slice->fill_amount = 1.0f / static_cast<float>(std::max(total, 1));
}

void LwPiece::SetData(const LuckyWheelElement& element) {
  element_ = element;
  if (ember::ui::Image* slice = image.Get()) slice->color = element.colorPiece;
  SetValue(element.value);
  UpdateText();
}

// Multiplies the stored element value, not the number on show, so repeated calls do not compound:
// a value of 50 at scale 2 and then 3 shows 100 and then 150.
void LwPiece::SetScaleValue(int scale) { SetValue(scale * element_.value); }

void LwPiece::SetValue(int value) {
  if (ember::ui::Label* text = txtValue.Get()) text->SetText(GroupThousands(value));
}

void LwPiece::UpdateText() {
  if (ember::ui::Label* text = txtDescription.Get()) text->SetText(element_.GetDescription());
}

// ---- The wheel

void LuckyWheelController::ClearElements() {
  for (ember::Node* parent : {containerPiece.Get(), containerLine.Get()}) {
    if (!parent) continue;
    // Going from the last child keeps the remaining indices valid if a destroyed child leaves the
    // list at once.
    for (std::size_t i = parent->ChildCount(); i-- > 0;) parent->Child(i).Destroy();
  }
  pieces_.clear();
}

void LuckyWheelController::Init(int count) {
  ClearElements();
  // The count is kept apart from the pieces made, and spins rely on it alone, so a wheel without a
  // slice prefab can still turn.
  count_ = count;
  for (int id = 0; id < count; ++id) {
    if (lwLinePrefab && containerLine) {
      ember::Node& line = ember::Clone(lwLinePrefab->GetNode(), *containerLine);
      line.SetActive(true);
      if (LwLine* made = line.GetComponent<LwLine>()) made->SetUp(id, count);
    }
    if (lwPiecePrefab && containerPiece) {
      ember::Node& piece = ember::Clone(lwPiecePrefab->GetNode(), *containerPiece);
      piece.SetName("piece" + std::to_string(id));
      piece.SetActive(true);
      if (LwPiece* made = piece.GetComponent<LwPiece>()) {
        made->SetGeometry(id, count);
        pieces_.emplace_back(*made);
      }
    }
  }
}

// Rebuilds every slice and shows unscaled values, so a multiplier has to be applied again through
// SetScaleValue afterwards.
void LuckyWheelController::SetData(const std::vector<LuckyWheelElement>& elements) {
  Init(static_cast<int>(elements.size()));
  for (std::size_t i = 0; i < pieces_.size() && i < elements.size(); ++i)
    if (LwPiece* piece = pieces_[i].Get()) piece->SetData(elements[i]);
}

void LuckyWheelController::SetScaleValue(int value) {
  scale_value_ = value;
  for (const auto& piece : pieces_)
    if (LwPiece* shown = piece.Get()) shown->SetScaleValue(value);
}

// Only draws the stop; the caller passes both numbers on to SpinOnce. An empty wheel yields 0 and
// 0 without using the random generator.
void LuckyWheelController::RandomIndexAndJitter(int& index, float& jitter) const {
  index = 0;
  jitter = 0;
  if (count_ < 1) return;
  ember::Random& rng = ember::Engine::Current().Rng();
  index = static_cast<int>(rng.Below(static_cast<std::uint64_t>(count_)));
  // With 8 slices and a clamp of 2 degrees this is 22.5 - 2 = 20.5, so the offset stays within
  // 20.5 degrees of the slice's centre.
  const float m = LwController::JitterRange(count_, jitterClampDeg);
  jitter = m > 0 ? rng.Range(-m, m) : 0;
}

bool LuckyWheelController::SpinOnce(int forced_index, float forced_jitter, ELwElementType element_type) {
  if (count_ < 1 || !root) return false;
  // Listeners run before the spinning flag is set, so on a wheel at rest IsSpinning is still false
  // inside them.
  OnSpinStart.Invoke();
  is_spinning_ = true;
  const float m = LwController::JitterRange(count_, jitterClampDeg);
  // The caller's values are limited again here: an offset outside the slice's range or an index
  // past the last slice would otherwise stop the wheel elsewhere.
  const float jitter = std::clamp(forced_jitter, -m, m);
  const int index = std::clamp(forced_index, 0, std::max(count_ - 1, 0));
  ember::Random& rng = ember::Engine::Current().Rng();
  const int turns = rng.Range(minFullTurns, maxFullTurns);
  const float duration = maxDuration > minDuration ? rng.Range(minDuration, maxDuration) : minDuration;
  // The pitch follows the length of the turn: 5 seconds give 0.925 and 4 seconds about 1.16. The
  // lower limit of 0.01 guards the division.
  PlaySound(wheelSpinning, WHEEL_SPINNING_DURATION / std::max(duration, 0.01f));
  // The old tween goes before the start angle is read, so two tweens never write the root's
  // rotation together and the new turn begins where the wheel stands.
  if (spin_tween_.Active()) spin_tween_.Kill(false);
  const float end = LwController::EndAngle(root->Rotation(), index, count_, jitter, turns, isClockwise);
  spin_tween_ = LwController::StartTurn(*this, *root, end, duration,
                                        LwController::GetActiveCurve(curves, curvePickMode, curveIndex));
  spin_tween_.OnComplete([this, element_type] { EndSpin(element_type); });
  return true;
}

// A turn that ends, also one cut short, rings and tells.
void LuckyWheelController::EndSpin(ELwElementType element_type) {
  // Handle and flag are cleared before the event, so a listener can start the next spin without
  // having its state wiped here.
  spin_tween_ = {};
  is_spinning_ = false;
  // Each step of the element type raises the pitch by 0.06: type 2 rings at 1.12.
  PlaySound(wheelGet, 1.0f + 0.06f * static_cast<float>(element_type));
  OnSpinCompleted.Invoke();
}

void LuckyWheelController::CancelSpin(bool complete) {
  // The members are reset before the kill. A callback run by it then finds the wheel at rest, and
  // a spin started from that callback keeps its own handle and flag.
  ember::Tween tween = spin_tween_;
  spin_tween_ = {};
  is_spinning_ = false;
  if (tween.Active()) tween.Kill(complete);
}

void LuckyWheelController::SkipSpinAndComplete() {
  // Handle and flag are left alone here, because the tween's completion clears them in EndSpin.
  if (spin_tween_.Active()) spin_tween_.Kill(true);
}

// ---- Pages

void PageController::Awake() {
  CachedBehaviour::Awake();
  if (LocalizeStringEvent* text = textLSE.Get()) text->ShowInOwnLabel(ember::Lifetime(*this));
  if (ember::ui::Button* button = btnDecrease.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { Decrease(); });
  if (ember::ui::Button* button = btnIncrease.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { Increase(); });
}

// Stores both numbers as given and raises the event even when the page is unchanged, so listeners
// can use it for their first drawing.
void PageController::SetData(int max_page, int current_page) {
  max_page_ = max_page;
  current_page_ = current_page;
  OnChangePage.Invoke(current_page_);
}

void PageController::Decrease() {
  // Pages count from 1. On page 1 of 5 a looping control goes to 5; without the loop it returns
  // before the event, so listeners hear nothing.
  if (current_page_ > 1)
    --current_page_;
  else if (loop)
    current_page_ = max_page_;
  else
    return;
  OnChangePage.Invoke(current_page_);
}

void PageController::Increase() {
  // The mirror of Decrease: page 5 of 5 wraps to 1 with the loop and stays silent without it. A
  // looping control with a single page still raises the event, with page 1 again.
  if (current_page_ < max_page_)
    ++current_page_;
  else if (loop)
    current_page_ = 1;
  else
    return;
  OnChangePage.Invoke(current_page_);
}

void PageController::SetText(const std::string& text) {
  if (LocalizeStringEvent* label = textLSE.Get()) {
    // The text becomes the only argument of the localized string, set before the refresh so that
    // the refreshed string includes it.
    label->SetArguments({text});
    label->RefreshString();
  }
}

// Locks the buttons only; Decrease and Increase do not look at this state when called from code.
void PageController::ChangeStateButon(bool state) {
  for (const auto& button : {btnDecrease, btnIncrease})
    if (ember::ui::Button* shown = button.Get()) shown->interactable = state;
}

// ---- Stage bar

float LuckyWheelStageController::Fraction(int lv, int exp) const {
  const WheelOfFortuneGlobalDataConfig* table = Table();
  const int max_stage = table ? table->MaxStage() : 0;
  // A level past the last stage means all stages are done. Without a table the last stage is 0, so
  // levels from 1 up also give a full bar.
  if (lv > max_stage) return 1;
  const int needed = table ? table->GetMaxExpStage(lv) : 0;
  // An experience of 30 out of 120 gives 0.25. A stage that needs nothing gives 0 instead of
  // dividing by zero.
  return needed == 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(needed);
}

float LuckyWheelStageController::SliderValue() const {
  const ember::ui::BarFill* bar = slider.Get();
  return bar ? bar->value : 0;
}

void LuckyWheelStageController::WriteTexts(int lv, int exp) {
  const WheelOfFortuneGlobalDataConfig* table = Table();
  const int max_stage = table ? table->MaxStage() : 0;
  // Once every stage is done the texts stay on the last one: with 10 stages, level 11 shows
  // "10/10", the reward of stage 10 and "MAX".
  const int shown = std::min(lv, max_stage);
  if (ember::ui::Label* text = textValueStage.Get())
    text->SetText(std::to_string(shown) + "/" + std::to_string(max_stage));
  GameResourcePtr reward = table ? table->GetRewardByStage(shown) : nullptr;
  if (ember::ui::Label* text = textValueReward.Get())
    text->SetText(reward ? "x" + reward->GetAmount().ToStringUI() : "");
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (ember::ui::Image* icon = iconReward.Get(); icon && reward && sprites)
    icon->SetSprite(sprites->GetResourceIcon(reward->GetResourceType()));
  if (ember::ui::Label* text = textValueExp.Get()) {
    text->SetText(lv > max_stage
                      ? "MAX"
                      : std::to_string(exp) + "/" + std::to_string(table ? table->GetMaxExpStage(lv) : 0));
  }
}

// Sets the bar at once, without a run, and stores the stage from which OnChangeExpStage later
// counts its gain.
void LuckyWheelStageController::Setup(int lv, int exp) {
  lv_stage_ = lv;
  exp_stage_ = exp;
  WriteTexts(lv, exp);
  if (ember::ui::BarFill* bar = slider.Get()) bar->SetValue(Fraction(lv, exp));
}

void LuckyWheelStageController::OnChangeExpStage(int exp, int lv) {
  const WheelOfFortuneGlobalDataConfig* table = Table();
  const int max_stage = table ? table->MaxStage() : 0;
  // Must be worked out before the stored stage is overwritten. Both ends are limited to the last
  // stage: with 10 stages, going from 8 to 11 gains 2 and from 10 to 11 gains 0.
  const int gained = std::min(lv, max_stage) - std::min(lv_stage_, max_stage);
  lv_stage_ = lv;
  exp_stage_ = exp;
  WriteTexts(lv, exp);
  TweenSliderTo(lv > max_stage, Fraction(lv, exp), gained);
}

void LuckyWheelStageController::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  // These two fields are not in the DESCRIBE list of the class and are added by hand.
  info.fields.push_back(MakeField<&LuckyWheelStageController::vfxSkeleton>("vfxSkeleton", true));
  info.fields.push_back(MakeField<&LuckyWheelStageController::tfEnd>("tfEnd", true));
}

void LuckyWheelStageController::LateUpdate() { MoveTargetToBarEnd(); }

// Skeletons pose before the late updates and draw after them: the bone set here is the one drawn.
void LuckyWheelStageController::MoveTargetToBarEnd() {
  ember::ui::SkeletonGraphic* vfx = vfxSkeleton.Get();
  ember::Node* end = tfEnd.Get();
  if (!vfx || !end || !vfx->HasRig() || !vfx->GetNode().ActiveInHierarchy()) return;
  // Looked up at the first pose: the burst loads its rig when it wakes, after this bar.
  if (target_bone_ < 0) target_bone_ = vfx->Instance().FindBone(target_bone_name_);
  // An index still below zero means the bone was not found; the next late update looks again.
  if (target_bone_ < 0) return;
  const ember::ui::Rect* end_rect = end->GetComponent<ember::ui::Rect>();
  const ember::Vec2 end_centre =
      end->WorldTransform().Apply(end_rect ? end_rect->LocalRect().Centre() : ember::Vec2{});
  // The rig's space: the graphic's rectangle's bottom centre, at its scale (the figure fits the rectangle
  // unless told otherwise).
  ember::anim::SkeletonInstance& rig = vfx->Instance();
  const ember::Box box = vfx->GetRect().LocalRect();
  const ember::Vec2 size = rig.Rig().size;
  float pixels = vfx->scale;
  // A fitted figure takes the smaller ratio so that it stays inside the rectangle: a rig of 400 by
  // 400 in a rectangle of 200 by 100 is scaled by 0.25.
  if (vfx->fit && size.x > 0 && size.y > 0) pixels = std::min(box.Size().x / size.x, box.Size().y / size.y);
  // A scale of zero would leave the transform below without an inverse.
  if (pixels <= 0) return;
  const ember::Affine to_rig =
      (vfx->GetNode().WorldTransform() * ember::Affine::Translate({box.Centre().x, box.min.y}) *
       ember::Affine::Scale({pixels, pixels}))
          .Inverse();
  // The bar's end goes from world space into the rig's space, and then into the parent bone's
  // space if there is one; a root bone stays in the rig's.
  ember::Vec2 point = to_rig.Apply(end_centre);
  const ember::anim::BoneData& data = rig.Rig().bones[static_cast<std::size_t>(target_bone_)];
  if (data.parent >= 0) point = rig.BoneWorld(data.parent).Inverse().Apply(point);
  // A bone's offset is added to its setup place in its parent's space.
  rig.BoneLocal(target_bone_).translate = {point.x - data.setup.x, point.y - data.setup.y};
  // The bone's local offset was changed after the pose, so the world transforms have to be worked
  // out again. With a point at 35 and a setup place of 10, the offset is 25.
  rig.UpdateWorld();
}

void LuckyWheelStageController::PlayLevelUpVfxThen(std::function<void()> on_complete, float time_scale) {
  ember::ui::SkeletonGraphic* vfx = vfxSkeleton.Get();
  // Without a usable burst the callback still runs, at once. The stage bar is paused while it
  // waits for this call and would otherwise never go on.
  if (!vfx || !vfx->HasRig() || !vfx->Instance().Clips().Find(animLevelUp)) {
    if (on_complete) on_complete();
    return;
  }
  vfx->GetNode().SetActive(true);
  ember::anim::AnimationState& state = vfx->Instance().State();
  state.ClearTrack(0);
  auto entry = state.SetAnimation(0, animLevelUp, false);
  entry->SetTimeScale(time_scale);
  ember::Ref<LuckyWheelStageController> self(*this);
  entry->on_complete.Add(ember::Lifetime(*this), [self, on_complete](ember::anim::TrackEntry&) {
    // The reference is checked first because the callback touches members of a component that may
    // be gone. The idle loop is set before on_complete, so it already runs when the caller
    // continues.
    if (!self) return;
    if (ember::ui::SkeletonGraphic* shown = self->vfxSkeleton.Get(); shown && shown->HasRig())
      shown->Instance().State().SetAnimation(0, self->animIdle, true);
    if (on_complete) on_complete();
  });
}

void LuckyWheelStageController::TweenSliderTo(bool is_max, float target, int stages) {
  if (slider_tween_.Active()) slider_tween_.Kill(false);
  // Dropped together with the old run; left set, it would make the new run ignore every filled
  // stage.
  vfx_waiting_ = false;
  // Finishing the last stage may arrive with a gain of 0, since OnChangeExpStage limits it, yet
  // the bar still has to fill and play one level-up.
  if (is_max) stages = 1;
  auto fraction = [](float v) { return std::clamp(v - std::floor(v), 0.0f, 1.0f); };
  const float start = fraction(SliderValue());
  // The run is one line on which each whole number is a filled stage. From 0.4 with two stages
  // gained and a target of 0.25 it goes to 2.25, filling at 1 and 2, and takes 0.5 + 0.2 * 1.85 =
  // 0.87 seconds at the default durations, pauses aside.
  const float end = (target >= 1 ? 1.0f : fraction(target)) + static_cast<float>(stages);
  ember::Ref<LuckyWheelStageController> self(*this);
  // The last whole number already handled. It is held by pointer so that the per-frame lambda can
  // update it between calls.
  auto whole = std::make_shared<int>(static_cast<int>(std::floor(start)));
  // Several level-ups play faster in proportion: with three stages each runs at three times the
  // speed, so together they last about as long as one.
  const float time_scale = static_cast<float>(std::max(stages, 1));
  slider_tween_ =
      ember::TweenFloat(ember::Lifetime(*this), start, end, durationMin + durationRatio * (end - start),
                        [self, whole, end, time_scale](float p) {
                          if (!self) return;
                          if (ember::ui::BarFill* shown = self->slider.Get())
                            shown->SetValue(p - std::floor(p));
                          const int now = static_cast<int>(std::floor(p));
                          // Nothing counts while a level-up holds the bar, nor a whole number
                          // already handled or beyond the end. A long frame that jumps from 0.9 to
                          // 2.1 plays one level-up, as the mark moves straight to 2.
                          if (self->vfx_waiting_ || now <= *whole || now > static_cast<int>(std::floor(end)))
                            return;
                          // A stage filled: the bar holds while the level-up plays.
                          *whole = now;
                          PlaySound(self->mySoundId, 1);
                          self->vfx_waiting_ = true;
                          // The pause comes before the call because the callback may run inside
                          // it; in the other order the bar would be resumed first and then stay
                          // paused.
                          self->slider_tween_.Pause();
                          self->PlayLevelUpVfxThen(
                              [self] {
                                if (!self) return;
                                self->vfx_waiting_ = false;
                                self->slider_tween_.Play();
                              },
                              time_scale);
                        });
  // At a whole-number end the fraction is 0 and the bar would look empty, so a finished wheel
  // writes 1 on completion.
  slider_tween_.SetEase(ember::Ease::InOutSine).OnComplete([self, is_max, end] {
    if (!self) return;
    if (ember::ui::BarFill* shown = self->slider.Get())
      shown->SetValue(is_max ? 1.0f : end - std::floor(end));
  });
}

float LuckyWheelStageController::GetTimeDelay(int exp, int lv) const {
  // Reads the stored stage and the bar's present value, so the result changes once
  // OnChangeExpStage has stored a new stage. With stage 2 at 0.5, a bar at 0.25 and level 4, the
  // defaults give 2.25 * 0.2 + 0.5 + 0.7 = 1.65 seconds.
  const float f = Fraction(lv_stage_, exp_stage_);
  return (f + static_cast<float>(lv - lv_stage_) - SliderValue()) * durationRatio + durationMin +
         durationVfxLvUp;
}

// ---- Stage rewards and the guide

void LWRewardPreview::UpdateContent(const WheelOfFortuneRewardDataConfig& row, int data_count) {
  if (UIGameResource* cell = uiGameResource.Get(); cell && row.reward)
    cell->Setup(ShownResourceOf(*row.reward));
  if (ember::ui::Label* text = textValue.Get()) text->SetText(GroupThousands(row.value));
  if (ember::ui::BarFill* bar = slider.Get()) {
    // The row whose stage equals the row count hides its bar: of 10 rows, stage 10 has none. Only
    // a stage below 1 gets a full bar.
    bar->GetNode().SetActive(row.stage < data_count);
    bar->SetValue(row.stage < 1 ? 1.0f : 0.0f);
  }
}

void UIStageRewardPreview::Awake() {
  CachedBehaviour::Awake();
  WireDeactivate(btnClose, *this);
  WireDeactivate(btnSubClose, *this);
  // The list is filled once, on waking; a later change of rows needs another call to Fill.
  if (const WheelOfFortuneGlobalDataConfig* table = Table()) Fill(table->rewardDataConfigs);
}

void UIStageRewardPreview::Fill(const std::vector<WheelOfFortuneRewardDataConfig>& rows) {
  // Only cells made by this list are destroyed, so other children of the content stay. This
  // happens before the prefab check, so a missing prefab leaves the list empty.
  for (const auto& cell : cells_)
    if (ember::Node* made = cell.Get()) made->Destroy();
  cells_.clear();
  if (!cellPrefab || !content) return;
  for (const WheelOfFortuneRewardDataConfig& row : rows) {
    ember::Node& node = ember::Clone(cellPrefab->GetNode(), *content);
    node.SetActive(true);
    cells_.emplace_back(node);
    if (LWRewardPreview* cell = node.GetComponent<LWRewardPreview>())
      cell->UpdateContent(row, static_cast<int>(rows.size()));
  }
}

void UIStageSpinGuide::Awake() {
  CachedBehaviour::Awake();
  WireDeactivate(btnClose, *this);
  WireDeactivate(btnSubClose, *this);
}

}  // namespace emberwall
