/*
 * Activates the boss warning and lets the events of its rig's animation time the two feedbacks,
 * falling back to the appear feedback when there is no rig.
 */
#include "battle/ui/ui_notify_warning_boss.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/clip_data.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/skeleton_graphic.h"
#include "presentation/feedback/utility_feedback.h"

namespace emberwall {
namespace {

void PlayNow(const ember::Ref<UtilityFeedback>& feedback) {
  if (UtilityFeedback* played = feedback.Get()) played->PlayFeedbacksInstant();
}

}  // namespace

void UINotifyWarningBoss::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UINotifyWarningBoss::anim>("anim", true));
  info.fields.push_back(MakeField<&UINotifyWarningBoss::feedbackAppear>("feedbackAppear", true));
  info.fields.push_back(MakeField<&UINotifyWarningBoss::feedbackDisAppear>("feedbackDisAppear", true));
}

bool UINotifyWarningBoss::IsActivate() const { return GetNode().ActiveInHierarchy(); }

// The profile passed in is not read: the warning looks the same for every boss.
void UINotifyWarningBoss::Setup(const EnemySpawnProfileDataConfig&) {
  GetNode().SetActive(true);
  ember::ui::SkeletonGraphic* rig = anim.Get();
  if (!rig || !rig->HasRig()) {
    // With no rig there are no events, so the disappear feedback is not played on this path.
    PlayNow(feedbackAppear);
    return;
  }
  auto entry = rig->Play(ANIM_WARNING, false, 0);
  ember::Ref<UINotifyWarningBoss> self(this);
  entry->on_event.Add(*this, [self](ember::anim::TrackEntry&, const ember::anim::EventData& event) {
    if (!self) return;
    // The names must match the rig's events exactly; others are ignored.
    if (event.name == "appear") PlayNow(self->feedbackAppear);
    if (event.name == "disappear") PlayNow(self->feedbackDisAppear);
  });
}

}  // namespace emberwall
