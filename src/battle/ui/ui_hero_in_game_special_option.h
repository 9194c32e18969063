// A mythic hero's own button on the cell options: it belongs to one hero id and sets off that hero's
// special ability.
#pragma once

#include <string>

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
}  // namespace ember::ui

namespace emberwall {

class MythicHeroBase;

class UIHeroInGameSpecialOption final : public CachedBehaviour {
 public:
  std::string heroId;
  ember::Ref<ember::ui::Button> btnSpecial;

  void Setup(MythicHeroBase* hero);
  void OnClickSpecial();

 protected:
  void Start() override;

 private:
  ember::Ref<MythicHeroBase> hero_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroInGameSpecialOption, CachedBehaviour, heroId)
};

}  // namespace emberwall
