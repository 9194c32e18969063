// Clip animation for things that are not rigs: a chest that wobbles, a banner that drops in, a button that
// breathes. An Animator has named states, each a clip of keyed node properties (position, scale, rotation,
// and the colour or alpha of a sprite or a skeleton) on its node or on descendants by path. Playing a state
// by name cross-fades from the values the properties have now, and the end of each pass of a state's clip
// raises on_state_end with the state's name. A state may name moments of its clip (events): passing one
// raises on_event with its name and calls the method of that name (EMBER_METHOD) on each component of the
// animator's node that has one, so a figure's code hears its clip as a rig's code hears its events.
//
// In a template the states are JSON:
//   <Animator default_state="idle" states='[{"name": "idle", "duration": 1.2, "loop": true, "channels": [
//     {"property": "scale", "ease": "in-out-sine", "keys": [[0, 1, 1], [0.6, 1.05, 0.95], [1.2, 1, 1]]}],
//     "events": [{"time": 0.6, "name": "OnBreath"}]}]'/>
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember::anim {

// One keyed property. Keys are [time, values...]: position and scale take x y (scale may take one value),
// rotation degrees, alpha one value, colour r g b a in 0..1.
struct AnimatorChannel {
  std::string target;    // a path of names from the animator's node; empty for the node itself
  std::string property;  // position, scale, rotation, colour, alpha
  std::string ease = "linear";
  std::vector<std::vector<float>> keys;

  DESCRIBE(AnimatorChannel, void, target, property, ease, keys)
};

// A named moment of a state's clip, in seconds from its start (0 to the duration).
struct AnimatorEvent {
  float time = 0;
  std::string name;

  DESCRIBE(AnimatorEvent, void, time, name)
};

struct AnimatorState {
  std::string name;
  float duration = 1;  // seconds
  bool loop = false;
  std::vector<AnimatorChannel> channels;
  std::vector<AnimatorEvent> events;  // in time order

  DESCRIBE(AnimatorState, void, name, duration, loop, channels, events)
};

// How the animator reads and writes a colour on a node: a sprite's or a skeleton's tint and alpha here; the
// UI adds its images and groups. Returns false when the node has nothing coloured.
using ColourAccess = bool (*)(Node& node, Color& colour, bool write);
void AddColourAccess(ColourAccess access);
// Through the accesses: false when the node has nothing coloured.
bool ReadColour(Node& node, Color& colour);
bool WriteColour(Node& node, Color colour);

class Animator final : public Component {
 public:
  std::vector<AnimatorState> states;
  std::string default_state;  // played when it is switched on
  float cross_fade = 0;       // seconds, for Play without its own fade
  bool realtime = false;
  float speed = 1;  // clip seconds per second; 0 holds the pose

  // Plays a state from its start, fading from the current values over `fade` seconds (cross_fade when
  // negative). Throws ContentError naming the node for an unknown state, or a channel whose target,
  // property or keys are wrong.
  void Play(std::string_view state, float fade = -1);
  void Stop();
  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return playing_; }
  double StateTime() const { return time_; }
  bool HasState(std::string_view name) const;

  // Steps by `dt` seconds times the speed; the animation phase calls it. Every event and pass end that the
  // step covers is raised once, in clip order, however long the step; a listener that plays or stops a
  // state ends the step's notifications.
  void Advance(double dt);

  Event<std::string> on_state_end;
  Event<std::string_view> on_event;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bound {
    const AnimatorChannel* channel;
    Ref<Node> node;
    int kind;
    ember::Ease ease;
    Vec4 from;  // the value when the state began, for the fade
  };
  const AnimatorState& Find(std::string_view name) const;
  void Bind(const AnimatorState& state);
  Vec4 Read(const Bound& bound) const;
  void Write(const Bound& bound, Vec4 value) const;
  Vec4 Sample(const Bound& bound, float time) const;
  void Apply();
  // Raises the events of one pass that lie in (from, to], in clip time; false once a listener interrupted.
  bool RaiseEvents(const AnimatorState& state, double pass_start, double from, double to);
  void CallMethods(std::string_view name);

  const AnimatorState* state_ = nullptr;
  std::vector<Bound> bound_;
  std::string current_;
  double time_ = 0;
  double events_from_ = -1;  // events after this clip time are still due; below 0 so that time 0 counts
  std::uint32_t plays_ = 0;  // counts Play and Stop, so a step sees when a listener changed the state
  float fade_ = 0;
  bool playing_ = false;

  DESCRIBE(Animator, Component, states, default_state, cross_fade, realtime, speed)
};

}  // namespace ember::anim
