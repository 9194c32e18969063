// The run's one entry point for effects that belong to no hero or enemy template: hit sparks, impacts and
// the like, spawned from per-template pools. It follows the player's effect setting, read when the service
// starts and followed on every change, so a setting changed in the lobby or in an earlier run holds at once.
#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/event_dispatcher.h"
#include "foundation/singleton.h"

namespace emberwall {

class GameObjectPoolController;

class FxManager final : public Singleton<FxManager> {
 public:
  ember::Ref<ember::Node> tfFxUIContainer;            // parent of effects on the screen canvas
  ember::Ref<ember::Node> tfPoolContainer;            // holds one simple pool per bare template
  ember::Ref<GameObjectPoolController> poolFxImpact;  // the default impact
  ember::Vec2 offsetImpact;                           // added to an impact's point
  ember::Vec2 offsetFloatText;                        // added to a card trail's arrival for its text

  bool IsHideEffect() const { return is_hide_effect_; }

  // Skipped while effects are hidden.
  void PlayFx(ember::Vec2 position, ember::Node& prefab, bool is_ui);
  // The template's simple pool, or the default impact pool without one.
  void PlayFxImpact(ember::Vec2 position, ember::Node* prefab = nullptr);
  // The object from the template's simple pool, not yet placed or switched on. The UI flag of the first
  // request for a template decides for later ones.
  ember::Node* GetFx(ember::Node& prefab, bool is_ui);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::map<ember::ObjectId, ember::Ref<GameObjectPoolController>> fx_pools_;
  bool is_hide_effect_ = false;
  EventDispatcher::Handle listener_;

  DESCRIBE(FxManager, ember::Component)
};

}  // namespace emberwall
