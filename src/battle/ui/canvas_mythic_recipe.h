// The mythic recipe screen of a run: the owned mythic heroes ordered by how complete their recipe stands on
// the board, the selected one's recipe in detail (its slots with plus signs between them, the completion as
// a percent and a count) and its summon, which takes the board heroes of the recipe. The run goes on under
// it, so the board may change while it shows.
#pragma once

#include <string>
#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace ember::ui

namespace emberwall {

class GameObjectPoolController;
class LocalizeStringEvent;
class UIHeroMaterial;
class UIHeroMythicRecipe;
class UIStars;
struct HeroBasicStatDataConfig;

class CanvasMythicRecipe final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose, btnCloseCorner, btnSummon;
  ember::Ref<ember::ui::Image> imgBtnSummon;
  ember::Ref<ember::ui::Label> txtHeroName, txtTier, txtOrigin, txtElement, txtProgress2;
  ember::Ref<ember::ui::Image> imgMythic, imgTierFrame, imgElementIcon, imgBackSlider, imgFill;
  ember::Ref<UIStars> uiStars;
  ember::Ref<LocalizeStringEvent> txtProgressLse;  // {0}: the completion in whole percent
  ember::Ref<ember::ui::Slider> slider;
  // Entry 0 is the summonable look of the button, but the not-summonable look of the bar.
  std::vector<std::string> liBtnSprite, liBgSlider, liFillSlider;
  ember::Ref<ember::Node> goMythicUnitResult;
  ember::Ref<ember::Node> rectTfRecipeContainer;
  ember::Ref<GameObjectPoolController> uiHeroMaterialPool;
  ember::Ref<UIHeroMaterial> uiHeroMaterialPrefab;
  ember::Ref<ember::ui::Image> imgIconPlusPrefab;
  ember::Ref<ember::Node> rectTfIconPlusContainer;
  ember::Ref<ember::Node> tfMythicHeroOwnedContainer;
  ember::Ref<UIHeroMythicRecipe> uiHeroMythicRecipePrefab;
  ember::Ref<ember::Node> goBlockSummon, goBlockMythicOwned;
  ember::Ref<ember::Node> rectTfRecipeContainerTut, rectTfButtonSummonTut;

  void OnInit() override;
  void Awake() override;
  void BackKey() override { CloseDirectly(); }
  void ClearMythicRecipe();
  void SortCompletion();
  void OpenFirstRecipes();
  // Shows the hero's recipe; `completion` is 0..1.
  void CheckHeroRecipe(const std::string& heroId, float completion);
  void OnClickSummon();
  void EnableInteractButtonSummon(bool enable);
  void EnableInteractMythicOwned(bool enable);
  void EnableInteractButtonClose(bool enable);

  ember::Node* RectTfRecipeContainerTut() const { return rectTfRecipeContainerTut.Get(); }
  ember::Node* RectTfButtonSummonTut() const { return rectTfButtonSummonTut.Get(); }
  const std::string& SelectedId() const { return id; }
  bool IsSummonable() const { return isSummonable; }
  const std::vector<ember::Ref<UIHeroMythicRecipe>>& MythicHeroList() const { return mythicHeroList; }
  const std::vector<ember::Ref<UIHeroMaterial>>& Materials() const { return uiHeroMaterials; }

 private:
  void BuildList();
  void SetupTutorial();
  void PlacePlusIcons();
  void ShowDetails(const HeroBasicStatDataConfig* row);
  void ShowCompletion(float completion, int filled, int slots);

  std::string id;
  const HeroBasicStatDataConfig* _basicStatDataConfig = nullptr;
  std::vector<ember::Ref<UIHeroMythicRecipe>> mythicHeroList;
  std::vector<ember::Ref<UIHeroMaterial>> uiHeroMaterials;
  std::vector<ember::Ref<ember::ui::Image>> imgPlusIcons;
  bool isSummonable = false;
  bool _listBuilt = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasMythicRecipe, UICanvas, liBtnSprite, liBgSlider, liFillSlider)
};

}  // namespace emberwall
