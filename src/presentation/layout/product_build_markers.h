// Objects that exist only while content is built and tried out: DestroyIfProduct removes its object as soon
// as it is made, DisableIfProduct switches it off on its first frame. Both act in every build of the game.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/scene/sprite_renderer.h"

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

// Markers of the scene builder: the sprite whose size a designer fits, the five points of a star outline.
// Neither does anything while the game runs.
class SpriteRendererSizeController final : public ember::Component {
 public:
  ember::Ref<ember::scene::SpriteRenderer> spriteRenderer;

  DESCRIBE(SpriteRendererSizeController, ember::Component, spriteRenderer)
};

class StarShapeController final : public ember::Component {
 public:
  std::vector<ember::Ref<ember::Node>> points;  // five, in drawing order

  DESCRIBE(StarShapeController, ember::Component, points)
};

}  // namespace emberwall
