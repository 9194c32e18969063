// The screen that presents the cards a campaign chapter unlocks, shown before the chapter's first play: one
// card per kind, with marks for each tier of it that became available.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

struct InGameCardDataConfig;

// One card kind that was unlocked: the row of its lowest tier and every tier met, in order.
struct CardUnlockType {
  const InGameCardDataConfig* config = nullptr;
  std::vector<HeroTier> tiers;
};

class UIInGameCardUnlock final : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> tfRoot;
  ember::Ref<ember::Node> goCommon, goRare, goEpic, goLegendary;
  ember::Ref<ember::ui::Image> imgIcon, imgTitle;
  ember::Ref<ember::ui::Label> txtName, txtDescription;
  float animShowDuration = 0.25f;
  std::string animShowEase = "out-back";

  void Setup(const CardUnlockType& cardUnlockType);
  void DisableAllTiers();
  void OnShow();
  const InGameCardDataConfig* DataConfig() const { return dataConfig; }

 protected:
  void OnDisable() override;

 private:
  const InGameCardDataConfig* dataConfig = nullptr;
  ember::Tween _showTween;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameCardUnlock, CachedBehaviour, animShowDuration, animShowEase)
};

class CanvasUnlockCard : public UICanvas {
 public:
  std::vector<ember::Ref<UIInGameCardUnlock>> cards;
  float timeDelayShowCard = 0.2f;           // seconds of real time between two cards appearing
  ember::Ref<ember::ui::Button> btnClosed;  // optional

  static CanvasUnlockCard* OpenScreen();

  void OnInit() override;
  // False, showing nothing, for no cards or no card kinds.
  bool SetupCards(const std::vector<const InGameCardDataConfig*>& dataConfigs);
  bool IsShowedAllCards() const { return _isShowedAllCards; }
  const std::vector<CardUnlockType>& UnlockTypes() const { return _cardUnlockTypes; }

 private:
  ember::Task<> ShowCardsAsync();

  bool _isShowedAllCards = false;
  int _shownCardCount = 0;
  std::vector<CardUnlockType> _cardUnlockTypes;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasUnlockCard, UICanvas, timeDelayShowCard)
};

}  // namespace emberwall
