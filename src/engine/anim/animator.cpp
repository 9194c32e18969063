/*
 * Plays keyed clips on node properties and reports their events and ends. Play looks the state up,
 * Bind checks it and records each channel's node and present value, and Apply samples the keys at
 * the clip time and writes them, blended with the recorded values during a fade. Advance moves the
 * clip time, applies the pose and then calls listeners, which may play or stop a state or destroy
 * the animator; plays_ and a Ref reveal that. state_ and bound_ point into states, so that vector
 * must not be changed while a state plays.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/error.h"
#include "engine/scene/sprite_renderer.h"

namespace ember::anim {
namespace {

enum Kind { kPosition, kScale, kRotation, kColour, kAlpha };

struct PropertyName {
  std::string_view name;
  Kind kind;
  int values;  // numbers after the time in a key
};
constexpr PropertyName kProperties[] = {
    {"position", kPosition, 2}, {"scale", kScale, 2}, {"rotation", kRotation, 1},
    {"colour", kColour, 4},     {"alpha", kAlpha, 1},
};

// Reading folds both alphas into one, and writing puts the whole of it in alpha beside an opaque
// tint: a tint alpha of 0.5 and an alpha of 0.5 read as 0.25, are written back as 1 and 0.25, and
// read as 0.25 again.
bool SpriteColour(Node& node, Color& colour, bool write) {
  auto* sprite = node.GetComponent<scene::SpriteRenderer>();
  if (!sprite) return false;
  if (write) {
    sprite->tint = colour.WithAlpha(1);
    sprite->alpha = colour.a;
  } else {
    colour = sprite->tint.WithAlpha(sprite->tint.a * sprite->alpha);
  }
  return true;
}

bool SkeletonColour(Node& node, Color& colour, bool write) {
  auto* skeleton = node.GetComponent<Skeleton>();
  if (!skeleton) return false;
  if (write) {
    skeleton->tint = colour.WithAlpha(1);
    skeleton->alpha = colour.a;
  } else {
    colour = skeleton->tint.WithAlpha(skeleton->tint.a * skeleton->alpha);
  }
  return true;
}

std::vector<ColourAccess>& ColourAccesses() {
  static std::vector<ColourAccess> accesses{&SpriteColour, &SkeletonColour};
  return accesses;
}

// The first access that accepts the node wins: with both a sprite and a skeleton on it, only the
// sprite is coloured.
bool AccessColour(Node& node, Color& colour, bool write) {
  for (ColourAccess access : ColourAccesses()) {
    if (access(node, colour, write)) return true;
  }
  return false;
}

}  // namespace

void AddColourAccess(ColourAccess access) { ColourAccesses().push_back(access); }
bool ReadColour(Node& node, Color& colour) { return AccessColour(node, colour, false); }
bool WriteColour(Node& node, Color colour) { return AccessColour(node, colour, true); }

bool Animator::HasState(std::string_view name) const {
  return std::any_of(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
}

const AnimatorState& Animator::Find(std::string_view name) const {
  for (const AnimatorState& state : states) {
    if (state.name == name) return state;
  }
  std::string names;
  for (const AnimatorState& state : states) names += (names.empty() ? "" : ", ") + state.name;
  throw ContentError(GetNode().Path(), "Animator",
                     "no state '" + std::string(name) + "' (it has: " + names + ")");
}

void Animator::Bind(const AnimatorState& state) {
  bound_.clear();
  for (std::size_t i = 0; i < state.channels.size(); ++i) {
    const AnimatorChannel& channel = state.channels[i];
    std::string place = "state " + state.name + ", channel " + std::to_string(i);
    Node* node = GetNode().Find(channel.target);
    if (!node) throw ContentError(GetNode().Path(), place, "no node at '" + channel.target + "'");
    const PropertyName* property = nullptr;
    for (const PropertyName& p : kProperties) {
      if (p.name == channel.property) property = &p;
    }
    if (!property)
      throw ContentError(
          GetNode().Path(), place,
          "a property (position, scale, rotation, colour, alpha), found '" + channel.property + "'");
    ember::Ease ease;
    if (!ParseEase(channel.ease, ease))
      throw ContentError(GetNode().Path(), place,
                         "an easing such as linear or out-quad, found '" + channel.ease + "'");
    if (channel.keys.empty()) throw ContentError(GetNode().Path(), place, "at least one key");
    for (std::size_t k = 0; k < channel.keys.size(); ++k) {
      const std::vector<float>& key = channel.keys[k];
      // An empty key counts as -1 values and is refused here, before key[0] is read below.
      int values = static_cast<int>(key.size()) - 1;
      bool one_for_both = property->kind == kScale && values == 1;
      if (values != property->values && !one_for_both)
        throw ContentError(GetNode().Path(), place + ", key " + std::to_string(k),
                           "[time, " + std::to_string(property->values) + " values] for " + channel.property);
      if (k > 0 && key[0] < channel.keys[k - 1][0])
        throw ContentError(GetNode().Path(), place + ", key " + std::to_string(k), "keys in time order");
    }
    Color probe;
    if ((property->kind == kColour || property->kind == kAlpha) && !AccessColour(*node, probe, false))
      throw ContentError(GetNode().Path(), place, "a sprite or skeleton on '" + node->Path() + "' to colour");
    bound_.push_back({&channel, Ref<Node>(*node), property->kind, ease, {}});
    bound_.back().from = Read(bound_.back());
  }
  for (std::size_t i = 0; i < state.events.size(); ++i) {
    const AnimatorEvent& event = state.events[i];
    std::string place = "state " + state.name + ", event " + std::to_string(i);
    if (event.name.empty()) throw ContentError(GetNode().Path(), place, "a name");
    if (event.time < 0 || event.time > state.duration)
      throw ContentError(GetNode().Path(), place, "a time from 0 to the state's duration");
    if (i > 0 && event.time < state.events[i - 1].time)
      throw ContentError(GetNode().Path(), place, "events in time order");
  }
}

Vec4 Animator::Read(const Bound& bound) const {
  Node& node = *bound.node;
  switch (bound.kind) {
    case kPosition: return {node.Position(), 0, 0};
    case kScale: return {node.Scale(), 0, 0};
    case kRotation: return {node.Rotation(), 0, 0, 0};
    default: {
      Color c;
      AccessColour(node, c, false);
      return bound.kind == kAlpha ? Vec4(c.a, 0, 0, 0) : Vec4(c.r, c.g, c.b, c.a);
    }
  }
}

// The node may have gone since Bind, and its channel then does nothing.
void Animator::Write(const Bound& bound, Vec4 v) const {
  Node* node = bound.node.Get();
  if (!node) return;
  switch (bound.kind) {
    case kPosition: node->SetPosition({v.x, v.y}); break;
    case kScale: node->SetScale({v.x, v.y}); break;
    case kRotation: node->SetRotation(v.x); break;
    case kColour: {
      Color c{v.x, v.y, v.z, v.w};
      AccessColour(*node, c, true);
      break;
    }
    case kAlpha: {
      // Only alpha is keyed, so the present red, green and blue are read first and written back.
      Color c;
      AccessColour(*node, c, false);
      c.a = v.x;
      AccessColour(*node, c, true);
      break;
    }
  }
}

Vec4 Animator::Sample(const Bound& bound, float t) const {
  const auto& keys = bound.channel->keys;
  auto value = [&](const std::vector<float>& key) {
    Vec4 v{0, 0, 0, 0};
    for (std::size_t i = 1; i < key.size() && i <= 4; ++i) v[static_cast<int>(i - 1)] = key[i];
    if (bound.kind == kScale && key.size() == 2) v.y = v.x;
    return v;
  };
  if (t <= keys.front()[0]) return value(keys.front());
  if (t >= keys.back()[0]) return value(keys.back());
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const std::vector<float>& key) { return time < key[0]; });
  const auto& a = *(next - 1);
  const auto& b = *next;
  float span = b[0] - a[0];
  float u = span > 0 ? ApplyEase(bound.ease, (t - a[0]) / span) : 1;
  return value(a) + (value(b) - value(a)) * u;
}

void Animator::Play(std::string_view name, float fade) {
  const AnimatorState& state = Find(name);
  // Bind reads the values to fade from, so it must run before Apply below starts to overwrite
  // them.
  Bind(state);
  state_ = &state;
  current_ = state.name;
  time_ = 0;
  events_from_ = -1;
  ++plays_;
  fade_ = fade < 0 ? cross_fade : fade;
  playing_ = true;
  Apply();
}

// Leaves the properties as last written; the new count tells a step under way to call no more
// listeners.
void Animator::Stop() {
  playing_ = false;
  ++plays_;
}

void Animator::Apply() {
  // A looping state wraps, so time 2.5 in a clip of 1.2 seconds samples at 0.1; any other holds
  // its end.
  float t =
      static_cast<float>(state_->loop && state_->duration > 0 ? std::fmod(time_, state_->duration)
                                                              : std::min<double>(time_, state_->duration));
  // The weight follows clip time, which speed scales: with a fade of 0.4, time_ = 0.1 gives 0.25,
  // and a speed of 0 holds the fade as well.
  float w = fade_ > 0 ? std::clamp(static_cast<float>(time_) / fade_, 0.0f, 1.0f) : 1;
  for (const Bound& bound : bound_) {
    Vec4 v = Sample(bound, t);
    Write(bound, w >= 1 ? v : bound.from + (v - bound.from) * w);
  }
}

void Animator::Advance(double dt) {
  if (!playing_ || !state_) return;
  const AnimatorState& state = *state_;
  const double before = time_;
  time_ += dt * std::max(speed, 0.0f);
  Apply();
  // A zero duration becomes a tiny one, so the divisions below stay defined and a non-looping
  // state ends on its first forward step.
  const double d = state.duration > 0 ? state.duration : 1e-6;
  const double events_from = events_from_;
  // Stored before any listener runs, since a listener's Play sets it back to -1 and that must
  // stand.
  events_from_ = time_;
  if (!state.loop) {
    const bool ends = before < d && time_ >= d;
    // Cleared before the listeners run, so a state that one of them plays keeps playing.
    if (ends) playing_ = false;
    if (!RaiseEvents(state, 0, events_from, std::min(time_, d)) || !ends) return;
    on_state_end(state.name);
    return;
  }
  // Pass by pass, each pass's events before its end, however many passes a long step covers.
  const auto first = static_cast<long long>(std::floor(std::max(events_from, 0.0) / d));
  const auto last = static_cast<long long>(std::floor(time_ / d));
  const std::uint32_t play = plays_;
  Ref<Animator> self(*this);
  // With a duration of 1.2 and a step from 1.0 to 2.6, passes 0 to 2 are visited: the ends at 1.2
  // and 2.4 are raised, and the one at 3.6 waits.
  for (long long pass = first; pass <= last; ++pass) {
    if (!RaiseEvents(state, static_cast<double>(pass) * d, events_from, time_)) return;
    const double end = static_cast<double>(pass + 1) * d;
    if (end <= before || end > time_) continue;
    on_state_end(state.name);
    if (!self || plays_ != play) return;
  }
}

bool Animator::RaiseEvents(const AnimatorState& state, double pass_start, double from, double to) {
  if (state.events.empty()) return true;
  const std::uint32_t play = plays_;
  // A listener may destroy the animator, so self is tested before plays_ is read again.
  Ref<Animator> self(*this);
  for (const AnimatorEvent& event : state.events) {
    const double at = pass_start + event.time;
    if (at <= from) continue;
    // Bind checks that events are in time order, so no later one can be due.
    if (at > to) break;
    on_event(event.name);
    if (!self || plays_ != play) return false;
    CallMethods(event.name);
    if (!self || plays_ != play) return false;
  }
  return true;
}

void Animator::CallMethods(std::string_view name) {
  Node& node = GetNode();
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (const Method* method = component.Type().FindMethod(name)) method->call(&component);
  }
}

void Animator::OnEnable() {
  AnimationSystem::Current().Add(*this, [](Component& component, const FrameTime& time) {
    auto& animator = static_cast<Animator&>(component);
    animator.Advance(animator.realtime ? time.unscaled_delta : time.delta);
  });
  // The default state starts over without a fade, whatever cross_fade says. With no default, a
  // state that was playing when the component was disabled goes on from where it stood.
  if (!default_state.empty()) Play(default_state, 0);
}

void Animator::OnDisable() { AnimationSystem::Current().Remove(*this); }

}  // namespace ember::anim
