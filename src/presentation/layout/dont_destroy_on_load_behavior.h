// Keeps its object across scene loads by moving it into the persistent scene. The first one wins: a later
// copy (the start-up scene loaded again) destroys itself as it is made, until the first is gone.
#pragma once

#include "engine/core/component.h"

namespace emberwall {

class DontDestroyOnLoadBehavior final : public ember::Component {
 public:
  static DontDestroyOnLoadBehavior* Instance();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline ember::Ref<DontDestroyOnLoadBehavior> instance_;

  DESCRIBE(DontDestroyOnLoadBehavior, ember::Component)
};

}  // namespace emberwall
