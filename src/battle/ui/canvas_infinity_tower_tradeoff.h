// The infinity tower's trade-off choice between two floors: three cards, each a benefit with its drawback,
// revealed one after another over a paused run, and a refresh button that draws a new offer while refreshes
// are left and more than three trade-offs remain. A card without a trade-off (fewer left than cards) is
// locked; once the growth trade-off is taken, one more offered card is locked after the reveal.
//
// Nothing takes a tap from the start of an offer until its reveal ends, nor from a choice until the next
// offer: one offer gives exactly one trade-off and one next floor, and a refresh is spent only on a shown
// offer.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

struct InfinityTowerTradeoffDataConfig;
class GameObjectPoolController;
class UtilityFeedback;

class UIInfinityTowerTradeoff final : public CachedBehaviour {
 public:
  static constexpr const char* STR_OPEN_ANIM = "open";
  static constexpr const char* STR_LOCK_START = "start";
  static constexpr const char* STR_LOCK_LOOP = "loop";

  ember::Ref<ember::ui::Image> eleIcon, icon, imgBg;
  ember::Ref<ember::ui::Label> tmpBuff, tmpDeBuff;
  ember::Ref<ember::ui::Button> btnChoose;
  ember::Ref<ember::Node> goLine, tfRoot, dimed;
  ember::Ref<ember::ui::SkeletonGraphic> sgSmoke, sgLock;  // optional
  ember::Ref<UtilityFeedback> feedbackHide, feedbackShowDebuff;
  float animShowDuration = 0.25f;
  std::string animShowEase = "out-back";
  float animChooseDuration = 0.12f;
  std::string animChooseEase = "out-quad";
  float scaleUpAmount = 1.1f;
  int hideDebuffBgLength = 475;  // the background's height before the drawback shows
  int showDebuffBgLength = 676;  // and with it

  // A row fills the card, shrunk to nothing and not tappable; none locks it.
  void Setup(const InfinityTowerTradeoffDataConfig* row);
  void EnableContent();
  void DisableContent();
  void LockCard();
  // The reveal: the smoke opens and the card grows in, with its drawback.
  void PlayAnim();
  void OnShow();
  void ShowDebuff();
  void OnHide();
  void SetDimed(bool isDimed);
  void SetInteractable(bool isInteractable);
  bool IsInteractable() const;
  void OnChoose();

  bool IsAvailable() const { return isAvailable_; }
  bool IsLocked() const { return locked_; }
  const InfinityTowerTradeoffDataConfig* DataConfig() const { return dataConfig; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnChooseAnim();

  const InfinityTowerTradeoffDataConfig* dataConfig = nullptr;
  bool isAvailable_ = false;
  bool locked_ = false;
  ember::Tween _tweenShow;
  ember::Tween _sequenceChoose;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInfinityTowerTradeoff, CachedBehaviour, animShowDuration, animShowEase, animChooseDuration,
           animChooseEase, scaleUpAmount, hideDebuffBgLength, showDebuffBgLength)
};

class CanvasInfinityTowerTradeoff final : public UICanvas {
 public:
  std::vector<ember::Ref<UIInfinityTowerTradeoff>> tradeoffItems;
  ember::Ref<ember::ui::Button> btnRefresh;
  ember::Ref<ember::ui::Label> txtRefreshCount;  // optional: refreshes left
  float delayHideCanvas = 0.6f;                  // seconds of real time from a choice to the screen closing
  float timeDelayShowCard = 0.2f;                // seconds of real time between two cards

  void OnInit() override;
  void Setup() override {}
  // Draws and shows a new offer; nothing after the level has ended.
  void SetupTradeOffs();
  void SetupRefreshButton();
  void Refresh();
  // A card was chosen: the others go, the trade-off is taken and the next floor starts; the screen closes.
  void Choose(UIInfinityTowerTradeoff& card);

  // Whether the cards and the refresh button take taps now.
  bool TakesTaps() const { return takesTaps_; }
  UIInfinityTowerTradeoff* SelectedCard() const { return selectedCard_.Get(); }
  const std::vector<const InfinityTowerTradeoffDataConfig*>& TradeoffConfigs() const {
    return tradeoffConfigs;
  }

 protected:
  void OnDestroy() override;

 private:
  ember::Task<> ShowCardsAsync(ember::CancellationToken token);
  ember::Task<> DisableOtherCardsAsync();
  void DisableRandomTradeOff();
  void SetTakesTaps(bool takes);

  std::vector<const InfinityTowerTradeoffDataConfig*> tradeoffConfigs;
  std::vector<ember::Ref<UIInfinityTowerTradeoff>> _availableTradeOffs;
  ember::Ref<UIInfinityTowerTradeoff> selectedCard_;
  ember::CancellationSource _reveal;
  bool takesTaps_ = false;
  int offer_ = 0;  // counts the offers, so a close meant for one leaves the next alone

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInfinityTowerTradeoff, UICanvas, delayHideCanvas, timeDelayShowCard)
};

// One taken trade-off in the run's list: its icon, pressed for its texts.
class UIInfinityTowerTradeOffDescription final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Button> btnDesc;
  ember::Event<> OnClickDescriptionButton;

  void Setup(const InfinityTowerTradeoffDataConfig& row);
  const InfinityTowerTradeoffDataConfig* Config() const { return config_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  const InfinityTowerTradeoffDataConfig* config_ = nullptr;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInfinityTowerTradeOffDescription, CachedBehaviour)
};

// The run's list of the trade-offs taken so far over a paused run, and the texts of the one pressed (until
// one is pressed, a line that says to press one).
class CanvasInfinityTowerTradeOffDescription final : public UICanvas {
 public:
  ember::Ref<GameObjectPoolController> poolTradeoffItem;
  ember::Ref<UIInfinityTowerTradeOffDescription> tradeoffItemPrefab;
  ember::Ref<ember::Node> goDesc, goEmpty, goHint;
  ember::Ref<ember::ui::Label> txtBuff, txtDeBuff, txtEle;
  ember::Ref<ember::ui::Image> imgEleIcon;
  ember::Ref<ember::ui::Button> btnClose;

  void OnInit() override;
  using UICanvas::Setup;
  void Setup(const std::vector<std::string>& ids);
  void SetDescription(const InfinityTowerTradeoffDataConfig& row);
  // Resumes the run.
  void CloseDirectly() override;

  const std::vector<ember::Ref<UIInfinityTowerTradeOffDescription>>& ListTradeoff() const {
    return listTradeoff;
  }

 private:
  void ReleaseAll();
  void PreparePool();

  std::vector<ember::Ref<UIInfinityTowerTradeOffDescription>> listTradeoff;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInfinityTowerTradeOffDescription, UICanvas)
};

}  // namespace emberwall
