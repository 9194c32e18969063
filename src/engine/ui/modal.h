// A Modal is a pop-up window over the screen (settings, rewards, a confirmation): it springs in when it
// opens, takes the back key while it is the newest one open, and springs out and switches off (or is
// destroyed) when closed. Its node's CanvasGroup fades it and keeps it from being tapped while it animates
// out. Pulse is the kit's idle nudge: a pointing hand or a "new" badge that breathes in scale.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/type_info.h"

namespace ember::ui {

class Modal final : public Component {
 public:
  bool destroy_on_close = false;
  bool close_on_back = true;
  float open_seconds = 0.28f;
  float close_seconds = 0.16f;
  std::string title;  // when set, shown by the Label with id "title" below
  Ref<Node> panel;    // optional: the part that springs (the whole node when unset)
  Event<> onClosed;

  void Close();
  bool IsClosing() const { return closing_; }

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Node& Springing() const;

  bool closing_ = false;
  ListenerId back_;
  Tween tween_;

  DESCRIBE(Modal, Component, title, destroy_on_close, close_on_back, open_seconds, close_seconds, onClosed)
};

class Pulse final : public Component {
 public:
  float scale = 1.12f;
  float seconds = 0.5f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween tween_;
  Vec2 rest_{1, 1};

  DESCRIBE(Pulse, Component, scale, seconds)
};

}  // namespace ember::ui

namespace ember::ui {

// Shows or hides another node when a button calls it by name (onClick="Open"): a pop-up from a screen's
// button, with no code of its own.
class Opener final : public Component {
 public:
  Ref<Node> target;

  void Open();
  void Hide();
  void Flip();

  static void DescribeMore(TypeInfo& info);
  DESCRIBE(Opener, Component, target)
};

}  // namespace ember::ui
