// A developer's screen for the desktop's outside services: one button shows a rewarded house ad, one asks
// the store for a test product, and a line says what came back. Playtest scripts use it to tap the ad card
// and the store sheet as a player would, before the game's own screens ask for them.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_info.h"
#include "engine/ui/label.h"

namespace emberwall {

class PlatformTryout final : public ember::Component {
 public:
  std::string placement = "tryout";
  std::string product_id = "gem_pack_1";
  ember::Ref<ember::ui::Label> result;  // "rewarded, closed", "closed", "purchased", "failed", "deferred"

  void WatchAd();
  void Buy();

  static void DescribeMore(ember::TypeInfo& info);

 private:
  void Say(std::string text);
  std::string said_;

  DESCRIBE(PlatformTryout, ember::Component, placement, product_id, result)
};

}  // namespace emberwall
