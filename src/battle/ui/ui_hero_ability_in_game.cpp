/*
 * Fills one ability cell, decides whether it is locked, and passes a tap on to listeners outside
 * the cell. Setup must run first, since the tap handler hands out the cell itself and a listener
 * then reads its hero id and behaviour. A tap does not light the frame: that happens when
 * OnSelectionAction is called with the tapped cell, which also clears the frame of a cell that is
 * not the one passed.
 */
#include "battle/ui/ui_hero_ability_in_game.h"

#include "config/hero_ability_description_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace emberwall {

void UIHeroAbilityInGame::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIHeroAbilityInGame;
  info.fields.push_back(MakeField<&C::btnSelect>("btnSelect", true));
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon", true));
  info.fields.push_back(MakeField<&C::goLock>("goLock", true));
  info.fields.push_back(MakeField<&C::goSelected>("goSelected", true));
}

// One event serves all cells; the static local is made on the first call.
ember::Event<UIHeroAbilityInGame*>& UIHeroAbilityInGame::OnSelection() {
  static ember::Event<UIHeroAbilityInGame*> event;
  return event;
}

void UIHeroAbilityInGame::Start() {
  if (ember::ui::Button* button = btnSelect.Get()) button->onClick.Add(*this, &UIHeroAbilityInGame::OnClick);
}

void UIHeroAbilityInGame::Setup(const std::string& heroId,
                                std::shared_ptr<const HeroAbilityDescriptionBehaviour> behaviour,
                                int heroLevel, int unlockLevel) {
  heroId_ = heroId;
  behaviour_ = std::move(behaviour);
  // Reaching the unlock level is enough: level 5 against 5 is open, 4 against 5 is locked.
  locked_ = heroLevel < unlockLevel;
  // Without a behaviour or an icon name the image keeps its earlier sprite.
  if (ember::ui::Image* icon = imgIcon.Get(); icon && behaviour_ && !behaviour_->iconSkill.empty())
    icon->SetSprite(behaviour_->iconSkill);
  if (ember::Node* lock = goLock.Get()) lock->SetActive(locked_);
  SetSelected(false);
}

void UIHeroAbilityInGame::OnClick() { OnSelection().Invoke(this); }

void UIHeroAbilityInGame::OnSelectionAction(UIHeroAbilityInGame* cell) { SetSelected(cell == this); }

void UIHeroAbilityInGame::SetSelected(bool selected) {
  if (ember::Node* frame = goSelected.Get()) frame->SetActive(selected);
}

}  // namespace emberwall
