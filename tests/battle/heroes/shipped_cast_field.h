// The cast as it ships, for the tests of the game's own heroes: the field on the shipped tables, the shipped
// templates and figures as baked, plain enemies to hit, and the heroes' unlocked abilities made from the same
// templates. Skip a test without baked assets (HasBakedAssets).
#pragma once

#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/data/templates.h"
#include "engine/scene/art_library.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall::testing {

class ShippedCastField : public TestEnemyRows, public HeroField {
 public:
  ShippedCastField()
      : HeroField((BakedAssets() / "tables").string()), templates((BakedAssets() / "templates").string()) {
    ember::scene::ArtLibrary::Current().SetFolder(BakedAssets());
    AddTestEnemy(templates);
    PoolManager::SetTemplates(&templates);
    HeroAbilityUnlockChecker::UseTemplates(&templates);
  }
  ~ShippedCastField() {
    HeroAbilityUnlockChecker::UseTemplates(nullptr);
    PoolManager::SetTemplates(nullptr);
  }

  ember::Templates templates;
};

}  // namespace emberwall::testing
