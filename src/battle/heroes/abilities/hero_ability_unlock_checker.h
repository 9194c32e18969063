// Applies what a hero has reached of its level and star grants when it is set up for a run: the hero's level
// list, then its star list, then the star list of its tier and element, each in list order. A missing row
// skips only its own step. Order matters: an upgrade placed before the grant of its ability finds nothing.
#pragma once

#include "engine/core/object.h"
#include "presentation/cached_behaviour.h"

namespace ember {
class Templates;
}

namespace emberwall {

class HeroBase;
class HeroLevelUnlockGlobalDataConfig;
struct HeroLevelUnlockDataConfig;
struct HeroStarUnlockByElementDataConfig;

class HeroAbilityUnlockChecker : public CachedBehaviour {
 public:
  // Where granted abilities are built from; set by the game's start-up (and tests).
  // Granted abilities are built from this folder + the ability id.
  static constexpr const char* kTemplateFolder = "Hero/Ability/";
  static void UseTemplates(ember::Templates* templates);
  static ember::Templates* AbilityTemplates();
  // The unlock table; the loaded one unless a test gives its own (null restores it).
  static void UseTable(const HeroLevelUnlockGlobalDataConfig* table);
  static const HeroLevelUnlockGlobalDataConfig* Table();

  virtual void Setup(HeroBase* hero);

  const HeroLevelUnlockDataConfig* heroLevelUnlockDataConfig = nullptr;
  const HeroLevelUnlockDataConfig* heroStarUnlockDataConfig = nullptr;
  const HeroStarUnlockByElementDataConfig* heroStarUnlockByElementDataConfig = nullptr;

 protected:
  ember::Ref<HeroBase> owner;

  DESCRIBE(HeroAbilityUnlockChecker, CachedBehaviour)
};

}  // namespace emberwall
