// The favourite toggle of a Mythic hero. The favourite is one hero id in the save, which the run's spin
// leans towards; a tap makes this hero the favourite when the player owns it as a Mythic hero. There is no
// way back to none: tapping the current favourite does nothing.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class UIMarkFavorite : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> goFavoriteOn;
  ember::Ref<ember::Node> goFavoriteOff;
  ember::Ref<ember::ui::Button> btnMarkFavorite;

  void Start() override;
  void Setup(const std::string& hero_id);
  void UpdateData(bool is_favorite);
  // True when it made this hero the favourite (and saved).
  bool MarkFavorite();
  const std::string& HeroId() const { return _heroId; }

  DESCRIBE(UIMarkFavorite, CachedBehaviour, goFavoriteOn, goFavoriteOff, btnMarkFavorite)

 private:
  std::string _heroId;
  bool bound_ = false;
};

}  // namespace emberwall
