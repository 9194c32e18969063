// The chest of a gacha screen, on its rig: closed it idles; an opening plays the animation of the result's
// best tier, chimes at each card the rig throws out (its events "0", "1" and "2") and reports its end, after
// which the screen shows what came out.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "presentation/anim/skeleton_controller_graphic.h"

namespace ember::ui {
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class GachaChest final {
 public:
  struct Animations {
    const char* idle;
    std::array<const char*, 3> openings;  // by rising tier
  };

  GachaChest() = default;
  // A copied screen binds its own chest.
  GachaChest(const GachaChest&) {}
  GachaChest& operator=(const GachaChest&) { return *this; }

  // Binds the rig once (later calls do nothing): `chime` is the sound of each card, `on_opened` runs when an
  // opening ends.
  void Bind(ember::Ref<ember::ui::SkeletonGraphic> rig, const Animations& names, std::string chime,
            std::function<void()> on_opened);
  bool IsBound() const { return idle_ != nullptr; }
  void Idle();
  void Open(const char* opening);

  // The rig's events at which a card comes out.
  static bool IsCardEvent(std::string_view event);

 private:
  void Play(const char* name, bool loop);

  SkeletonControllerGraphic rig_;
  const char* idle_ = nullptr;
};

}  // namespace emberwall
