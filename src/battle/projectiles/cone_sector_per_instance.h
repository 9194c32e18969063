// Lets many sprites share one cone-sector look while each shows its own fill, like a cooldown clock: every
// frame it writes its own fill settings into its sprite's per-instance properties, so no material is copied.
// Nothing in the run places it yet; a template or a scene may.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/data/enum.h"
#include "presentation/cached_behaviour.h"

namespace ember::scene {
class MaterialPropertyBlock;
class SpriteRenderer;
}  // namespace ember::scene

namespace emberwall {

EMBER_ENUM(ConeSectorFillOrigin, Top = 0, Bottom = 1, Left = 2, Right = 3)

class ConeSectorPerInstance : public CachedBehaviour {
 public:
  using FillOrigin = ConeSectorFillOrigin;

  std::string sharedConeMaterial;  // optional: the look every sprite of this kind wears
  FillOrigin fillOrigin = FillOrigin::Top;
  float fillAmount = 90;  // degrees of the sector shown
  bool clockwise = false;
  float feather = 0;
  ember::Color tint = ember::Color::White();

  // Finds the renderer and the property ids, and puts the shared look on the renderer.
  void Cache();
  // Writes the fill settings into the renderer's properties; `force` changes nothing.
  void Apply(bool force);

  ConeSectorPerInstance();
  ~ConeSectorPerInstance() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  ember::Ref<ember::scene::SpriteRenderer> _sr;
  std::unique_ptr<ember::scene::MaterialPropertyBlock> _mpb;  // reused for every write
  int _idFillOrigin = 0, _idFillAmount = 0, _idClockwise = 0, _idFeather = 0, _idColor = 0;

  DESCRIBE(ConeSectorPerInstance, CachedBehaviour, sharedConeMaterial, fillOrigin, fillAmount, clockwise,
           feather, tint)
};

}  // namespace emberwall
