// The older recruit's screen: draw once or x10 at the older table's price, skip the light, one extra draw of
// the same size, a running summary of the series, and a completion panel of every hero and resource gained.
// It pays, grants and saves at the click; the graves only show what was chosen. Nothing in the lobby opens
// it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// CanvasRecruit keeps exactly one of these in status_ and starts at None; SetStatus takes the next
// value.
EMBER_ENUM(ERecruitStatus, None = 0, Recruiting = 1, OnceMoreReady = 2, Confirm = 3)

// A price button with two looks: enough (it reacts) and not enough, and "have/need" in the resource's icon.
class BuyButton final : public ember::Component {
 public:
  // Two separate buttons rather than one that changes colour: each has its own listener through
  // AddListenerEnough or AddListenerNotEnough, so a press on either look can lead somewhere
  // different.
  ember::Ref<ember::ui::Button> btnEnough;
  ember::Ref<ember::ui::Button> btnNotEnough;
  ember::Ref<ember::ui::Label> txtCost;

  // Follows the player's amount of the resource from now on.
  void SetData(EResourceType resourceType, const BigNumber& amount, int mul);
  void AddListenerEnough(std::function<void()> action);
  void AddListenerNotEnough(std::function<void()> action);
  // Gives the stored flag and compares nothing itself. It reads false until an update has set it,
  // so a button without data counts as not affordable.
  bool IsEnough() const { return enough_; }
  void Refresh();

  // Only the three references are described. The price, multiplier and flags below are left out,
  // so they start from their defaults and depend on SetData.
  DESCRIBE(BuyButton, ember::Component, btnEnough, btnNotEnough, txtCost)

 private:
  // What SetData was given stays here, because Refresh takes no arguments and has to work from
  // stored values.
  EResourceType _resourceType = EResourceType::None;
  BigNumber _amount = BigNumber(0);
  int _multiplier = 1;
  bool enough_ = false;
  bool subscribed_ = false;
};

// The older hero cell of the completion panel: name, level, pieces toward the next star and the pieces won.
class UIRecruitLegionHeroCell final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtPiece;
  ember::Ref<ember::ui::Label> txtPieceAdd;
  ember::Ref<ember::Node> isNew;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgFill;
  std::string id;
  // The requirement is a BigNumber while the held count beside it is a plain int, so comparing or
  // dividing the two needs one of them converted first.
  BigNumber pieceRequire = BigNumber(0);
  int currentPiece = 0;

  void Setup(const std::string& idHero, const BigNumber& pieceAdd);
  void ClearData();

  // id, pieceRequire and currentPiece are public but not described: they are per-hero state, not
  // references to wire up.
  DESCRIBE(UIRecruitLegionHeroCell, CachedBehaviour, txtName, txtLevel, txtPiece, txtPieceAdd, isNew, imgIcon,
           imgFrame, imgFill)

 private:
  void ShowName();
  BigNumber piece_add_ = BigNumber(0);
};

class UIRecruitResource final : public ember::Component {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::Node> objFrameMythic;
  ember::Ref<ember::Node> objFrameNormal;
  ember::Ref<ember::ui::Label> txtAmount;

  void Setup(const GameResourcePtr& gameResource);

  DESCRIBE(UIRecruitResource, ember::Component, imgIcon, objFrameMythic, objFrameNormal, txtAmount)
};

class UIRecruitSummaryItem final : public ember::Component {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtAmount;

  void Set(const std::string& icon, const BigNumber& amount);

  DESCRIBE(UIRecruitSummaryItem, ember::Component, imgIcon, txtAmount)
};

class UIRecruitComplete final : public ember::Component {
 public:
  // Each area has its own pair of sizes, and the steps differ: heroes go from 470 to 770, a step
  // of 300, and resources from 280 to 480, a step of 200. Changing one pair leaves the other
  // alone.
  static constexpr float kHeroAreaSmall = 470, kHeroAreaLarge = 770;
  static constexpr float kResourceAreaSmall = 280, kResourceAreaLarge = 480;

  ember::Ref<ember::Node> containerLegionHeroes;
  ember::Ref<ember::Node> containerResource;
  ember::Ref<ember::Node> contentLegionHeroes;
  ember::Ref<ember::Node> contentResources;
  ember::Ref<ember::Node> uiRecruitLegionHeroPrefab;
  ember::Ref<ember::Node> uiRecruitResourcePrefab;
  ember::Ref<ember::ui::Button> btnClose;

  // Takes heroes and plain resources in one mixed list, while the panel has a separate container,
  // content node, prefab and counter for each of the two kinds.
  void SetData(const GameResourceList& gameResources);
  void Hide();
  int HeroCount() const { return hero_count_; }
  int ResourceCount() const { return resource_count_; }

  DESCRIBE(UIRecruitComplete, ember::Component, containerLegionHeroes, containerResource, contentLegionHeroes,
           contentResources, uiRecruitLegionHeroPrefab, uiRecruitResourcePrefab, btnClose)

 protected:
  void Awake() override;

 private:
  int hero_count_ = 0;
  int resource_count_ = 0;
};

class CanvasRecruit final : public UICanvas {
 public:
  // These strings are handed to PlayAnimationSkull as animation names, so they have to match the
  // names in the rig letter for letter.
  static constexpr const char* STR_ANIM_IDLE = "idle";
  static constexpr const char* STR_ANIM_BOUNCE = "bouce";

  // After hero pieces are granted, and after a mythic hero is unlocked by a draw.
  static ember::Event<const std::string&>& OnPurchaseHeroPiece();
  // Both events are static, so a listener needs no screen instance to subscribe and is not tied to
  // one screen's life. The string argument is passed by reference; copy it to keep it.
  static ember::Event<const std::string&>& OnPurchaseHero();

  ember::Ref<UIRecruitComplete> uiRecruitComplete;
  ember::Ref<BuyButton> btnRecruit;
  ember::Ref<BuyButton> btnRecruitX10;
  ember::Ref<BuyButton> btnOnceMore;
  ember::Ref<BuyButton> btnOnceMoreX10;
  ember::Ref<ember::ui::Button> btnBack;
  ember::Ref<ember::ui::Button> btnSkip;
  ember::Ref<ember::ui::Button> btnLegionProbability;
  ember::Ref<ember::ui::Button> btnConfirm;
  ember::Ref<ember::Node> objX10;
  ember::Ref<ember::Node> summaryContainer;
  ember::Ref<ember::Node> summaryItemPrefab;
  std::string iconHeroTotal;
  // The default is Gold, Gem and DevilStone in that order. The list is among the described fields,
  // so described data can replace it.
  std::vector<EResourceType> summaryResourceTypes{EResourceType::Gold, EResourceType::Gem,
                                                  EResourceType::DevilStone};
  ember::Ref<ember::ui::SkeletonGraphic> skullRig;

  void OnInit() override;
  void Open() override;
  void CloseDirectly() override;
  void BackKey() override {
    // The back key works only while the back button is visible: hiding the button, or any parent
    // of it, blocks the key too, and with no button assigned the key does nothing.
    if (btnBack && btnBack->GetNode().ActiveInHierarchy()) CloseDirectly();
  }

  void SetStatus(ERecruitStatus status);
  void OnClickRecruit(int multiplier);
  void OnClickOnceMore(int multiplier);
  void OnClickConfirm();
  void OnRecruitAnimationFinished(bool isOnceMore);
  void PlayAnimationSkull(const std::string& animName, bool loop, float timeScale);
  void PlayAnimationIdle() { PlayAnimationSkull(STR_ANIM_IDLE, true, 1); }

  ERecruitStatus Status() const { return status_; }
  // The two total getters return references to live members. A caller who needs the figures after
  // the screen changes them has to take a copy.
  const GameResourceList& TotalRewards() const { return _totalRewards; }
  const BigNumber& TotalHeroCount() const { return _totalHeroCount; }
  bool IsX10() const { return _isX10; }

  DESCRIBE(CanvasRecruit, UICanvas, uiRecruitComplete, btnRecruit, btnRecruitX10, btnOnceMore, btnOnceMoreX10,
           btnBack, btnSkip, btnLegionProbability, btnConfirm, objX10, summaryContainer, summaryItemPrefab,
           iconHeroTotal, summaryResourceTypes, skullRig)

 private:
  void Draw(int multiplier, bool onceMore);
  void Claim(const GameResourceList& gameResources, int multiplier);
  void AddRewardsMerged(const GameResourceList& rewards, int multiplier);
  void RenderRecruitSummary(const GameResourceList& rewardsRaw, int multiplier);
  void MakeSummaryCells();
  void ZeroSummary();
  void DestroySummaryCells();

  GameResourceList _totalRewards;
  bool _isX10 = false;
  EResourceType _resourceTypePrice = EResourceType::Scroll;
  BigNumber _price = BigNumber(0);
  ERecruitStatus status_ = ERecruitStatus::None;
  // Keyed by type, so a type has at most one cell, even if it is listed twice in
  // summaryResourceTypes. Walking the map follows the enum's order, not the order of that list.
  std::map<EResourceType, ember::Ref<UIRecruitSummaryItem>> _resourceItems;
  GameResourceList _lastRollRewards;
  // The hero total has no resource type to serve as a key, so its cell is held apart from the map
  // and needs its own handling whenever cells are made, zeroed or destroyed.
  ember::Ref<UIRecruitSummaryItem> _heroItem;
  BigNumber _totalHeroCount = BigNumber(0);
  int _lastMultiplier = 1;
};

}  // namespace emberwall
