#include "presentation/ui_anim/disable_after_for_a_while.h"

namespace emberwall {

namespace {
std::function<bool()>& PointerDown() {
  static std::function<bool()> source;
  return source;
}
}  // namespace

void DisableAfterForAWhile::SetPointerDownSource(std::function<bool()> source) {
  PointerDown() = std::move(source);
}

void DisableAfterForAWhile::OnEnable() { remaining_ = activeTime; }

void DisableAfterForAWhile::Update() {
  if (disableOnPlayerTouchScreen && PointerDown() && PointerDown()()) {
    GetNode().SetActive(false);
    return;
  }
  if (remaining_ <= 0) {
    GetNode().SetActive(false);
  } else {
    remaining_ -= DeltaTime();
  }
}

void DisableAfterForAWhile::OnDisable() {
  if (std::function<void()> call = onDisable) call();
}

}  // namespace emberwall
