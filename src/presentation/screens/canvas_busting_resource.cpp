/*
 * Turns rewards into bursts of pooled icons. The count comes from the reward's amount and a limit,
 * and the registered place of its resource type decides whether an icon flies there or fades. The
 * places last until the screen is destroyed.
 */
#include "presentation/screens/canvas_busting_resource.h"

#include <string>

#include "engine/core/error.h"
#include "engine/core/node.h"

namespace emberwall {
namespace {

// The count for a reward: `limit`, or the reward's amount when that is smaller (0 for none or less).
int CountFor(const GameResource& reward, int limit) {
  // The amount is compared as a BigNumber and converted to int only when it is no larger than the
  // limit. With limit 5, an amount of 3 gives 3 and an amount of a million gives 5.
  BigNumber value = reward.GetAmount();
  if (!(BigNumber(0) < value)) return 0;
  if (!(BigNumber(limit) < value)) return value.ToInt();
  return limit;
}

}  // namespace

void CanvasBustingResource::SetupDictionary(const std::map<EResourceType, ember::Vec2>& positions) {
  for (const auto& [type, position] : positions) {
    if (!pos_dict_.emplace(type, position).second)
      ember::LogError("CanvasBustingResource: the place of " + std::string(ember::EnumName(type)) +
                      " is registered already");
  }
}

void CanvasBustingResource::SetupDictionary(EResourceType type, ember::Vec2 position) {
  pos_dict_[type] = position;
}

void CanvasBustingResource::OnDestroy() {
  pos_dict_.clear();
  UICanvas::OnDestroy();
}

void CanvasBustingResource::ShowResourceReward(const GameResourcePtr& reward) {
  if (reward) Burst(*reward, CountFor(*reward, amount));
}

void CanvasBustingResource::ShowResourceReward(const GameResourceList& rewards) {
  int count = amount;
  for (const GameResourcePtr& reward : rewards) {
    if (!reward) continue;
    // The last count becomes the next limit: with `amount` 5, rewards of 10, 2 and 8 units burst
    // 5, 2 and 2 icons.
    count = CountFor(*reward, count);
    Burst(*reward, count);
  }
}

void CanvasBustingResource::Burst(const GameResource& reward, int count) {
  GameObjectPoolController* source = pool.Get();
  if (!source) return;
  // A pool that already has a prefab keeps it, along with its container.
  if (!source->Prefab() && iconPrefab) {
    source->SetPrefab(*iconPrefab);
    if (iconParent) source->SetContainer(*iconParent);
  }
  ember::Vec2 start = tfCenter ? tfCenter->WorldPosition() : GetNode().WorldPosition();
  EResourceType type = reward.GetResourceType();
  auto target = pos_dict_.find(type);
  for (int i = 0; i < count; ++i) {
    auto* icon = source->GetObjectFromPool<UIBustingGameResource>();
    // When the pool yields no icon, the rest of this burst is dropped.
    if (!icon) return;
    if (target != pos_dict_.end())
      icon->Setup(type, start, target->second, nullptr);
    else
      icon->SetupFade(type, start, nullptr);
  }
}

}  // namespace emberwall
