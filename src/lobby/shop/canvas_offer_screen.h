// The base of the screens that sell a pass or a membership: it tells whoever opened it when it closes, by
// the close button, a tap outside or the back key alike. OfferScreenWatch is how a card that opened one hears
// of its close once.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasOfferScreen : public UICanvas {
 public:
  // Raised whenever the screen closes.
  ember::Event<>& OnClickClose() { return on_close_; }
  void BackKey() override { CloseDirectly(); }
  void CloseDirectly() override {
    UICanvas::CloseDirectly();
    on_close_.Invoke();
  }

  DESCRIBE(CanvasOfferScreen, UICanvas)

 private:
  ember::Event<> on_close_;
};

// The one screen a card opened and watches; a new watch or Forget() drops the one before.
class OfferScreenWatch {
 public:
  // `on_closed` runs once, after the watch is dropped, while `owner` lives.
  void Watch(CanvasOfferScreen& screen, ember::Lifetime owner, std::function<void()> on_closed) {
    Forget();
    screen_ = &screen;
    listener_ = screen.OnClickClose().Add(owner, [this, on_closed = std::move(on_closed)] {
      // Dropping the watch removes this listener: what it runs is taken out first.
      std::function<void()> run = on_closed;
      Forget();
      run();
    });
  }
  void Forget() {
    if (CanvasOfferScreen* live = screen_.Get(); live && listener_) live->OnClickClose().Remove(listener_);
    listener_ = {};
    screen_ = {};
  }

 private:
  ember::Ref<CanvasOfferScreen> screen_;
  ember::ListenerId listener_;
};

}  // namespace emberwall
