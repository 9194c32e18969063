/*
 * Pushes the sector's public settings to its sprite on enabling and again each frame, so a changed
 * field shows without a further call. The lookups made on waking are repeated only while no
 * renderer is held.
 */
#include "battle/projectiles/cone_sector_per_instance.h"

#include "engine/scene/material_properties.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

// Defined here because the header only forward-declares the property block, and destroying its
// unique_ptr needs the full type.
ConeSectorPerInstance::ConeSectorPerInstance() = default;
ConeSectorPerInstance::~ConeSectorPerInstance() = default;

void ConeSectorPerInstance::Awake() { Cache(); }

void ConeSectorPerInstance::OnEnable() { Apply(false); }

void ConeSectorPerInstance::Update() { Apply(false); }

void ConeSectorPerInstance::Cache() {
  using ember::scene::MaterialPropertyBlock;
  if (!_sr) _sr = GetComponent<ember::scene::SpriteRenderer>();
  if (!_mpb) _mpb = std::make_unique<MaterialPropertyBlock>();
  _idFillOrigin = MaterialPropertyBlock::PropertyToId("_FillOrigin");
  _idFillAmount = MaterialPropertyBlock::PropertyToId("_FillAmount");
  _idClockwise = MaterialPropertyBlock::PropertyToId("_Clockwise");
  _idFeather = MaterialPropertyBlock::PropertyToId("_Feather");
  _idColor = MaterialPropertyBlock::PropertyToId("_Color");
  ember::scene::SpriteRenderer* renderer = _sr.Get();
  if (renderer && !sharedConeMaterial.empty() && renderer->material != sharedConeMaterial)
    renderer->material = sharedConeMaterial;
}

void ConeSectorPerInstance::Apply(bool) {
  // Cache also creates the property block, so once a renderer is held the block exists too.
  if (!_sr) Cache();
  ember::scene::SpriteRenderer* renderer = _sr.Get();
  if (!renderer) return;
  // Reading the current block first keeps properties that others set on this renderer.
  renderer->GetPropertyBlock(*_mpb);
  _mpb->SetFloat(_idFillOrigin, static_cast<float>(fillOrigin));
  _mpb->SetFloat(_idFillAmount, fillAmount);
  _mpb->SetFloat(_idClockwise, clockwise ? 1.0f : 0.0f);
  _mpb->SetFloat(_idFeather, feather);
  _mpb->SetColor(_idColor, tint);
  renderer->SetPropertyBlock(*_mpb);
}

}  // namespace emberwall
