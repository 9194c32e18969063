// A side notice for one owned mythic hero: when its recipe stands complete on the board it glows and its
// button summons it; while it is still in progress it shows how far, and its button folds out the recipe,
// which folds back by itself after 5 s or at the next press anywhere.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class GameObjectPoolController;
class UIHeroMaterialGamePlay;
class UILightSweep;

class UINotifyMythicHeroCanMerge final : public CachedBehaviour {
 public:
  static constexpr const char* ANIM_OPEN = "open";
  static constexpr float kAutoCloseSeconds = 5;
  static constexpr float kMergeableAt = 0.9999f;

  ember::Ref<ember::ui::Image> imgHeroAvatar;
  ember::Ref<ember::ui::Image> imgBackground;
  std::string normalState, highlightState;  // the background's sprites
  ember::Ref<ember::Node> goCanMerge, goBanner, goProgressContainer, goFavoriteMark;
  ember::Ref<ember::ui::Image> progressFillAmount;
  ember::Ref<ember::ui::Label> txtProgressPercent;
  ember::Ref<ember::ui::SkeletonGraphic> anim;
  ember::Ref<ember::ui::Button> btnSummon;
  ember::Ref<UILightSweep> uiLightSweep;
  ember::Ref<ember::Node> goRecipeContainer;
  ember::Ref<ember::Node> rectTfRecipeContainer;  // the row of material cells
  ember::Ref<GameObjectPoolController> uiHeroMaterialPool;
  ember::Ref<UIHeroMaterialGamePlay> uiHeroMaterialPrefab;
  ember::Ref<ember::Node> rectTfContainer;  // the panel whose width folds
  float recipeOpenWidth = 300;
  float recipeCloseWidth = 0;
  float recipeTweenDuration = 0.25f;
  std::string recipeEase = "out-cubic";

  void Setup(const std::string& heroId, const std::string& avatar, float progress01, bool isFavorite);
  void OnClickSummon();
  void ToggleOpenRecipeContainer(bool open);
  // true: shows the merge look again; false: stops the light.
  void EnableContent(bool enable);

  const std::string& HeroId() const { return _heroId; }
  bool IsMergeable() const { return _canMergeCurrent; }
  bool IsRecipeOpen() const { return _isRecipeOpen; }
  const std::vector<ember::Ref<UIHeroMaterialGamePlay>>& Materials() const { return uiHeroMaterials; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool ReadMergeable() const;
  void SetProgressFillAmount();
  void RefreshMergeLook();
  void SetupRecipe();
  void ReleaseMaterials();
  void TweenWidth(float width);
  ember::Task<void> AutoCloseAsync(ember::CancellationToken token);
  void CancelAutoClose();

  std::string _heroId;
  float _progress01 = 0;
  bool _canMergeCurrent = false;
  bool _isRecipeOpen = false;
  bool _animEventRegistered = false;
  std::vector<ember::Ref<UIHeroMaterialGamePlay>> uiHeroMaterials;
  ember::Tween widthTween_;
  ember::CancellationSource cts;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyMythicHeroCanMerge, CachedBehaviour, normalState, highlightState, recipeOpenWidth,
           recipeCloseWidth, recipeTweenDuration, recipeEase)
};

}  // namespace emberwall
