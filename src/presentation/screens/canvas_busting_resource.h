// CanvasBustingResource bursts a few copies of each reward's icon out of the screen's centre and flies them
// to where that resource is counted. The lobby's screens register those places by resource type; a type with
// no place fades out around the centre instead. At most `amount` icons burst for one reward, and a reward of
// fewer units bursts one icon a unit.
#pragma once

#include <map>

#include "config/game_resource.h"
#include "foundation/object_pool.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_busting_game_resource.h"

namespace emberwall {

class CanvasBustingResource : public UICanvas {
 public:
  ember::Ref<GameObjectPoolController> pool;
  ember::Ref<ember::Node> tfCenter;
  // The switched-off icon the pool copies, and where the copies fly; set on the pool at first use.
  ember::Ref<ember::Node> iconPrefab;
  ember::Ref<ember::Node> iconParent;
  int amount = 5;

  // Adds every entry; a type already registered is an error (reported, the old place kept).
  void SetupDictionary(const std::map<EResourceType, ember::Vec2>& positions);
  // Sets or replaces the place of one type.
  void SetupDictionary(EResourceType type, ember::Vec2 position);
  void ShowResourceReward(const GameResourcePtr& reward);
  // The icon count starts at `amount` for the whole list and only falls: a small reward early in the list
  // lowers the count of every later one.
  void ShowResourceReward(const GameResourceList& rewards);
  const std::map<EResourceType, ember::Vec2>& Targets() const { return pos_dict_; }

 protected:
  void OnDestroy() override;

 private:
  void Burst(const GameResource& reward, int count);

  std::map<EResourceType, ember::Vec2> pos_dict_;

  DESCRIBE(CanvasBustingResource, UICanvas, pool, tfCenter, iconPrefab, iconParent, amount)
};

}  // namespace emberwall
