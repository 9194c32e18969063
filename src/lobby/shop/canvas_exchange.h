// The exchange: surplus hero pieces traded for DevilStone at a rate set by the hero's tier. The list shows
// every hero of the collection holding pieces, locked heroes too; the player picks one, counts the pieces
// to give with four step buttons, and exchanges whole batches of the tier's row. Tiers flagged for it
// (Mythic by default) ask first in `CanvasConfirmExchange`. The recruit screen opens it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

class LegionSaveData;
class UserLegionData;
using LegionSaveDataPtr = std::shared_ptr<LegionSaveData>;

// One hero of the list: its portrait in its tier's frame, "x" and the pieces held, and the selection mark.
class UIExchange : public CachedBehaviour {
 public:
  ember::Ref<UIGameResource> uiGameResource;
  ember::Ref<ember::Node> imgSelect;
  ember::Ref<ember::ui::Button> btnSelect;
  std::function<void(UIExchange&, const LegionSaveDataPtr&)> onSelected;

  void SetUp(LegionSaveDataPtr record);
  void SetSelected(bool selected);
  const LegionSaveDataPtr& Record() const { return record_; }

  DESCRIBE(UIExchange, CachedBehaviour, uiGameResource, imgSelect, btnSelect)

 protected:
  void Awake() override;

 private:
  LegionSaveDataPtr record_;
};

EMBER_ENUM(EConfirmExchangeFragment, None = 0, Common = 1, Rare = 2, Epic = 4, Legend = 8, Mythic = 16)

class CanvasExchange : public UICanvas {
 public:
  ember::Ref<ember::Node> prefabUIExchange;  // the switched-off cell the list copies
  ember::Ref<ember::Node> container;
  ember::Ref<ember::ui::Image> imgFrame;  // the selected hero, large
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtCount;       // the pieces the exchange takes
  ember::Ref<ember::ui::Label> txtDevilStone;  // the DevilStone it gives
  ember::Ref<ember::ui::Label> txtMul;         // the counter, in pieces
  ember::Ref<ember::ui::Button> btnMinus;
  ember::Ref<ember::ui::Button> btnMinus10;
  ember::Ref<ember::ui::Button> btnPlus10;
  ember::Ref<ember::ui::Button> btnPlus;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnExchange;
  ember::Ref<ember::ui::Button> btnNotEnough;
  ember::Ref<ember::Node> objText;      // the hint while nothing is picked
  ember::Ref<ember::Node> objFragment;  // the panel of the picked hero
  int confirmExchangeFragment = static_cast<int>(EConfirmExchangeFragment::Mythic);

  void OnInit() override;
  void Open() override;
  void BackKey() override { CloseDirectly(); }

  void ResetSelectionState();
  void SetUp();
  void SetupClick(UIExchange& cell, const LegionSaveDataPtr& record);
  void SetSelectedItem(UIExchange* cell);
  void SetFragmentState(bool hasSelection);
  void ChangeCount(int delta);
  void RefreshUI();
  void Exchange();
  bool ShouldConfirmBeforeExchange() const;
  void PerformExchange();

  // Whether some hero holds the pieces of one exchange of its tier's row.
  static bool HasExchangeableHeroPiece();
  // After every exchange that moved pieces.
  static ember::Event<>& OnExchanged();
  static UserLegionData* Data();

  const LegionSaveDataPtr& CurrentData() const { return currentData; }
  int CurrentExchangeCount() const { return currentExchangeCount; }
  const std::vector<ember::Ref<UIExchange>>& Cells() const { return uiExchanges; }

  DESCRIBE(CanvasExchange, UICanvas, prefabUIExchange, container, imgFrame, imgIcon, txtCount, txtDevilStone,
           txtMul, btnMinus, btnMinus10, btnPlus10, btnPlus, btnClose, btnExchange, btnNotEnough, objText,
           objFragment, confirmExchangeFragment)

 private:
  // The previews show what the exchange moves: whole batches of the row, 0 without a usable row.
  void WritePreviews();

  LegionSaveDataPtr currentData;
  int currentExchangeCount = 0;
  int requirePieces = 0;
  int rewardDevilStone = 0;
  std::vector<ember::Ref<UIExchange>> uiExchanges;
};

// "Are you sure?" before a flagged tier's pieces go.
class CanvasConfirmExchange : public UICanvas {
 public:
  static constexpr const char* STR_MYTHIC_FRAG = "Mythic Fragments";
  static constexpr const char* STR_DEVIL_GEM = "Devil Gem";

  ember::Ref<ember::ui::Button> btnYes;
  ember::Ref<ember::ui::Button> btnNo;
  ember::Ref<ember::ui::Label> txtDescription;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void Show(std::function<void()> yesCallback);
  void OnClickYes();

  DESCRIBE(CanvasConfirmExchange, UICanvas, btnYes, btnNo, txtDescription)

 private:
  void WriteDescription();
  std::function<void()> onYes;
};

}  // namespace emberwall
