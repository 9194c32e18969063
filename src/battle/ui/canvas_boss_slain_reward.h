// The reward choice after a boss falls: a hero still missing from one of the player's mythic recipes (shown
// with the recipes it belongs to), a hero that will soon merge on the board, and a gamble on a hero of a high
// tier. When the board can take no more heroes the same three slots offer run resources. The run is paused
// while the player chooses; when the time runs out one of the three is taken at random.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

struct BossSlainRewardDataConfig;
struct BossSlainResourceRewardDataConfig;
class GameObjectPoolController;
class LocalizeStringEvent;
class UtilityFeedback;

// One hero of a recipe row, ticked while a hero of it stands on the board.
class UIHeroIngredientBossReward final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::Node> imgTick;

  void Setup(const std::string& id);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroIngredientBossReward, CachedBehaviour)
};

// One recipe: piece + piece + ... = mythic.
class UIHeroRecipeBossReward final : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> imgIconPlusPrefab, imgIconEqualPrefab;
  ember::Ref<ember::Node> rectTfIconPlusContainer;
  ember::Ref<GameObjectPoolController> uiHeroIngredientPool;
  ember::Ref<UIHeroIngredientBossReward> uiHeroIngredientPrefab;

  void Setup(const std::vector<std::string>& ids);
  void Clear();
  const std::vector<ember::Ref<UIHeroIngredientBossReward>>& Ingredients() const {
    return uiHeroIngredientPrefabs;
  }

 private:
  std::vector<ember::Ref<ember::Node>> imgPlusIcons;
  std::vector<ember::Ref<UIHeroIngredientBossReward>> uiHeroIngredientPrefabs;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroRecipeBossReward, CachedBehaviour)
};

// One of the three offers: a hero, a resource, or a gamble on either.
class UIHeroBossReward : public CachedBehaviour {
 public:
  static constexpr const char* STR_ANIM_FAIL = "fail";
  static constexpr const char* STR_ANIM_REWARD = "reward";

  std::vector<std::string> imgGamble;  // by HeroTier
  ember::Ref<ember::ui::Image> imgIcon, imgRarity, imgTitle;
  ember::Ref<ember::Node> imgFrame;
  ember::Ref<LocalizeStringEvent> txtNameLSE;  // optional
  ember::Ref<ember::ui::Label> txtName, txtNumber, txtPercentage;
  ember::Ref<UtilityFeedback> fbGamble;
  std::string imgFail;
  ember::Ref<ember::ui::SkeletonGraphic> skeletonReward, skeletonFail;  // optional

  bool isResource = false;
  std::string targetId;
  InGameResource targetResource;
  std::function<void()> OnAnimationComplete;
  bool isGambleWon = false;

  void Setup(const std::string& id, bool hasTitle);
  void SetupGamble(HeroTier tier, float percent);
  void SetupResource(const InGameResource& resource);
  void SetupGambleResource(const InGameResource& resource, float percent);
  void UpdateTextLSE(const std::string& text);
  void ChangeIconToHero();
  void PlayFailAnimation();
  void PlayRewardAnimation();
  void PlayGambleAnimation();
  void AnimationEnd();
  virtual void Activate();
  void PlayAnimation(ember::ui::SkeletonGraphic* skeleton, const std::string& name);

 protected:
  void Awake() override;

 private:
  void SetIcon(const std::string& sprite);
  void SetTierFrame(HeroTier tier);
  void ShowTitle(HeroTier tier);
  void ShowNameOrNumber(bool name);
  void SetPercentage(float percent);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroBossReward, CachedBehaviour, imgGamble, imgFail)
};

class CanvasBossSlainReward final : public UICanvas {
 public:
  static constexpr const char* STR_ISSUE = "CanvasBossSlainReward.SetupSlotMythicRecipePriority";

  ember::Ref<UIHeroBossReward> slotMythicRecipePriority, slotMergePriority, slotGamble;
  ember::Ref<ember::ui::Button> btnMythicRecipePriority, btnMergePriority, btnGamble, btnSelect;
  ember::Ref<ember::Node> tfRecipeBox;
  ember::Ref<ember::Node> recipeContainer;  // optional
  ember::Ref<GameObjectPoolController> recipePool;
  ember::Ref<UIHeroRecipeBossReward> recipePrefab;
  ember::Ref<UtilityFeedback> feedbackOpen;  // optional
  ember::Ref<ember::ui::Label> txtTimer;     // optional

  // Opens the screen; null when it cannot be made.
  static CanvasBossSlainReward* OpenScreen();

  void OnInit() override;
  void CloseDirectly() override;
  void SetupBossReward(int bossCount);
  void StopTimer();
  void OnClickMythicRecipe();
  void OnClickMerge();
  void OnClickGamble();
  void OnClickSelect();

  std::vector<std::string> FilterOwnedMythicList();
  std::string GetHighestPercent(const std::vector<std::string>& ids) const;
  std::string GetRecipeByTier(const std::string& id, HeroTier tier) const;
  std::vector<std::string> GetMythicRecipeContainId(const std::string& id) const;
  const std::vector<std::string>& GetMythicRecipeById(const std::string& id);
  void ClearRecipe();
  void EnableSelectedFrame(int selection);

  int SelectedReward() const { return _selectedReward; }
  const std::string& SelectedId() const { return _selectedId; }
  bool IsHeroSlotFull() const { return _isHeroSlotFull; }
  bool IsTimerRunning() const { return _isTimerRunning; }
  float TimeLeft() const { return _timer; }
  const std::vector<ember::Ref<UIHeroRecipeBossReward>>& RecipeRows() const { return recipeList; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool SetupSlotMythicRecipePriority();
  // The panel keeps room for the recipe box only when the offer has recipes to show in it: without them (a
  // player with no mythic, a full board) it closes up over the select button.
  void FitPanelToRecipes();
  void SetupSlotMergePriority();
  void SetupSlotGamble();
  void ChooseHero(int selection, const std::string& id);
  void ShowRecipesOf(const std::string& id);
  void WriteTimer();
  void ResolveGamble();
  void FinishChoice();
  void RunOnSelected();

  const BossSlainRewardDataConfig* _config = nullptr;
  const BossSlainResourceRewardDataConfig* _configResource = nullptr;
  std::string _selectedId;
  std::vector<std::string> _availableUnitForMythic, _targetList, _ownedMythicList, _recipe;
  std::vector<ember::Ref<UIHeroRecipeBossReward>> recipeList;
  std::function<void()> onSelected;
  float _timer = 0;
  int _selectedReward = 0;
  bool _isHeroSlotFull = false;
  float _panelFullHeight = 0;  // as authored, with room for the recipe box under the offers
  bool _isTimerRunning = false;
  bool _mythicSlotReady = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasBossSlainReward, UICanvas)
};

}  // namespace emberwall
