// CachedBehaviour is the base of screens, widgets, pooled effects, deliveries and ability components: short
// accessors for the owning node's place, turn and size and for the frame's times. UIComponent adds the
// texts that re-translate themselves while the widget is enabled.
//
// Positions are in the node's 2D space: world units in the battlefield, UI pixels on a canvas. Rotation is
// degrees counter-clockwise.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class UICustomText;

class CachedBehaviour : public ember::Component {
 public:
  ember::Node& Transform() const { return GetNode(); }
  ember::Vec2 WorldPosition() const { return GetNode().WorldPosition(); }
  void SetWorldPosition(ember::Vec2 position) { GetNode().SetWorldPosition(position); }
  ember::Vec2 LocalPosition() const { return GetNode().Position(); }
  void SetLocalPosition(ember::Vec2 position) { GetNode().SetPosition(position); }
  // World rotation in degrees.
  float Rotation() const;
  void SetRotation(float degrees);
  float EulerAngles() const { return Rotation(); }
  void SetEulerAngles(float degrees) { SetRotation(degrees); }
  // Local rotation made positive, in [0, 360).
  float EulerLocalRotation() const;
  ember::Vec2 LocalScale() const { return GetNode().Scale(); }
  void SetLocalScale(ember::Vec2 scale) { GetNode().SetScale(scale); }
  // Scaled seconds of this frame, and of one fixed step.
  float DeltaTime() const { return static_cast<float>(Time().delta); }
  static float FixedDeltaTime() { return static_cast<float>(ember::FrameTime::kFixedStep); }

  // Switches the owning node on or off; nothing once this component is being destroyed.
  virtual void EnableObject(bool enable);

  DESCRIBE(CachedBehaviour, ember::Component)
};

// Marks on scene nodes that exist only while content is authored; nothing in the game reads them.
class GameEditorExclusive : public Singleton<GameEditorExclusive> {
  DESCRIBE(GameEditorExclusive, ember::Component)
};
class GamePlayEditorExclusive : public Singleton<GamePlayEditorExclusive> {
  DESCRIBE(GamePlayEditorExclusive, ember::Component)
};

class ILocalizable {
 public:
  virtual ~ILocalizable() = default;
  virtual void OnLanguageChanged(ELanguage language) = 0;
};

// Listens for LocalizeManager::OnLanguageChanged exactly while enabled. A subclass that overrides either
// hook calls this class's.
class UIComponent : public CachedBehaviour, public ILocalizable {
 public:
  std::vector<ember::Ref<UICustomText>> uiTexts;

  // Every text in order; one that throws stops the rest.
  void OnLanguageChanged(ELanguage language) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  DESCRIBE(UIComponent, CachedBehaviour, uiTexts)
};

}  // namespace emberwall
