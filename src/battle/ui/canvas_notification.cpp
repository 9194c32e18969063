/*
 * Fills and plays the spin banner, then runs whatever was queued to follow it. Callers queue
 * actions first, card choices among them, and then ask for a banner; ShowNotification writes the
 * texts and starts either the rig's clip or the timed route in PlayWithoutRig. Both routes end in
 * CompleteNotification, which hides the banner and empties the queue, so an action queued after
 * that point waits for the next banner.
 */
#include "battle/ui/canvas_notification.h"

#include <fmt/format.h>

#include "battle/flow/run_screens.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/ui/canvas_in_game_card.h"
#include "engine/anim/clip_data.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/localization.h"
#include "foundation/random_draw.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {
namespace {

void PlayInstant(const ember::Ref<UtilityFeedback>& feedback) {
  if (UtilityFeedback* found = feedback.Get()) found->PlayFeedbacksInstant();
}

}  // namespace

void CanvasNotification::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasNotification::txtExpression>("txtExpression", true));
  info.fields.push_back(MakeField<&CanvasNotification::frame>("frame", true));
  info.fields.push_back(MakeField<&CanvasNotification::txtTitleLSE>("txtTitleLSE", true));
  info.fields.push_back(MakeField<&CanvasNotification::txtChanceLSE>("txtChanceLSE", true));
  info.fields.push_back(MakeField<&CanvasNotification::feedbackTextAppear>("feedbackTextAppear", true));
  info.fields.push_back(MakeField<&CanvasNotification::feedbackTextDisappear>("feedbackTextDisappear", true));
}

// Each localised text writes itself into the label beside it whenever it is worked out again.
void CanvasNotification::Awake() {
  UICanvas::Awake();
  for (LocalizeStringEvent* text : {txtTitleLSE.Get(), txtChanceLSE.Get()}) {
    if (text) text->ShowInOwnLabel(*this);
  }
}

// The callback owns the list but only points at the card rows, so the rows must still exist when
// the banner ends.
void CanvasNotification::SetUpCardSelection(std::vector<const InGameCardDataConfig*> cards) {
  AddOnNotificationCallback([cards = std::move(cards)] {
    if (CanvasInGameCard* screen = OpenRunScreen<CanvasInGameCard>()) screen->SetupCards(cards);
  });
}

void CanvasNotification::AddOnNotificationCallback(std::function<void()> action) {
  // Calling an empty std::function throws, so empty ones are dropped here. The rest run in the
  // order they were added.
  if (action) _onNotificationCallback.push_back(std::move(action));
}

void CanvasNotification::CompleteNotification() {
  HideBanner();
  // The queue is emptied before the first action runs: an action may queue another without
  // disturbing this loop, and IsShowingBanner no longer counts the actions being run.
  std::vector<std::function<void()>> actions = std::move(_onNotificationCallback);
  _onNotificationCallback.clear();
  for (auto& action : actions) action();
}

// The banner stands over the battlefield and the board: once it has played it must neither show nor catch
// a tap, although the screen stays open for the next one.
void CanvasNotification::HideBanner() {
  if (ember::Node* banner = goNotification.Get()) banner->SetActive(false);
}

bool CanvasNotification::IsShowingBanner() const {
  const ember::Node* banner = goNotification.Get();
  // A queued action counts even while the banner is hidden, so the answer is already true between
  // queuing and showing.
  return (banner && banner->ActiveInHierarchy()) || HasPendingCallback();
}

void CanvasNotification::ShowNotification(HeroTier tier, EInGameResourceType type) {
  // Hiding first makes a banner that is still up start again from hidden instead of changing its
  // texts in view.
  HideBanner();
  ember::ui::SkeletonGraphic* rig = frame.Get();
  if (rig && rig->HasRig()) rig->Instance().State().ClearTrack(0);
  if (ember::Node* texts = txtGroup.Get()) texts->SetActive(false);
  if (ember::Node* banner = goNotification.Get()) banner->SetActive(true);

  // The chance of the tier shown, already a percent.
  float chance = InGameSpinManager::Ins().GetTierProbability(tier);
  auto exclamation = static_cast<EExclamations>(RandomInt(0, 5));
  if (ember::ui::Label* text = txtExpression.Get())
    text->SetText(ExtensionLocalization::GetEnumString("Exclamations", exclamation, ""));
  if (LocalizeStringEvent* text = txtChanceLSE.Get()) {
    // Two decimals are kept, so a chance of 1.5 is passed as "1.50".
    text->SetArguments({fmt::format("{:.2f}", chance)});
    text->RefreshString();
  }
  if (LocalizeStringEvent* text = txtTitleLSE.Get()) {
    text->SetArguments({ExtensionLocalization::GetEnumString("HeroTier", tier, ""),
                        ExtensionLocalization::GetEnumString("GameResourceType", type, "")});
    text->RefreshString();
  }

  // The texts are already filled at this point, so both routes show the same words.
  if (!rig || !rig->HasRig()) {
    PlayWithoutRig();
    return;
  }
  // Any tier other than Legend takes the "epic" skin.
  rig->skin = tier == HeroTier::Legend ? "legend" : "epic";
  rig->Instance().SetSkin(rig->skin);
  // The pose is reset after the skin change and before the clip starts, so that the clip begins
  // from the chosen skin's setup pose.
  rig->Instance().SetToSetupPose();
  auto entry = rig->Play("reward", false, 0);
  entry->on_event.Add(*this, [this](ember::anim::TrackEntry&, const ember::anim::EventData& event) {
    OnFrameEvent(event.name);
  });
  entry->on_complete.Add(*this, [this](ember::anim::TrackEntry&) { CompleteNotification(); });
}

// The clip's own events time the texts; events with other names are ignored.
void CanvasNotification::OnFrameEvent(const std::string& name) {
  if (name == STR_ANIM_APPEAR) PlayInstant(feedbackTextAppear);
  if (name == STR_ANIM_DISAPPEAR) PlayInstant(feedbackTextDisappear);
}

// PlayWithoutRig waits for the same field, so changing it alters both times.
void CanvasNotification::DelayClose() { Close(delayAutoClose); }

// Without the banner's rig the texts stand for `delayAutoClose` seconds of game time, then leave.
ember::Task<void> CanvasNotification::PlayWithoutRig() {
  PlayInstant(feedbackTextAppear);
  co_await ember::Delay(delayAutoClose);
  PlayInstant(feedbackTextDisappear);
  CompleteNotification();
}

}  // namespace emberwall
