// One owned mythic hero in the recipe screen's list: its portrait, how complete its recipe stands on the
// board (following every summon and sale), a mark once it can be made, and the frame of the selected one.
#pragma once

#include <string>

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class HeroManager;

class UIHeroMythicRecipe final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::Node> imgExclamation;  // the ready mark
  ember::Ref<ember::ui::Label> txtPercentage;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::Node> imgSelect;

  void Setup(const std::string& id);
  void Refresh();
  // Shows this hero's recipe in the screen.
  void OnClickSelect();
  void SetActiveSelect(bool active);

  const std::string& Id() const { return _id; }
  float GetPercent() const { return _percent; }

 protected:
  void Start() override;

 private:
  std::string _id;
  float _percent = 0;
  bool _subscribed = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroMythicRecipe, CachedBehaviour)
};

// "50%" for a whole percent, else up to two decimals: "45.67%".
std::string FormatRecipePercent(float fraction);

// The share of a mythic's recipe slots that the board fills now (0..1): the completion the recipe screens
// print and fill their bars with, so that the percent agrees with the slots ticked beside it.
float RecipeSlotCompletion(HeroManager& heroes, const std::string& mythicId);

}  // namespace emberwall
