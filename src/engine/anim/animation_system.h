// The frame's animation phase: every enabled skeleton, animator and feedback steps here, after the updates
// and tweens have moved things and before the late updates read the poses. Each steps with game time, or
// with real time when it says so (a pause menu's figures still breathe at a time scale of 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"

namespace ember {
class Component;
class Engine;
}  // namespace ember

namespace ember::anim {

class AnimationSystem {
 public:
  using Step = void (*)(Component& component, const FrameTime& time);
  // Starts loading what a member's step will read beyond its component before its turn: stage 0 three
  // members ahead, stage 1 (what stage 0 brought points to) the member before it. A figure's posed state
  // lives apart from its component.
  using Warm = void (*)(const Component& component, int stage);

  explicit AnimationSystem(Engine& engine);
  static AnimationSystem& Current();

  // A component joins while it is enabled; it is stepped in the order it joined.
  void Add(Component& component, Step step, Warm warm = nullptr);
  void Remove(Component& component);

 private:
  void Run(const FrameTime& time);
  // Drops the members that left, keeping the order of the rest.
  void Compact();

  struct Member {
    ObjectId id;
    Step step;
    Warm warm;
  };
  std::vector<Member> members_;
  // By an id's slot, its member's place plus one, or 0: a member leaves without a search of the list.
  std::vector<std::uint32_t> where_;
  std::size_t holes_ = 0;
  bool running_ = false;
};

}  // namespace ember::anim
