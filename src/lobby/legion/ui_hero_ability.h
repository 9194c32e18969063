// A hero's abilities on its level tab: one icon cell each, with the ability's skill level and a lock until
// the star that unlocks it. A tap opens the ability's card beside the cell: its name, kind and description,
// and one row for each star that improves it, locked until the hero reaches that star.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "presentation/screens/canvas_tooltip.h"
#include "presentation/widgets/ui_stars.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class HeroAbilityDescriptionBehaviour;
class UIHeroAbilityGroup;
struct HeroStarInfoData;

// Whether an owned hero's ability is still locked by its star, and its skill level (1 + the star upgrades of
// it reached). A hero not owned has every ability locked.
struct AbilityCellState {
  bool locked = true;
  int skillLevel = 1;
};
AbilityCellState LobbyAbilityState(const std::string& hero_id,
                                   const HeroAbilityDescriptionBehaviour& behaviour);
// The hero's star upgrades of one ability, lowest star first.
std::vector<const HeroStarInfoData*> AbilityStarRows(const std::string& hero_id,
                                                     const std::string& key_ability);
// A description with each bare "<color=>" given the highlight colour.
std::string HighlightColorTags(std::string text);

class UIHeroAbility : public ember::Component {
 public:
  ember::Ref<ember::ui::Button> btn;
  ember::Ref<ember::ui::Rect> pointShowPopUp;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtLevelSkill;
  ember::Ref<ember::ui::Image> imgOutLine;
  ember::Ref<ember::Node> goLock;
  ember::Color nomalColor{0, 0, 0, 1};
  ember::Color sellectColor{1, 0.82f, 0.29f, 1};

  void Setup(const std::string& hero_id, std::shared_ptr<const HeroAbilityDescriptionBehaviour> behaviour,
             UIHeroAbilityGroup* group);
  void Refresh();
  void OnClickShowAbilityInfo();
  void ResetAllOutlines();
  void ResetColor();
  bool IsLocked() const { return locked_; }
  const HeroAbilityDescriptionBehaviour* Behaviour() const { return behaviour_.get(); }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroAbility, ember::Component, btn, imgIcon, nomalColor, sellectColor)

 protected:
  void Start() override;

 private:
  std::string hero_id_;
  std::shared_ptr<const HeroAbilityDescriptionBehaviour> behaviour_;
  ember::Ref<UIHeroAbilityGroup> group_;
  bool locked_ = true;
};

class UIHeroAbilityGroup : public ember::Component {
 public:
  // Raised when the ability card closes; every group paints its outlines black.
  static ember::Event<>& OnAbilityInfoClosed();
  static void NotifyAbilityInfoClosed() { OnAbilityInfoClosed().Invoke(); }

  ember::Ref<UIHeroAbility> uiHeroAbilityPrefab;
  ember::Ref<ember::Node> tfAbilityContainer;

  void Setup(const std::string& hero_id);
  void Clear();
  void Refresh();
  int GetAbilityIndex(const UIHeroAbility* cell) const;
  void SelectAbility(UIHeroAbility* cell);
  void ResetAbilityOutlines(ember::Color colour);
  void DeActiveCurrentHeroAbility();
  const std::vector<ember::Ref<UIHeroAbility>>& HeroAbilities() const { return ui_hero_abilities_; }

  DESCRIBE(UIHeroAbilityGroup, ember::Component, uiHeroAbilityPrefab, tfAbilityContainer)

 protected:
  void Awake() override;

 private:
  std::vector<ember::Ref<UIHeroAbility>> ui_hero_abilities_;
  ember::Ref<UIHeroAbility> current_hero_ability_;
};

struct UIHeroAbilityInfoData {
  std::string keyDescription;
  std::string skillName;
  std::string icon;
  int maxStar = 0;
};

// The ability block at the top of the card.
class UIHeroAbilityInfo : public UIViewOf<UIHeroAbilityInfoData> {
 public:
  ember::Ref<ember::ui::Label> txtDescription;
  ember::Ref<ember::ui::Label> txtSkillName;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<UIStars> uiStars;

  void Refresh() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroAbilityInfo, UIView, txtDescription)
};

struct UIHeroStarInfoData {
  std::string heroId;
  std::string keyAbility;
  std::string keyDescription;
  int requestValue = 0;
  int currentRequest = 0;
  int maxStar = 0;
  std::string skillName;
  std::string icon;
};

// What the hero's next star upgrade brings, for the star tab: the line of the next star, else of the lowest
// star above `star` that has one, with the ability it improves (named in the hero's own or the line's hero's
// descriptions). Nothing past the last line, or when the line names no ability there.
std::optional<UIHeroStarInfoData> NextStarUpgrade(const std::string& hero_id, int star);

// One star upgrade of an ability: the star that brings it and what it does, locked below that star.
class UIHeroStarInfo : public UIViewOf<UIHeroStarInfoData> {
 public:
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::Node> goUnlock;
  ember::Ref<ember::ui::Label> txtDescription;
  ember::Ref<ember::ui::Label> txtSkillName;
  ember::Ref<ember::ui::Label> txtLevelSkill;
  ember::Ref<UIStars> uiStars;
  ember::Ref<ember::ui::Image> imgIcon;

  void Refresh() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroStarInfo, UIView, txtDescription)
};

class CanvasAbilityInfo : public CanvasTooltip {
 public:
  ember::Ref<ember::ui::Label> textName;
  ember::Ref<ember::ui::Label> textType;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Rect> container;
  ember::Ref<ember::ui::Rect> rectTfContainer;
  ember::Ref<ember::ui::Rect> tfArrow;
  ember::Ref<UIHeroAbilityInfo> uiHeroAbilityInfoPrefab;
  ember::Ref<UIHeroStarInfo> uiHeroStarInfoPrefab;

  void SetData(const std::string& hero_id, const std::string& key_description, ember::ui::Rect* source_rect);
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  DESCRIBE(CanvasAbilityInfo, CanvasTooltip, textName, textType, imgIcon, container, rectTfContainer, tfArrow,
           uiHeroAbilityInfoPrefab, uiHeroStarInfoPrefab)

 protected:
  void OnDestroy() override;

 private:
  void UpdateArrowPosition(ember::ui::Rect* source_rect);
  ember::Task<> DelayUpdateArrowPosition(ember::Ref<ember::ui::Rect> source_rect,
                                         ember::CancellationToken token);

  std::optional<ember::CancellationSource> arrow_cts_;
};

}  // namespace emberwall
