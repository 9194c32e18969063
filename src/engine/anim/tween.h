// Tweens move a value from one end to another over time with an easing: a button's squash, a pop-up's spring,
// a reward flying to its counter, a bar filling. Sequences chain them with gaps and callbacks. Every tween
// has an owner and stops quietly when the owner dies; it runs in game time unless told to use real time (so a
// pause menu can still animate at a time scale of 0). Tweens advance in the frame's waits phase.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace ember {

class Node;

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};
// t in [0, 1] to eased progress; 0 and 1 map to themselves.
float ApplyEase(Ease ease, float t);
// "linear", "in-quad", "out-back"...: the names content uses. False for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

enum class LoopType : std::uint8_t { Restart, Yoyo };

// A handle to a running tween or sequence; copying it copies the handle. Inert once the tween has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}  // made by the tween system

  bool Active() const;
  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);
  // loops < 0 repeats for ever; a completion is raised only when the last loop ends.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetRealtime(bool realtime = true);
  Tween& OnComplete(std::function<void()> done);
  // Ends it now. With complete, the value jumps to its end and OnComplete runs.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Seconds of one loop, delay excluded.
  double Duration() const;

  std::uint64_t Id() const { return id_; }
  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  std::uint64_t id_ = 0;
};

// A value tween: `apply` gets the eased value from `from` to `to` each frame, and `to` exactly at the end.
Tween TweenFloat(Lifetime owner, float from, float to, double seconds, std::function<void(float)> apply);
Tween TweenVec2(Lifetime owner, Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> apply);
Tween TweenColor(Lifetime owner, Color from, Color to, double seconds, std::function<void(Color)> apply);

namespace detail {
Tween TweenOwned(const Object& owner, float from, float to, double seconds,
                 std::function<void(Object&, float)> apply);
}
// A value tween that hands each value to a method of its owner. The owner is reached through the same
// look-up that finds it alive, so a tween a widget runs on itself finds it once a frame, not twice.
template <typename T>
Tween TweenMethod(T& owner, float from, float to, double seconds, void (T::*apply)(float)) {
  return detail::TweenOwned(owner, from, to, seconds, [apply](Object& target, float value) {
    (static_cast<T&>(target).*apply)(value);
  });
}

// A node's local position, scale or rotation (degrees), from where it is now.
Tween MoveTo(Node& node, Vec2 to, double seconds, Ease ease = Ease::OutQuad);
Tween ScaleTo(Node& node, Vec2 to, double seconds, Ease ease = Ease::OutQuad);
Tween RotateTo(Node& node, float degrees, double seconds, Ease ease = Ease::OutQuad);
// Kills every tween whose owner is this object (a node's own tweens before it is reused from a pool).
void KillTweensOf(const Object& owner, bool complete = false);

// Tweens and callbacks on one time line. Append puts a step after everything so far; Join runs it with the
// last appended step; Insert at a time. The steps are driven by the sequence, not on their own.
class Sequence {
 public:
  explicit Sequence(Lifetime owner);
  Sequence& Append(Tween step);
  Sequence& Join(Tween step);
  Sequence& Insert(double at, Tween step);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  // The sequence as a tween (loops, real time, completion, kill).
  Tween AsTween() const { return tween_; }
  operator Tween() const { return tween_; }

 private:
  Tween tween_;
  double last_start_ = 0;
};

}  // namespace ember
