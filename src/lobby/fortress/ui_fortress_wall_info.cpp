/*
 * Shows one panel at a time for a tapped talent and turns its learn button into a purchase. The
 * show methods destroy the previous panel and pick a prefab by the node's status; ShowPanel then
 * clones it, fills it through Setup and places it inside the container. The button calls the
 * virtual OnClickLearnNode, where the learnable panels test status and wallet before anything
 * changes. After that they raise OnNodeUnlock, let FortressWallManager record and charge, and
 * bring the tapped widget up to date.
 */
#include "lobby/fortress/ui_fortress_wall_info.h"

#include <algorithm>
#include <stdexcept>

#include "battle/flow/run_screens.h"
#include "config/color_global_data_config.h"
#include "config/fortress_wall_global_data_config.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_text.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/fortress/ui_fortress_wall_node.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/modes/canvas_dungeon.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

// A label the prefab leaves unset is skipped.
void SetText(const ember::Ref<ember::ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

BigNumber PriceOf(const GameResourcePtr& price) { return price ? price->GetAmount() : BigNumber(0); }

// The pop-up for a price of `amount` in `currency` that the wallet cannot pay, naming what is missing.
void OpenInsufficient(EShopSectorType sector, EResourceType currency, const BigNumber& amount) {
  // Without a screen manager, or when the screen does not open, the tap ends with no notice.
  UIManager* screens = UIManager::Find();
  if (auto* notice = screens ? screens->OpenUI<CanvasInsufficientResource>() : nullptr)
    notice->Open(nullptr, sector,
                 UserResource::Shortfall({std::make_shared<GameResource>(currency, amount)}));
}

}  // namespace

// ---- Panels

void UIFortressWallNodeInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIFortressWallNodeInfo::txtName>("txtName"));
  info.fields.push_back(MakeField<&UIFortressWallNodeInfo::txtDesc>("txtDesc"));
  info.fields.push_back(MakeField<&UIFortressWallNodeInfo::txtQuote>("txtQuote", true));
  info.fields.push_back(MakeField<&UIFortressWallNodeInfo::btnUnlock>("btnUnlock", true));
  info.fields.push_back(MakeField<&UIFortressWallNodeInfo::txtUnlockCost>("txtUnlockCost", true));
}

void UIFortressWallNodeInfo::Start() {
  UIComponent::Start();
  // The call goes through the virtual method, so a derived panel's checks run first. The handler
  // captures this and is therefore tied to the panel's lifetime.
  if (btnUnlock) btnUnlock->onClick.Add(ember::Lifetime(*this), [this] { OnClickLearnNode(); });
}

// The base only raises the event. The learnable panels call it after their checks and before the
// manager, so listeners still find the node unlearned.
void UIFortressWallNodeInfo::OnClickLearnNode() { OnNodeUnlock.Invoke(); }

ember::Vec2 UIFortressWallNodeInfo::UnlockPos() const {
  if (btnUnlock) return ember::ui::CentreOf(btnUnlock->GetNode());
  ErrorReportingService::WatchCrashCandidate("UIFortressWallNodeInfo.UnlockPos",
                                             "Unlock button reference missing");
  return GetNode().WorldPosition();
}

// The wallet is read once, when the panel is filled. For a price of 500 Gold with 300 held, the
// text takes the not-enough colour and the button looks off.
void UIFortressWallNodeInfo::SetPrice(bool major, const BigNumber& amount) {
  if (!txtUnlockCost) return;
  EResourceType currency = major ? EResourceType::BloodStone : EResourceType::Gold;
  txtUnlockCost->SetText(std::string(ToRichTextTag(currency)) + " " + amount.ToStringUI());
  txtUnlockCost->color =
      UserResource::IsEnoughResource(currency, amount) ? ember::Color::White() : NotEnoughTextColour();
  // Off when it cannot be paid; a tap then says what is missing.
  if (btnUnlock) btnUnlock->SetLookOff(!UserResource::IsEnoughResource(currency, amount));
}

template <typename Panel, typename Node>
void FillMinor(Panel& panel, const Node* node) {
  // A node without a config leaves the prefab's texts as they are.
  const FortressWallMinorNodeDataConfig* config = node ? node->NodeConfig() : nullptr;
  if (!config) return;
  SetText(panel.txtName, config->GetName());
  SetText(panel.txtDesc, config->GetDescription());
  SetText(panel.txtQuote, config->GetQuote());
}

// Major panels get no quote, so txtQuote keeps whatever the prefab holds.
template <typename Panel, typename Node>
void FillMajor(Panel& panel, const Node* node) {
  const FortressWallMajorNodeDataConfig* config = node ? node->NodeConfig() : nullptr;
  if (!config) return;
  SetText(panel.txtName, config->GetName());
  SetText(panel.txtDesc, config->GetDescription());
}

void UIMinorFortressWallNodeInfoLearnable::Setup(UIMinorFortressWallNode* node) {
  _minorNode = node;
  FillMinor(*this, node);
  if (node && node->NodeConfig()) SetPrice(false, PriceOf(node->NodeConfig()->resourceRequire));
}

void UIMinorFortressWallNodeInfoLearnable::OnClickLearnNode() {
  UIMinorFortressWallNode* node = _minorNode.Get();
  // A successful tap sets the status to Learned below, so a second tap on the same panel ends
  // here.
  if (!node || !node->NodeConfig() || node->NodeStatus() != EFortressWallNodeStatus::Learnable) return;
  const BigNumber price = PriceOf(node->NodeConfig()->resourceRequire);
  // Tested again at the tap, because the wallet may have changed since the panel was filled and
  // LearnMinorNode charges without asking.
  if (!UserResource::IsEnoughResource(EResourceType::Gold, price)) {
    OpenInsufficient(EShopSectorType::None, EResourceType::Gold, price);
    return;
  }
  UIFortressWallNodeInfo::OnClickLearnNode();
  FortressWallManager::Ins().LearnMinorFortressWallNode(node);
  // The manager writes to the save, not to the widget. The widget gets a record of its own here
  // unless it already has one.
  if (!node->NodeData())
    node->SetNodeData(FortressWallNodePtr(std::make_shared<FortressWallNodeData>(node->NodeId())));
  // The status goes first: it clears the dot and the light, and then the burst plays over the
  // learned look.
  node->SetStatus(EFortressWallNodeStatus::Learned);
  node->PlayAnimFx();
}

// Serves both locked and learned nodes, so no price is set and the base click handler stays in
// place.
void UIMinorFortressWallNodeInfoUnLearnable::Setup(UIMinorFortressWallNode* node) {
  _minorNode = node;
  FillMinor(*this, node);
}

void UIMajorFortressWallNodeInfoLearnable::Setup(UIMajorFortressWallNode* node) {
  _majorNode = node;
  FillMajor(*this, node);
  if (node && node->NodeConfig()) SetPrice(true, PriceOf(node->NodeConfig()->resourceRequire));
}

// Follows the same order as the minor panel, paid in Blood Stone; the difference lies in what a
// short wallet leads to.
void UIMajorFortressWallNodeInfoLearnable::OnClickLearnNode() {
  UIMajorFortressWallNode* node = _majorNode.Get();
  if (!node || !node->NodeConfig() || node->NodeStatus() != EFortressWallNodeStatus::Learnable) return;
  const BigNumber price = PriceOf(node->NodeConfig()->resourceRequire);
  if (!UserResource::IsEnoughResource(EResourceType::BloodStone, price)) {
    // A missing tutorial record counts as the blood path being shut. CanvasDungeon is then tried,
    // and the notice without a shop sector appears only if that screen does not open.
    UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
    // Blood Stone comes from the blood path: send the player there, or to the hub when it is still shut.
    if (tutorial && tutorial->IsFeatureUnlocked(EFeatureUnlock::BloodPath))
      OpenInsufficient(EShopSectorType::Bloodpath, EResourceType::BloodStone, price);
    else if (!OpenRunScreen<CanvasDungeon>())
      OpenInsufficient(EShopSectorType::None, EResourceType::BloodStone, price);
    return;
  }
  UIFortressWallNodeInfo::OnClickLearnNode();
  FortressWallManager::Ins().LearnMajorFortressWallNode(node);
  if (!node->NodeData())
    node->SetNodeData(FortressWallNodePtr(std::make_shared<FortressWallNodeData>(node->NodeId())));
  node->SetStatus(EFortressWallNodeStatus::Learned);
  node->PlayAnimFx();
}

void UIMajorFortressWallNodeUnLearnable::Setup(UIMajorFortressWallNode* node) {
  _majorNode = node;
  FillMajor(*this, node);
}

// ---- The bubble

void UIFortressWallInfo::DropPanel() {
  // The reference is cleared as well, so CurrentNodeInfo gives null from here on, whenever the
  // engine finishes the destruction.
  if (UIFortressWallNodeInfo* panel = _currentNodeInfo.Get()) panel->GetNode().Destroy();
  _currentNodeInfo = nullptr;
}

template <typename Panel, typename Widget>
void UIFortressWallInfo::ShowPanel(Panel* prefab, Widget* node, ember::Vec2 offset) {
  // The show methods have already dropped the old panel, so a missing prefab or container leaves
  // the bubble empty.
  if (!prefab || !rectTfContainer || !node) return;
  ember::Node& made = ember::Clone(prefab->GetNode(), *rectTfContainer);
  // The clone is switched on explicitly, so the prefab itself can be kept inactive.
  made.SetActive(true);
  Panel* panel = made.GetComponent<Panel>();
  if (!panel) return;
  panel->Setup(node);
  // Must be set before SetPosition, which finds the panel through this reference.
  _currentNodeInfo = panel;
  if (auto* rect = made.GetComponent<ember::ui::Rect>()) areaNotClosed.push_back(rect);
  SetPosition(node->GetNode(), offset);
}

void UIFortressWallInfo::ShowMinorNodeInfo(UIMinorFortressWallNode* node) {
  DropPanel();
  areaNotClosed.clear();
  if (!node) return;
  // Locked and learned nodes share the panel without a price, and also its offset; None shows
  // nothing.
  switch (node->NodeStatus()) {
    case EFortressWallNodeStatus::None: return;
    case EFortressWallNodeStatus::UnLearnable:
    case EFortressWallNodeStatus::Learned:
      ShowPanel(minorNodeUnLearnablePrefab.Get(), node, offsetMinorLearned);
      return;
    case EFortressWallNodeStatus::Learnable:
      ShowPanel(minorNodeLearnablePrefab.Get(), node, offsetMinorLearnable);
      return;
  }
  // Each case above returns, so only a status outside them gets here.
  throw std::out_of_range("status");
}

// Chooses as the minor version does, with the major prefabs and offsets.
void UIFortressWallInfo::ShowMajorNodeInfo(UIMajorFortressWallNode* node) {
  DropPanel();
  if (!node) return;
  switch (node->NodeStatus()) {
    case EFortressWallNodeStatus::None: return;
    case EFortressWallNodeStatus::UnLearnable:
    case EFortressWallNodeStatus::Learned:
      ShowPanel(majorNodeUnLearnablePrefab.Get(), node, offsetMajorLearned);
      return;
    case EFortressWallNodeStatus::Learnable:
      ShowPanel(majorNodeLearnablePrefab.Get(), node, offsetMajorLearnable);
      return;
  }
  throw std::out_of_range("status");
}

void UIFortressWallInfo::SetPosition(ember::Node& source, ember::Vec2 offset) {
  UIFortressWallNodeInfo* panel = _currentNodeInfo.Get();
  if (!panel) return;
  auto* rect = panel->GetNode().GetComponent<ember::ui::Rect>();
  if (!rect) return;
  // Panels hang from the centre of the container, which covers the bubble: the node's place seen from
  // there, plus the kind's offset.
  ember::Vec2 centre = rectTfContainer ? rectTfContainer->WorldPosition() : ember::Vec2{};
  // A node at (300, 500) with the container's centre at (200, 400) and an offset of (0, 80) gives
  // (100, 180).
  ember::Vec2 at = source.WorldPosition() - centre + offset;
  // Kept whole inside the container, between the top bar and the tabs.
  if (auto* area = rectTfContainer ? rectTfContainer->GetComponent<ember::ui::Rect>() : nullptr) {
    // Half the spare space on each axis: a container 1000 wide and a panel 400 wide leave 300, so
    // x stays between -300 and 300.
    const ember::Vec2 room = (area->Size() - rect->size) * 0.5f;
    // A panel as large as the container or larger leaves no positive room. Its axis is then not
    // clamped, since std::clamp is undefined when the lower bound exceeds the upper.
    if (room.x > 0) at.x = std::clamp(at.x, -room.x, room.x);
    if (room.y > 0) at.y = std::clamp(at.y, -room.y, room.y);
  }
  rect->offset = at;
}

void UIFortressWallInfo::CloseDirectly() {
  DropPanel();
  CanvasTooltip::CloseDirectly();
}

}  // namespace emberwall
