/*
 * Draws one talent of the tree and turns a tap into a focus request to CanvasFortressWall.
 * SetStatus stores the status and then applies its look: lock, red dot and pulsing light.
 * FollowPrice repeats the dot test whenever the wallet amount changes. The minor and major widgets
 * supply the config, the price test and the focus call, so their Setup has to run before level, id
 * or price mean anything. Running tweens are kept in members so that they can be killed before a
 * restart and on destruction.
 */
#include "lobby/fortress/ui_fortress_wall_node.h"

#include <stdexcept>

#include "config/fortress_wall_global_data_config.h"
#include "config/game_resource.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "lobby/fortress/canvas_fortress_wall.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/fortress/ui_fortress_wall_node_group.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/ui_anim/ui_ease.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Without a save or a profile the level is 0, so nodes that require a higher level stay locked.
int PlayerLevel() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data && data->ProfileData ? data->ProfileData->GetLevel() : 0;
}

CanvasFortressWall* Screen() {
  UIManager* screens = UIManager::Find();
  return screens ? screens->GetUI<CanvasFortressWall>() : nullptr;
}

}  // namespace

void UIFortressWallNode::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIFortressWallNode::goAnim>("goAnim", true));
  info.methods.push_back(EMBER_METHOD(UIFortressWallNode, OnClickSelect));
}

void UIFortressWallNode::SetStatus(EFortressWallNodeStatus status) {
  // Stored before the look is applied, because ShowDot reads it. None changes the stored status
  // but leaves the look alone.
  nodeStatus_ = status;
  switch (status) {
    case EFortressWallNodeStatus::None: return;
    case EFortressWallNodeStatus::UnLearnable: SetStatusUnLearnable(); return;
    case EFortressWallNodeStatus::Learnable: SetStatusLearnable(); return;
    case EFortressWallNodeStatus::Learned: SetStatusLearned(); return;
  }
  throw std::out_of_range("status");
}

void UIFortressWallNode::StopLight() {
  tweenLearnableLight_.Kill();
  // The pulse can be stopped anywhere between 0.5 and 1, so full alpha is restored for the next
  // use.
  if (imgLearnableLight) imgLearnableLight->color.a = 1;
}

void UIFortressWallNode::SetStatusUnLearnable() {
  SetShown(goLearnable, false);
  SetShown(goImgLock, true);
  StopLight();
  if (imgLearnableLight) imgLearnableLight->GetNode().SetActive(false);
}

// Its red dot only while the wallet can pay: a talent whose price the player lacks still glows and opens
// its panel, but nothing waits behind a dot.
void UIFortressWallNode::ShowDot() {
  // Wallet changes arrive in any status, so the status is tested too: Gold earned after the node
  // was learned does not bring the dot back.
  SetShown(goLearnable, nodeStatus_ == EFortressWallNodeStatus::Learnable && CanAfford());
}

void UIFortressWallNode::FollowPrice(EResourceType currency) {
  // When the wallet has no entry for the currency nothing is subscribed, and the dot changes only
  // with the status.
  if (GameResourcePtr held = UserResource::GetResource(currency))
    held->Amount.Subscribe(ember::Lifetime(*this), [this](const BigNumber&) { ShowDot(); });
}

void UIFortressWallNode::SetStatusLearnable() {
  ShowDot();
  SetShown(goImgLock, false);  // a talent that can be learned now is not shown locked
  // Ends an earlier pulse first, so that setting the same status twice does not leave two tweens
  // writing one alpha.
  StopLight();
  if (!imgLearnableLight) return;
  imgLearnableLight->GetNode().SetActive(true);
  // The tween holds a reference and tests it at each step, since the image can go before the tween
  // does.
  ember::Ref<ember::ui::Image> light = imgLearnableLight;
  // Fades from 1 to 0.5 and back until StopLight or OnDestroy kills it. One full pulse takes twice
  // lightFadeDuration.
  tweenLearnableLight_ = ember::TweenFloat(*this, 1.0f, 0.5f, lightFadeDuration, [light](float alpha) {
                           if (ember::ui::Image* image = light.Get()) image->color.a = alpha;
                         }).SetLoops(-1, ember::LoopType::Yoyo);
}

void UIFortressWallNode::SetStatusLearned() {
  SetShown(goLearnable, false);
  SetShown(goImgLock, false);
  StopLight();
  if (imgLearnableLight) imgLearnableLight->GetNode().SetActive(false);
}

void UIFortressWallNode::SetSelectNode(bool selected) { SetShown(goSelect, selected); }

void UIFortressWallNode::HideImageFill() { SetShown(goFill, false); }

void UIFortressWallNode::AnimatedFillNode() {
  // The old fill is stopped so that two tweens do not write the same amount.
  tweenFill_.Kill();
  if (!imgFill) return;
  ember::Ref<ember::ui::Image> fill = imgFill;
  // Starts from the present amount rather than 0: a fill at 0.4 goes on to 1, and still takes the
  // whole fillDuration.
  tweenFill_ = ember::TweenFloat(*this, imgFill->fill_amount, 1.0f, fillDuration, [fill](float amount) {
                 if (ember::ui::Image* image = fill.Get()) image->fill_amount = amount;
               }).SetEase(EaseNamed(GetNode(), "fillEase", fillEase));
}

void UIFortressWallNode::SetFillProgress(float progress) {
  if (imgFill) imgFill->fill_amount = progress;
}

// Tests the level alone; neither the price nor the place in the chain counts here.
bool UIFortressWallNode::IsNodeLearnable() const { return PlayerLevel() >= LevelRequire(); }

void UIFortressWallNode::PlayAnimFx() {
  if (!goAnim) return;
  // Stops a burst still running, whose closing callback would otherwise hide the new one early.
  tweenAnim_.Kill();
  ember::Node& burst = *goAnim;
  burst.SetActive(true);
  // The last run left the burst at 1.3, so the small scale is set now and not left to the tween's
  // first step.
  burst.SetScale({0.4f, 0.4f});
  ember::Sequence sequence(*this);
  // Grows from 0.4 to 1.3 in 0.45 seconds; OutBack overshoots the target before settling on it.
  sequence.Append(ScaleBetween(burst, {0.4f, 0.4f}, {1.3f, 1.3f}, 0.45, ember::Ease::OutBack));
  sequence.AppendCallback([self = ember::Ref<UIFortressWallNode>(this)] {
    if (UIFortressWallNode* node = self.Get()) node->ResetAnim();
  });
  tweenAnim_ = sequence;
}

void UIFortressWallNode::ResetAnim() { SetShown(goAnim, false); }

// A plain method that starts the virtual coroutine, so a tap reaches the minor or major override.
// The task is not awaited here.
void UIFortressWallNode::OnClickSelect() { OnClickSelectAsync(); }

// The base has nothing to focus on and just lets one frame pass.
ember::Task<> UIFortressWallNode::OnClickSelectAsync() { co_await ember::NextFrame(); }

void UIFortressWallNode::OnDestroy() {
  // The tweens end before the base class tears the widget down, so their callbacks no longer run
  // against it.
  tweenLearnableLight_.Kill();
  tweenFill_.Kill();
  tweenAnim_.Kill();
  UIComponent::OnDestroy();
}

// ---- Minor

void UIMinorFortressWallNode::Setup(UIFortressWallNodeGroup* group,
                                    const FortressWallMinorNodeDataConfig* config) {
  uiNodeGroup_ = group;
  _nodeConfig = config;
  const FortressWallGlobalDataConfig* table = GlobalDataConfigLoader::Ins().FortressWallConfig();
  // The icon stays as the prefab has it when the table or the config is missing.
  if (imgIcon && table && config) imgIcon->SetSprite(table->GetMinorNodeIcon(config->nodeType));
  // Has to be the currency CanAffordMinorNode tests, or the dot would not react when the price
  // comes within reach.
  FollowPrice(EResourceType::Gold);
}

bool UIMinorFortressWallNode::CanAfford() const {
  return FortressWallManager::CanAffordMinorNode(_nodeConfig);
}

UIFortressWallNodeGroup* UIMinorFortressWallNode::UINodeGroup() const { return uiNodeGroup_.Get(); }

// Without a config both values are 0, a level requirement that a player at level 0 already meets.
int UIMinorFortressWallNode::LevelRequire() const { return _nodeConfig ? _nodeConfig->levelRequire : 0; }
int UIMinorFortressWallNode::NodeId() const { return _nodeConfig ? _nodeConfig->id : 0; }

void UIMinorFortressWallNode::SetStatusLearned() {
  UIFortressWallNode::SetStatusLearned();
  SetShown(goImgLock, false);
}

ember::Task<> UIMinorFortressWallNode::OnClickSelectAsync() {
  CanvasFortressWall* screen = Screen();
  if (!screen || isFocusing_ || screen->IsTheSameNode(this)) co_return;
  // Set before the await, so a second tap while the screen is still moving returns at once.
  isFocusing_ = true;
  // The destructor resets the flag however the coroutine ends, by return, exception or
  // cancellation. A flag left set would make the node ignore later taps.
  struct Clear {
    UIMinorFortressWallNode* node;
    ~Clear() { node->isFocusing_ = false; }
  } clear{this};
  co_await screen->FocusOnMinorNodeAsync(this);
}

// ---- Major

void UIMajorFortressWallNode::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIMajorFortressWallNode::uiEdge>("uiEdge", true));
}

void UIMajorFortressWallNode::Setup(const FortressWallMajorNodeDataConfig* config) {
  _nodeConfig = config;
  const FortressWallGlobalDataConfig* table = GlobalDataConfigLoader::Ins().FortressWallConfig();
  if (imgIcon && table && config) imgIcon->SetSprite(table->GetMajorNodeIcon(config->nodeType));
  // Follows Blood Stone, the currency of the major price test.
  FollowPrice(EResourceType::BloodStone);
}

bool UIMajorFortressWallNode::CanAfford() const {
  return FortressWallManager::CanAffordMajorNode(_nodeConfig);
}

int UIMajorFortressWallNode::LevelRequire() const { return _nodeConfig ? _nodeConfig->levelRequire : 0; }
int UIMajorFortressWallNode::NodeId() const { return _nodeConfig ? _nodeConfig->id : 0; }

// A major node shows progress on its edge, so the override passes the value there and leaves
// imgFill untouched.
void UIMajorFortressWallNode::SetFillProgress(float progress) {
  if (uiEdge) uiEdge->SetFillProgress(progress);
}

// The short form starts the edge at this node.
void UIMajorFortressWallNode::DrawEdge(ember::Node& end) { DrawEdge(GetNode(), end); }

void UIMajorFortressWallNode::DrawEdge(ember::Node& start, ember::Node& end) {
  if (uiEdge) uiEdge->Setup(start, end);
}

ember::Task<> UIMajorFortressWallNode::OnClickSelectAsync() {
  CanvasFortressWall* screen = Screen();
  // Ignored without a screen, during a running focus, or when this node is already the selected
  // one.
  if (!screen || isFocusing_ || screen->IsTheSameNode(this)) co_return;
  isFocusing_ = true;
  struct Clear {
    UIMajorFortressWallNode* node;
    ~Clear() { node->isFocusing_ = false; }
  } clear{this};
  try {
    co_await screen->FocusOnMajorNodeAsync(this);
  } catch (const ember::TaskCancelled&) {
    // Cancellation is passed on and not logged, because it is no failure. Its handler stands first
    // so that the general one below cannot take it.
    throw;
  } catch (const std::exception& error) {
    ember::LogError(std::string("Fortress wall focus: ") + error.what());
  }
}

}  // namespace emberwall
