// The warning that a boss is coming: it shows as a boss profile starts, plays its rig, and the rig's
// "appear" and "disappear" events play the feedbacks that bring it in and take it away. Without a rig the
// appear feedback alone runs it.
#pragma once

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

struct EnemySpawnProfileDataConfig;
class UtilityFeedback;

class UINotifyWarningBoss final : public CachedBehaviour {
 public:
  static constexpr const char* ANIM_WARNING = "boss_warning";

  ember::Ref<ember::ui::SkeletonGraphic> anim;
  ember::Ref<UtilityFeedback> feedbackAppear, feedbackDisAppear;

  void Setup(const EnemySpawnProfileDataConfig& enemy);
  bool IsActivate() const;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyWarningBoss, CachedBehaviour)
};

}  // namespace emberwall
