// A flourish that switches its object off once an animator state has played through: on enable when told,
// or when PlayAnimThenDisable is called (an animation event or a button may call it).
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"

namespace emberwall {

class DisableAfterAnim final : public ember::Component {
 public:
  std::string animName;
  bool useAuto = false;

  // Nothing for an empty name or without an animator on the object or below (switched off ones too).
  void PlayAnimThenDisable(const std::string& name);

 protected:
  void OnEnable() override;

 private:
  ember::Task<void> DisableAfter(double seconds, std::uint64_t play);
  std::uint64_t play_ = 0;

  DESCRIBE(DisableAfterAnim, ember::Component, animName, useAuto)
};

}  // namespace emberwall
