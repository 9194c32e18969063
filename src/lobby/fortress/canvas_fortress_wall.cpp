/*
 * Builds the talent tree of the wall screen from the config table and keeps node statuses, links,
 * progress bar, info panel and scroll position in step with the player's data.
 * GenerateFortressWallAsync clones the rows over several frames, gathers the minor and major
 * widgets into two chains ordered from the bottom up, and sets _isGenerated last, which level-ups
 * and refocusing wait for. The chains drive all that follows: SetupChain derives the first
 * statuses from the saved data, and HandleLearned then moves the next widget on after a talent is
 * learned or the player levels up. Selecting a node goes through FocusAsync, which scrolls if
 * needed and shows the panel unless a newer focus or a close has come in between.
 */
#include "lobby/fortress/canvas_fortress_wall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/fortress_wall_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/fortress/ui_fortress_wall_info.h"
#include "lobby/fortress/ui_fortress_wall_node.h"
#include "lobby/fortress/ui_fortress_wall_node_group.h"
#include "player/fortress_wall_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "presentation/ui_anim/ui_ease.h"

namespace emberwall {
namespace {

UserData* Data() { return UserResource::Data(); }

FortressWallData* Learned() {
  UserData* data = Data();
  return data ? data->FortressWallData.get() : nullptr;
}

// 0 when the user data or the profile is not there yet, so callers need no null check.
int PlayerLevel() {
  UserData* data = Data();
  return data && data->ProfileData ? data->ProfileData->GetLevel() : 0;
}

// The IsLearned and RecordOf overloads let the chain templates below pick the minor or the major
// lookup by widget type. The two kinds are looked up separately in the saved data, so an id means
// something only together with its kind.
bool IsLearned(const UIMinorFortressWallNode& node, const FortressWallData& data) {
  return data.HasMinorNode(node.NodeId());
}
bool IsLearned(const UIMajorFortressWallNode& node, const FortressWallData& data) {
  return data.HasMajorNode(node.NodeId());
}
FortressWallNodePtr RecordOf(const UIMinorFortressWallNode& node, const FortressWallData& data) {
  return data.GetMinorNodeData(node.NodeId());
}
FortressWallNodePtr RecordOf(const UIMajorFortressWallNode& node, const FortressWallData& data) {
  return data.GetMajorNodeData(node.NodeId());
}

// The status of a node whose turn has come: the one before it is learned, or it is the first of
// its chain. Nodes further up are set to UnLearnable without asking this.
EFortressWallNodeStatus ByLevel(const UIFortressWallNode& node) {
  return node.IsNodeLearnable() ? EFortressWallNodeStatus::Learnable : EFortressWallNodeStatus::UnLearnable;
}

// The widget one step up the chain, or null for the last one, for a widget not in the chain and
// for an empty next entry.
template <typename Widget>
Widget* NextIn(const std::vector<ember::Ref<Widget>>& chain, const Widget* node) {
  // Written as i + 1 < size because size() - 1 would wrap round on an empty chain.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    if (chain[i].Get() == node) return chain[i + 1].Get();
  }
  return nullptr;
}

// Empty entries are skipped; null means that no widget of this chain has the id.
template <typename Widget>
Widget* WithId(const std::vector<ember::Ref<Widget>>& chain, int id) {
  for (const auto& widget : chain) {
    if (widget && widget->NodeId() == id) return widget.Get();
  }
  return nullptr;
}

}  // namespace

void CanvasFortressWall::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasFortressWall::goLoading>("goLoading", true));
}

void CanvasFortressWall::OnInit() {
  UICanvas::OnInit();
  FortressWallManager::OnClickLearnMinorNode().Add(
      ember::Lifetime(*this), [this](UIMinorFortressWallNode* node) { HandleEventLearnedMinorNode(node); });
  FortressWallManager::OnClickLearnMajorNode().Add(
      ember::Lifetime(*this), [this](UIMajorFortressWallNode* node) { HandleEventLearnedMajorNode(node); });
  if (fortressWallInfo)
    fortressWallInfo->OnClose.Add(ember::Lifetime(*this), [this] { HandleEventCloseNodeInfo(); });
  // Not awaited: OnInit returns while rows may still be missing, so code that needs the finished
  // tree checks _isGenerated.
  GenerateFortressWallAsync();
}

// The view is put back on the top of the progress bar while the screen closes, so the next opening
// already starts there.
void CanvasFortressWall::OnDisable() {
  UICanvas::OnDisable();
  FocusOnCurrentNode();
}

// ---- Building the tree

ember::Task<> CanvasFortressWall::GenerateFortressWallAsync() {
  const FortressWallGlobalDataConfig* table = GlobalDataConfigLoader::Ins().FortressWallConfig();
  if (goLoading) goLoading->SetActive(true);
  if (!table || !nodeGroupPrefab || !tfNodeGroupContainer) co_return;
  const int firstMajorLevel = table->GetFirstNodeGroupLevelHasMajorNode();
  const int level = PlayerLevel();
  const auto& groups = table->nodeGroupDataConfigs;
  int made = 0;
  // Goes from the last group to the first because the column lays its rows out from the top and
  // the first group belongs at the bottom. With three groups the rows are made as group3, group2,
  // group1.
  for (std::size_t i = groups.size(); i-- > 0;) {
    ember::Node& node = ember::Clone(nodeGroupPrefab->GetNode(), *tfNodeGroupContainer);
    node.SetName("group" + std::to_string(i + 1));  // "group1" is the bottom row
    node.SetActive(true);
    auto* row = node.GetComponent<UIFortressWallNodeGroup>();
    if (!row) continue;
    row->Setup(level, &groups[i], firstMajorLevel);
    nodeGroups.push_back(row);
    // Stops at the shorter of the two lists: a row may hold more minor widgets than its group has
    // talents, and the spare ones must not enter the chain.
    for (std::size_t m = 0; m < row->minorNodes.size() && m < groups[i].minorNodeDataConfigs.size(); ++m)
      minorNodes.push_back(row->minorNodes[m]);
    if (row->HasMajorNode() && row->majorNode) majorNodes.push_back(row->majorNode);
    // Hands the frame back after every BATCH_SIZE rows, so a long table does not stall one frame.
    // With 25 rows it pauses after the 10th and the 20th.
    if (++made % BATCH_SIZE == 0) co_await ember::NextFrame();
  }
  co_await ember::NextFrame();
  // The tree is built: its rows stay where the column put them, and no later layout walks them again.
  DisableLayoutAndContentFitter();
  co_await ember::NextFrame();
  // Sizes and node heights are read further down, so the container is rebuilt and given a frame
  // before anything is measured.
  if (auto* rect = tfNodeGroupContainer->GetComponent<ember::ui::Rect>()) rect->Rebuild();
  co_await ember::NextFrame();
  // Widgets were gathered from the top down, while NextIn and SetupChain expect the order of
  // learning, from the bottom up. Upper row a, b and lower row c, d were pushed as a, b, c, d and
  // become d, c, b, a, so a row's last minor widget is learned first.
  std::reverse(minorNodes.begin(), minorNodes.end());
  std::reverse(majorNodes.begin(), majorNodes.end());
  _viewportHeight = rectTfViewport ? rectTfViewport->Size().y : 0;
  _rectTfContentSizeDeltaY = rectTfContent ? rectTfContent->Size().y : 0;
  DrawMajorNodeEdges();
  SetupMajorNodes();
  SetupMinorNodes();
  // Set at once from the saved height, without the tween that a newly learned talent gets.
  if (FortressWallData* learned = Learned()) SetProgressBarHeight(learned->progressHeight);
  // Must come before FocusOnCurrentNode, which returns early while this is false.
  _isGenerated = true;
  FocusOnCurrentNode();
  // The loading cover stays on for ten more frames over the finished tree.
  co_await ember::Frames(10);
  if (goLoading) goLoading->SetActive(false);
}

void CanvasFortressWall::DisableLayoutAndContentFitter() {
  if (!tfNodeGroupContainer) return;
  if (auto* column = tfNodeGroupContainer->GetComponent<ember::ui::Column>()) column->SetEnabled(false);
  if (auto* fit = tfNodeGroupContainer->GetComponent<ember::ui::ContentFit>()) fit->SetEnabled(false);
}

void CanvasFortressWall::DrawMajorNodeEdges() {
  for (const auto& row : nodeGroups)
    if (row) row->DrawMajorNodeEdge();
}

// Sets the status and links of a whole chain from the saved data. In a chain of four with the
// first two learned, widgets 1 and 2 become Learned, the links into 2 and 3 are filled, 3 is
// judged by level and 4 is UnLearnable. Without saved data nothing is changed.
template <typename Widget>
void CanvasFortressWall::SetupChain(std::vector<ember::Ref<Widget>>& chain, bool major) {
  FortressWallData* data = Learned();
  if (!data) return;
  Widget* lastLearned = nullptr;
  bool anyUnlearned = false;
  for (const auto& ref : chain) {
    Widget* widget = ref.Get();
    if (!widget) continue;
    if (IsLearned(*widget, *data)) {
      widget->SetNodeData(RecordOf(*widget, *data));
      widget->SetStatus(EFortressWallNodeStatus::Learned);
      lastLearned = widget;
    } else {
      anyUnlearned = true;
    }
  }
  // A link fills once the node below it is learned, the last links of a finished chain too.
  for (const auto& ref : chain) {
    if (!ref || !IsLearned(*ref, *data)) continue;
    if (Widget* next = NextIn(chain, ref.Get())) next->SetFillProgress(1);
  }
  // A finished chain has no next talent to offer, so the steps below do not apply.
  if (!anyUnlearned) return;
  // Every unlearned widget is closed first; the steps after this open at most one of them again.
  for (const auto& ref : chain) {
    Widget* widget = ref.Get();
    if (!widget || IsLearned(*widget, *data)) continue;
    widget->SetStatus(EFortressWallNodeStatus::UnLearnable);
  }
  bool nothingLearned = true;
  for (const auto& ref : chain) {
    if (ref && IsLearned(*ref, *data)) nothingLearned = false;
  }
  if (nothingLearned) {
    for (const auto& ref : chain) {
      if (!ref) continue;
      // The minor chain's first talent waits for no level; the major chain's does.
      ref->SetStatus(major ? ByLevel(*ref) : EFortressWallNodeStatus::Learnable);
      break;
    }
    return;
  }
  // lastLearned is not null here, since the case of nothing learned has returned above.
  if (Widget* next = NextIn(chain, lastLearned); next && !IsLearned(*next, *data))
    next->SetStatus(ByLevel(*next));
}

void CanvasFortressWall::SetupMajorNodes() { SetupChain(majorNodes, true); }
void CanvasFortressWall::SetupMinorNodes() { SetupChain(minorNodes, false); }

// ---- Learning and levelling

void CanvasFortressWall::HandleEventLearnedMinorNode(UIMinorFortressWallNode* node) {
  HandleEventLearnedMinorNode(node, true);
}
void CanvasFortressWall::HandleEventLearnedMajorNode(UIMajorFortressWallNode* node) {
  HandleEventLearnedMajorNode(node, true);
}
void CanvasFortressWall::HandleEventLearnedMinorNode(UIMinorFortressWallNode* node, bool closeNodeInfo) {
  HandleLearned(node, closeNodeInfo, minorNodes);
}
void CanvasFortressWall::HandleEventLearnedMajorNode(UIMajorFortressWallNode* node, bool closeNodeInfo) {
  HandleLearned(node, closeNodeInfo, majorNodes);
}

// Takes the effects of a learned talent to the rest of the screen: the bar, the panel and the next
// widget. The learned widget's own status and record are not set here. HandlePlayerLevelUp also
// calls it with closeNodeInfo false, to judge the next widget again without closing a panel the
// player is reading.
template <typename Widget>
void CanvasFortressWall::HandleLearned(Widget* node, bool closeNodeInfo,
                                       std::vector<ember::Ref<Widget>>& chain) {
  if (!node) return;
  const float height = HeightInTree(node->GetNode());
  FortressWallManager& rules = FortressWallManager::Ins();
  // Both chains share one bar, so a talent that lies no higher than one already reached in the
  // other chain need not move it.
  if (rules.IsNewHeight(height)) {
    _progressTween.Kill();
    // Starts from the height shown now, so a bar still rising from the previous talent carries on
    // without a jump.
    const float from = ProgressHeight();
    // The tween looks the screen up through a Ref at each step, so a step that runs after the
    // screen is gone does nothing.
    ember::Ref<CanvasFortressWall> self = this;
    _progressTween = ember::TweenFloat(*this, from, height, progressDuration, [self](float h) {
                       if (CanvasFortressWall* screen = self.Get()) screen->SetProgressBarHeight(h);
                     }).SetEase(EaseNamed(GetNode(), "progressEase", progressEase));
    // The final height is handed over at once, not when the tween ends; the bar on screen catches
    // up during progressDuration.
    rules.SetNewProgressHeight(height);
  }
  if (closeNodeInfo) {
    if (fortressWallInfo && fortressWallInfo->GetNode().ActiveSelf()) fortressWallInfo->CloseDirectly();
    if (UIFortressWallNode* selected = currentNode.Get()) selected->SetSelectNode(false);
    // The pending focus is not cancelled here, but FocusAsync compares currentNode after its delay
    // and so does not bring the panel back.
    currentNode = nullptr;
  }
  if (Widget* next = NextIn(chain, node)) {
    next->AnimatedFillNode();
    next->SetStatus(ByLevel(*next));
  }
}

template <typename Widget>
void CanvasFortressWall::RefreshFirst(std::vector<ember::Ref<Widget>>& chain) {
  for (const auto& ref : chain) {
    if (!ref) continue;
    ref->SetStatus(ByLevel(*ref));
    return;
  }
}

// A higher level can open the next talent of either chain. Each chain is handled on its own: with
// a learned talent the one after it is judged again, with none the first one is. If the saved data
// names a talent that has no widget in the tree, that chain is left as it is.
void CanvasFortressWall::HandlePlayerLevelUp() {
  if (!_isGenerated) return;
  if (UIMinorFortressWallNode* last = GetLastLearnedMinorNode())
    HandleEventLearnedMinorNode(last, false);
  else if (Learned() && !Learned()->GetLastLearnedMinorNode())
    RefreshFirst(minorNodes);
  if (UIMajorFortressWallNode* last = GetLastLearnedMajorNode())
    HandleEventLearnedMajorNode(last, false);
  else if (Learned() && !Learned()->GetLastLearnedMajorNode())
    RefreshFirst(majorNodes);
}

// ---- Lookups

UIMinorFortressWallNode* CanvasFortressWall::GetNextMinorNode(const UIMinorFortressWallNode* node) const {
  return NextIn(minorNodes, node);
}
UIMajorFortressWallNode* CanvasFortressWall::GetNextMajorNode(const UIMajorFortressWallNode* node) const {
  return NextIn(majorNodes, node);
}

UIMinorFortressWallNode* CanvasFortressWall::GetLastLearnedMinorNode() const {
  FortressWallData* data = Learned();
  FortressWallNodePtr last = data ? data->GetLastLearnedMinorNode() : nullptr;
  return last ? WithId(minorNodes, last->id) : nullptr;
}

UIMajorFortressWallNode* CanvasFortressWall::GetLastLearnedMajorNode() const {
  FortressWallData* data = Learned();
  FortressWallNodePtr last = data ? data->GetLastLearnedMajorNode() : nullptr;
  return last ? WithId(majorNodes, last->id) : nullptr;
}

UIFortressWallNodeGroup* CanvasFortressWall::GetNodeGroupWithMajorNodeId(int id) const {
  for (const auto& row : nodeGroups) {
    if (row && row->HasMajorNode() && row->GetMajorNodeId() == id) return row.Get();
  }
  return nullptr;
}

// An unknown id gives (0, 0), which a caller cannot tell from a node that really lies there.
ember::Vec2 CanvasFortressWall::GetMinorNodePositionById(int id) const {
  UIMinorFortressWallNode* node = WithId(minorNodes, id);
  return node ? ember::ui::CentreOf(node->GetNode()) : ember::Vec2{};
}

// Null never matches, not even while no node is selected.
bool CanvasFortressWall::IsTheSameNode(const UIFortressWallNode* node) const {
  return currentNode && currentNode.Get() == node;
}

// Both parts are needed: FocusAsync opens the bubble before ShowPanel chooses what it shows.
bool CanvasFortressWall::IsNodeInfoOpened() const {
  return fortressWallInfo && fortressWallInfo->GetNode().ActiveInHierarchy() &&
         fortressWallInfo->CurrentNodeInfo();
}

ember::Vec2 CanvasFortressWall::UnlockPos() const {
  UIFortressWallNodeInfo* panel = fortressWallInfo ? fortressWallInfo->CurrentNodeInfo() : nullptr;
  return panel ? panel->UnlockPos() : ember::Vec2{};
}

// Measured from the content's lower edge to the node's centre, so scrolling, which moves both,
// does not change it. A lower edge at y -200 and a centre at y 350 give 550.
float CanvasFortressWall::HeightInTree(const ember::Node& node) const {
  if (!rectTfContent) return 0;
  const auto* rect = node.GetComponent<ember::ui::Rect>();
  const ember::Vec2 centre = rect ? rect->UiBounds().Centre() : node.WorldPosition();
  return centre.y - rectTfContent->UiBounds().min.y;
}

float CanvasFortressWall::ProgressHeight() const { return rectTfProgress ? rectTfProgress->size.y : 0; }

void CanvasFortressWall::SetProgressBarHeight(float height) {
  if (rectTfProgress) rectTfProgress->size.y = height;
}

// ---- Focus and scrolling

void CanvasFortressWall::CancelCurrentFocus() {
  if (_focusCts) _focusCts->Cancel();
  _focusCts.reset();
}

// Cancelling matters as much as deselecting: a focus still in its delay would otherwise show the
// panel after the close.
void CanvasFortressWall::HandleEventCloseNodeInfo() {
  if (UIFortressWallNode* selected = currentNode.Get()) selected->SetSelectNode(false);
  currentNode = nullptr;
  CancelCurrentFocus();
}

ember::Task<> CanvasFortressWall::FocusOnMinorNodeAsync(UIMinorFortressWallNode* node) {
  return FocusAsync(node, false);
}
ember::Task<> CanvasFortressWall::FocusOnMajorNodeAsync(UIMajorFortressWallNode* node) {
  return FocusAsync(node, true);
}

// The casts are unchecked, so major must match the node's real type, as it does in the two public
// focus methods.
void CanvasFortressWall::ShowPanel(UIFortressWallNode* node, bool major) {
  if (!fortressWallInfo || !node) return;
  if (major)
    fortressWallInfo->ShowMajorNodeInfo(static_cast<UIMajorFortressWallNode*>(node));
  else
    fortressWallInfo->ShowMinorNodeInfo(static_cast<UIMinorFortressWallNode*>(node));
}

template <typename Widget>
ember::Task<> CanvasFortressWall::FocusAsync(Widget* node, bool major) {
  if (!node) co_return;
  if (UIFortressWallNode* selected = currentNode.Get()) selected->SetSelectNode(false);
  currentNode = node;
  node->SetSelectNode(true);
  // One focus is live at a time: the older one is cancelled before this one gets its own source,
  // and sees it at its next check.
  CancelCurrentFocus();
  _focusCts = std::make_unique<ember::CancellationSource>();
  ember::CancellationToken token = _focusCts->Token();
  if (fortressWallInfo) {
    ember::Node& bubble = fortressWallInfo->GetNode();
    if (!bubble.ActiveSelf()) {
      fortressWallInfo->Setup();
      fortressWallInfo->Open();
    }
  }
  // 50 lies between the default thresholds, so without a viewport, or with one of no height, the
  // panel shows at once and nothing scrolls.
  float percent = 50;
  if (rectTfViewport) {
    const ember::Box view = rectTfViewport->UiBounds();
    const auto* rect = node->GetNode().template GetComponent<ember::ui::Rect>();
    const float y = rect ? rect->UiBounds().Centre().y : node->GetNode().WorldPosition().y;
    const float height = view.Size().y;
    // 0 is the bottom of the view and 100 the top. In a view from y 100 with a height of 800, a
    // node at y 820 is at 90, above the default topThreshold of 80, so the view scrolls up.
    if (height > 0) percent = (y - view.min.y) / height * 100;
  }
  if (percent >= bottomThreshold && percent <= topThreshold) {
    ShowPanel(node, major);
    co_return;
  }
  // The scroll is a fixed step, not aimed at the node. Near the bottom there is no scroll, but the
  // delay below still applies.
  if (percent > topThreshold)
    ScrollUp();
  else if (!IsNearBottom())
    ScrollDown();
  // Scaled time, so a paused lobby holds the panel back too; a newer focus cancels this one.
  for (double waited = 0; waited < delayShowInfo; waited += Time().delta) {
    if (token.IsCancelled()) co_return;
    co_await ember::NextFrame();
  }
  // The loop does not look at the token after its last wait, so it is checked once more. The
  // comparison with currentNode also covers a selection cleared without a cancel, and comes before
  // node is used again.
  if (token.IsCancelled() || currentNode.Get() != node) co_return;
  ShowPanel(node, major);
}

// A second call drops what is left of the running scroll and starts from the position reached so
// far, so quick calls do not add up to full steps.
void CanvasFortressWall::ScrollBy(float dy) {
  if (!scrollRect) return;
  _scrollTween.Kill();
  ember::Ref<ember::ui::ScrollView> view = scrollRect;
  const ember::Vec2 from = scrollRect->Position();
  _scrollTween = ember::TweenVec2(*this, from, from + ember::Vec2(0, dy), smoothTime, [view](ember::Vec2 p) {
                   if (ember::ui::ScrollView* scroll = view.Get()) scroll->SetPosition(p);
                 }).SetEase(EaseNamed(GetNode(), "easeSmooth", easeSmooth));
}

// The view's position grows as the content moves up: up shows the higher rows.
void CanvasFortressWall::ScrollUp() { ScrollBy(-scrollDownAmount); }
// The amounts are named for the way the content moves, hence scrollUpAmount for scrolling down.
// With the default of 300, position 700 goes to 1000.
void CanvasFortressWall::ScrollDown() { ScrollBy(scrollUpAmount); }

// Keeps FocusAsync from scrolling down when little is left below. With the default tolerance of
// 200 and a maximum of 2000, position 1850 counts as near. Without a scroll view the answer is
// true, so no scroll is tried.
bool CanvasFortressWall::IsNearBottom() const {
  if (!scrollRect) return true;
  return std::abs(scrollRect->MaxPosition().y - scrollRect->Position().y) <= bottomScrollTolerance;
}

void CanvasFortressWall::FocusOnCurrentNode() {
  if (!scrollRect || !_isGenerated) return;
  FortressWallData* data = Learned();
  const float progress = data ? data->progressHeight : 0;
  // The content's height is read afresh, with the value kept from the build as fallback; the
  // viewport's height is always the one from the build.
  const float content = rectTfContent ? rectTfContent->Size().y : _rectTfContentSizeDeltaY;
  // Movement left over from a drag would carry the view away from the position set next.
  scrollRect->StopMovement();
  // The position counts from the top and the progress from the bottom, hence the subtraction; half
  // a viewport more puts the bar's top in the middle. Content 5000, progress 1200 and viewport
  // 1000 give 3300, a view from 3300 to 4300 whose middle, 3800, is 1200 above the bottom.
  scrollRect->SetPosition({scrollRect->Position().x, content - progress - _viewportHeight * 0.5f});
}

}  // namespace emberwall
