/*
 * Ties a button to one mythic hero and sets off that hero's special ability on a tap; Setup names
 * the hero, and a later Setup replaces it.
 */
#include "battle/ui/ui_hero_in_game_special_option.h"

#include "battle/heroes/hero_base.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"

namespace emberwall {

void UIHeroInGameSpecialOption::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIHeroInGameSpecialOption::btnSpecial>("btnSpecial"));
}

void UIHeroInGameSpecialOption::Start() {
  CachedBehaviour::Start();
  btnSpecial->onClick.Add(*this, &UIHeroInGameSpecialOption::OnClickSpecial);
}

void UIHeroInGameSpecialOption::Setup(MythicHeroBase* hero) { hero_ = hero; }

void UIHeroInGameSpecialOption::OnClickSpecial() {
  // The hero is looked up at each tap; with none set, the tap does nothing.
  if (MythicHeroBase* hero = hero_.Get()) hero->ActiveSpecialAbility();
}

}  // namespace emberwall
