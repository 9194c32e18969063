// Objects that exist only while content is built and tried out: DestroyIfProduct removes its object as soon
// as it is made, DisableIfProduct switches it off on its first frame. Both act in every build of the game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace emberwall {

class DestroyIfProduct final : public ember::Component {
 protected:
  void Awake() override { GetNode().Destroy(); }

  DESCRIBE(DestroyIfProduct, ember::Component)
};

class DisableIfProduct final : public ember::Component {
 protected:
  void Start() override { GetNode().SetActive(false); }

  DESCRIBE(DisableIfProduct, ember::Component)
};

}  // namespace emberwall
