// The run's active cards on the pause screen: one cell per card held, with how many times it was taken, and a
// tooltip with the card's description when a cell is tapped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/canvas_tooltip.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class Rect;
}  // namespace ember::ui

namespace emberwall {

class GameObjectPoolController;

// One held card as the list shows it.
class CardBuffItemData {
 public:
  CardBuffItemData(std::string cardId, std::string des, HeroTier tier, float value, int amount)
      : cardId_(std::move(cardId)), des_(std::move(des)), tier_(tier), value_(value), amount_(amount) {}

  const std::string& CardId() const { return cardId_; }
  const std::string& Des() const { return des_; }
  HeroTier Tier() const { return tier_; }
  float Value() const { return value_; }
  int Amount() const { return amount_; }
  // The card's description from the card texts; empty when it has none.
  std::string GetDescription() const;

 private:
  std::string cardId_;
  std::string des_;
  HeroTier tier_;
  float value_;
  int amount_;
};

class CardBuffCell final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> icon, bgCard;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::ui::Button> btnUICardFoce;
  ember::Ref<ember::ui::Rect> tfShowInfo;
  ember::Ref<ember::Node> goSelect;  // optional

  void Setup(const CardBuffItemData* itemData);
  void HideSelect();
  void OnShowUICardFoce();
  std::string Id() const { return dataConfig ? dataConfig->CardId() : std::string(); }
  const std::optional<CardBuffItemData>& Item() const { return dataConfig; }

 protected:
  void Start() override;

 private:
  std::optional<CardBuffItemData> dataConfig;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CardBuffCell, CachedBehaviour)
};

class UICardBuffList final : public CachedBehaviour {
 public:
  ember::Ref<GameObjectPoolController> gameObjectPoolController;
  ember::Ref<CardBuffCell> cellPrefab;

  void Setup();
  const std::vector<ember::Ref<CardBuffCell>>& Cells() const { return cardBuffs; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::vector<ember::Ref<CardBuffCell>> cardBuffs;
  // The cells are laid out once the whole screen is on: while it is being switched on, a cell just switched
  // on is not yet on in the hierarchy, and the pool would hand the same cell out for the next card.
  bool setupPending_ = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UICardBuffList, CachedBehaviour)
};

// The description of a held card beside its cell.
class CanvasCardForce final : public CanvasTooltip {
 public:
  ember::Ref<ember::ui::Label> txtDescription;
  ember::Ref<ember::ui::Rect> rectTfContent;  // optional
  ember::Vec2 _offset{0, 0};

  void ShowInfo(const std::string& info, const ember::ui::Rect& sourceRect, std::function<void()> onHide);
  void SetPosition(const ember::ui::Rect& sourceRect);

 protected:
  void OnDisable() override;

 private:
  std::function<void()> _onHide;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasCardForce, CanvasTooltip, _offset)
};

}  // namespace emberwall
