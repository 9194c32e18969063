/*
 * Checks that a sprite starting with another material is switched to the shared cone-sector
 * material, while its fill, origin and direction sit in a property block of its own. A local
 * factory builds two such sprites with different fills, one engine frame lets the component act,
 * and the blocks are then read back by property id. A second frame shows that a later change of
 * one fill is picked up too.
 */
#include "battle/projectiles/cone_sector_per_instance.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/scene/material_properties.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {
namespace {

using ember::scene::MaterialPropertyBlock;
using ember::scene::SpriteRenderer;

TEST(ConeSectorPerInstanceTest, SpritesOfOneLookEachShowTheirOwnFillAndTakeTheSharedLook) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Battle");
  auto make = [&](float amount) -> SpriteRenderer& {
    ember::Node& node = scene.AddChild("Cooldown");
    auto& sprite = node.AddComponent<SpriteRenderer>();
    // Starts on a different material, so the later check can only pass if the component replaced
    // it.
    sprite.material = "plain_glow";
    auto& fill = node.AddComponent<ConeSectorPerInstance>();
    fill.sharedConeMaterial = SpriteRenderer::kConeSectorMaterial;
    fill.fillAmount = amount;
    fill.clockwise = true;
    fill.fillOrigin = ConeSectorFillOrigin::Left;
    fill.Cache();  // as a template's values would be in place when it wakes
    return sprite;
  };
  SpriteRenderer& quarter = make(90);
  SpriteRenderer& half = make(180);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(quarter.material, SpriteRenderer::kConeSectorMaterial) << "switched to the shared look";
  MaterialPropertyBlock a, b;
  quarter.GetPropertyBlock(a);
  half.GetPropertyBlock(b);
  const int amount = MaterialPropertyBlock::PropertyToId("_FillAmount");
  EXPECT_FLOAT_EQ(a.GetFloat(amount), 90);
  EXPECT_FLOAT_EQ(b.GetFloat(amount), 180);
  // The enum value Left arrives in the block as the float 2, and a true clockwise flag as 1.
  EXPECT_FLOAT_EQ(a.GetFloat(MaterialPropertyBlock::PropertyToId("_FillOrigin")), 2);
  EXPECT_FLOAT_EQ(a.GetFloat(MaterialPropertyBlock::PropertyToId("_Clockwise")), 1);
  // Clear is the fallback passed for a missing property, so reading White shows that a colour was
  // written.
  EXPECT_EQ(a.GetColor(MaterialPropertyBlock::PropertyToId("_Color"), ember::Color::Clear()),
            ember::Color::White());

  half.GetNode().GetComponent<ConeSectorPerInstance>()->fillAmount = 45;
  engine.Frame(1.0 / 60);
  half.GetPropertyBlock(b);
  EXPECT_FLOAT_EQ(b.GetFloat(amount), 45) << "the fill follows every frame";
}

}  // namespace
}  // namespace emberwall
