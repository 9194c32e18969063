// One ability cell of the in-run hero details: the ability's icon, a lock while the hero's saved level is
// below the level that unlocks it, and a selection frame. Tapping it raises the shared selection event, on
// which the details show the ability's text.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
class Image;
}  // namespace ember::ui

namespace emberwall {

class HeroAbilityDescriptionBehaviour;

class UIHeroAbilityInGame final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::Node> goLock;      // optional
  ember::Ref<ember::Node> goSelected;  // optional

  // Raised with the tapped cell.
  static ember::Event<UIHeroAbilityInGame*>& OnSelection();

  // The icon of the ability; locked while `heroLevel` is below the ability's unlock level.
  void Setup(const std::string& heroId, std::shared_ptr<const HeroAbilityDescriptionBehaviour> behaviour,
             int heroLevel, int unlockLevel);
  void OnSelectionAction(UIHeroAbilityInGame* cell);
  void SetSelected(bool selected);

  const std::string& HeroId() const { return heroId_; }
  const HeroAbilityDescriptionBehaviour* Behaviour() const { return behaviour_.get(); }
  bool IsLocked() const { return locked_; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Start() override;

 private:
  void OnClick();

  std::string heroId_;
  std::shared_ptr<const HeroAbilityDescriptionBehaviour> behaviour_;
  bool locked_ = false;

  DESCRIBE(UIHeroAbilityInGame, CachedBehaviour)
};

}  // namespace emberwall
