/*
 * Shows a small bubble of rewards next to the element that asked for it. Each reward takes a cell
 * from a pool, the row is laid out, and then the bubble is pinned to the source rect. Closing
 * hands the cells back for the next showing.
 */
#include "lobby/quests/canvas_progress_reward_info.h"

#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/ui/rect.h"
#include "foundation/number_text.h"
#include "foundation/object_pool.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {

void UIProgressRewardGameResource::Setup(const GameResourcePtr& gameResource) {
  if (!gameResource) return;
  type = gameResource->GetResourceType();
  if (ember::ui::Image* icon = imgIcon.Get()) {
    if (const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig())
      icon->SetSprite(sprites->GetResourceIcon(type));
  }
  if (ember::ui::Label* amount = txtAmount.Get()) {
    std::string text = "x{0}";
    // Replaces the three characters of the placeholder after the x, so an amount of 250 reads
    // x250.
    text.replace(1, 3, GroupThousands(gameResource->GetAmount().ToInt()));
    amount->SetText(text);
  }
}

void UIProgressRewardGameResource::Start() {
  CachedBehaviour::Start();
  if (ember::ui::Button* button = btnClick.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickShowInfo(); });
}

void UIProgressRewardGameResource::OnClickShowInfo() { ResourceTooltip::Open(type, GetNode()); }

void CanvasProgressRewardInfo::AddCell(const GameResourcePtr& reward) {
  GameObjectPoolController* pool = uiResourcePool.Get();
  if (!pool) return;
  // The pool is set up on first use and keeps its template afterwards. With no template at all, no
  // cell is added.
  if (!pool->Prefab() && cellPrefab) {
    pool->SetPrefab(*cellPrefab);
    if (cellParent) pool->SetContainer(*cellParent);
  }
  if (!pool->Prefab()) return;
  // A kept bubble hands out cells switched off by its last close: each is switched on as it is filled.
  ember::Node& cell = pool->GetObjectFromPool();
  cell.SetActive(true);
  if (auto* shown = cell.GetComponent<UIProgressRewardGameResource>()) shown->Setup(reward);
}

void CanvasProgressRewardInfo::ShowProgressRewardInfo(const GameResourcePtr& reward,
                                                      const ember::ui::Rect& sourceRect) {
  _reward = reward;
  AddCell(reward);
  SetPosition(sourceRect);
}

// Cells are only added here, so showing again without a close in between puts the new rewards
// beside the old ones.
void CanvasProgressRewardInfo::ShowProgressRewardInfo(const GameResourceList& rewards,
                                                      const ember::ui::Rect& sourceRect) {
  for (const GameResourcePtr& reward : rewards) AddCell(reward);
  SetPosition(sourceRect);
}

void CanvasProgressRewardInfo::SetPosition(const ember::ui::Rect& sourceRect) {
  if (cellParent) {
    // The row is rebuilt before pinning so that its layout already counts the cells just added.
    if (auto* row = cellParent->GetComponent<ember::ui::Rect>()) row->Rebuild();
  }
  PinBubbleTo(rectTfContent.Get(), sourceRect, _offset);
}

void CanvasProgressRewardInfo::CloseDirectly() {
  CanvasTooltip::CloseDirectly();
  // Without this, the next showing would still display the cells of this one.
  if (GameObjectPoolController* pool = uiResourcePool.Get()) pool->DisableAllObjectInPool();
}

}  // namespace emberwall
