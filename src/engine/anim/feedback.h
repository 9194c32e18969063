// A feedback is the little flourish a game event sets off: a coin counter punches, a hit enemy flashes
// white and shakes, the camera trembles at a boss's slam, a sound plays and a method runs. It is an authored
// list of steps on a time line, played as one: it knows its duration, says whether it is playing, raises
// on_complete at its end, and can put back everything it changed (restore, or restore_on_end). Switched off
// mid-play (a pool taking its node back), it puts back what it changed, all but the activity of nodes.
//
// Steps are written in `steps`, one a line or separated by ';', each a kind and key=value pairs:
//   punch amount=0.2 time=0.3         scale punch: 1 + amount at the peak, back to where it was
//   shake strength=0.1 time=0.3       position shake in units, dying away
//   move to=0,1 time=0.2 ease=out-quad   or by=0,1: local position
//   rotate to=15 time=0.2             or by=15: degrees
//   fade to=0 time=0.3                alpha of a sprite or skeleton
//   flash colour=#ffffff time=0.15    a sprite's or skeleton's hit flash, up and down
//   camera strength=0.2 time=0.3      shakes the main camera
//   sound id=coin_pickup              through Feedback::Sounds(), which the game's audio sets
//   call method=Open                  a method by name on the first component of the target that has it
//   wait time=0.2
//   active value=false
// Every step may say target=PATH (a path of names from the feedback's node; "../" climbs to its parent),
// at=SECONDS (its start; by default it starts when the step before it ends) or `with` (it starts with the
// step before it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/random.h"

namespace ember::anim {

class Feedback final : public Component {
 public:
  Feedback();
  ~Feedback() override;

  std::string steps;
  bool realtime = false;
  bool restore_on_end = false;
  bool play_on_enable = false;
  Event<> on_complete;

  // Where `sound` steps go; the game's audio service listens here. One per engine.
  static Event<std::string>& Sounds();

  // Reads `steps` again. Throws ContentError naming the node, the step and what was expected.
  void Parse();
  // From the start. A feedback that was playing puts back what it changed first.
  void Play();
  // Stops where it is; with restore, puts back what it changed.
  void Stop(bool restore = false);
  // Puts back the positions, scales, rotations, colours, flashes, activity and camera it changed.
  void Restore();
  bool IsPlaying() const { return playing_; }
  // Seconds from its start to the end of its last step.
  double Duration();
  double Elapsed() const { return time_; }

  // Steps by `dt` seconds; the animation phase calls it.
  void Advance(double dt);

  struct Step;
  struct Saved;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureParsed();
  Node* Target(const Step& step) const;
  void Save(Node& node);
  void Begin(Step& step);
  void Apply(Step& step, float progress);
  void Finish();
  void PutBack(bool activity);

  std::vector<Step> parsed_;
  std::string parsed_from_;
  bool has_parsed_ = false;
  std::vector<Saved> saved_;
  Random random_;
  double time_ = 0;
  std::uint64_t plays_ = 0;  // counts plays, so a step that replays it ends the old pass
  bool playing_ = false;

  DESCRIBE(Feedback, Component, steps, realtime, restore_on_end, play_on_enable, on_complete)
};

}  // namespace ember::anim
