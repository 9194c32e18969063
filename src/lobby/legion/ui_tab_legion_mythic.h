// The Legion screen's Mythic tab: the owned Mythic heroes, then every Mythic hero not yet owned (most pieces
// first), and a counter of how many of the table's Mythic heroes the player owns. A Mythic hero unlocked
// while the tab is up moves from the lower grid to the upper one, and the counter follows.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/game_events.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

// One grid of hero cells with the ids it holds, in order.
class UILegionMythicSector : public CachedBehaviour {
 public:
  ember::Ref<UILegionHeroSelector> heroSelector;  // the switched-off cell template
  ember::Ref<ember::Node> rectTfGrid;
  std::vector<ember::Ref<UILegionHeroSelector>> selectors;

  UILegionHeroSelector* Add(const std::string& hero_id);
  bool Remove(const std::string& hero_id);
  UILegionHeroSelector* Find(const std::string& hero_id) const;
  std::vector<std::string> HeroIds() const;

  DESCRIBE(UILegionMythicSector, CachedBehaviour, heroSelector, rectTfGrid)
};

class UITabLegionMythic : public UIView {
 public:
  ember::Ref<UILegionMythicSector> ownedSector;
  ember::Ref<UILegionMythicSector> notOwnedSector;
  ember::Ref<LocalizeStringEvent> heroCollectionLse;
  ember::Ref<ember::ui::Label> txtHeroCollection;

  void Initialization() override;
  void Show(bool instant = false) override;
  // Both grids from the save, then the counter.
  void Setup();
  ember::Task<> RebuildLayoutAsync(std::string hero_id);
  void UpdateTotalLegions();
  UILegionHeroSelector* GetHeroSelector(const std::string& hero_id) const;
  void Refresh(const std::string& hero_id);

  DESCRIBE(UITabLegionMythic, UIView, ownedSector, notOwnedSector, heroCollectionLse, txtHeroCollection)

 protected:
  void OnDestroy() override;

 private:
  SignalEvent<HeroUnlockedSignal>::Handle unlocked_;
};

}  // namespace emberwall
