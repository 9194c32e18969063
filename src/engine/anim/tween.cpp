/*
 * Runs timed value changes, alone or grouped into sequences, out of one table of records. A Tween
 * holds an id, and its calls look the record up by it, so a handle to an ended tween does nothing.
 * Once a frame Update advances the records that stand on their own; Evaluate turns their time into
 * a loop number and an eased progress, or, for a sequence, has RunSequence evaluate the steps at
 * their own local times. Callbacks may start or kill tweens, which can move or reuse records, so
 * ids rather than pointers are carried from one step of the work to the next.
 */
#include "engine/anim/tween.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/prefetch.h"

namespace ember {

// The ends are exact whatever the curves round to: t up to 0 gives 0, and t from 1 on gives 1. In
// between, the back and elastic curves can leave that range; InBack at 0.5 gives about -0.088.
float ApplyEase(Ease ease, float t) {
  constexpr float kPi = 3.14159265358979f;
  constexpr float kBack = 1.70158f;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
    case Ease::InOutBack: {
      float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce: {
      // The pieces are parabolas that meet at height 1, so the curve has no jumps. At t = 1 / 2.75
      // the first gives 7.5625 / 7.5625 = 1, and the second, half a unit of 1 / 2.75 before its
      // lowest point, gives 0.25 + 0.75 = 1.
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      auto bounce = [&](float offset, float lift) {
        float u = t - offset / d;
        return n * u * u + lift;
      };
      if (t < 2 / d) return bounce(1.5f, 0.75f);
      if (t < 2.5f / d) return bounce(2.25f, 0.9375f);
      return bounce(2.625f, 0.984375f);
    }
  }
  // A value that no case handles runs as linear.
  return t;
}

// Names must match exactly, case included. An unknown one leaves `out` untouched, so a default put
// there beforehand survives.
bool ParseEase(std::string_view name, Ease& out) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::Linear},           {"in-sine", Ease::InSine},         {"out-sine", Ease::OutSine},
      {"in-out-sine", Ease::InOutSine},   {"in-quad", Ease::InQuad},         {"out-quad", Ease::OutQuad},
      {"in-out-quad", Ease::InOutQuad},   {"in-cubic", Ease::InCubic},       {"out-cubic", Ease::OutCubic},
      {"in-out-cubic", Ease::InOutCubic}, {"in-back", Ease::InBack},         {"out-back", Ease::OutBack},
      {"in-out-back", Ease::InOutBack},   {"out-elastic", Ease::OutElastic}, {"out-bounce", Ease::OutBounce},
  };
  for (const auto& [text, ease] : kNames) {
    if (text == name) {
      out = ease;
      return true;
    }
  }
  return false;
}

// All running tweens of one engine. Records live in slots reused through a free list, so starting and ending
// tweens in a steady game allocates nothing once the slots exist.
class TweenSystem {
 public:
  struct Step {
    double at = 0;
    // 0 marks a callback step; `callback` is used only then.
    std::uint64_t child = 0;
    std::function<void()> callback;
    // Set when the callback runs and cleared when the sequence starts its next loop.
    bool fired = false;
  };
  struct Record {
    std::uint64_t id = 0;  // 0: free slot
    Lifetime owner;
    std::function<void(float)> apply;  // eased progress 0..1
    // A value tween's ends and setter, kept here rather than in a wrapper around it so that starting one
    // makes no second callable: the value at eased progress p lies that far from `from` to `to`, and is
    // `to` exactly at the end. Floats use r, vectors r and g.
    Color from, to;
    std::function<void(float)> set_float;
    std::function<void(Vec2)> set_vec2;
    std::function<void(Color)> set_color;
    // A method tween's: called on the owner, found by `owner_id`.
    std::function<void(Object&, float)> set_owned;
    ObjectId owner_id;
    std::function<void()> on_complete;
    std::vector<Step> steps;   // a sequence's
    std::uint64_t parent = 0;  // the sequence it is a step of
    // A sequence's one loop, kept from the last time it was summed; below 0 when its steps, or a step's
    // delay, loops or presence, changed since.
    double span = -1;
    double duration = 0, delay = 0, elapsed = 0;
    int loops = 1, last_loop = 0;
    Ease ease = Ease::Linear;
    LoopType loop_type = LoopType::Restart;
    // `in_sequence` makes Update leave the record to its sequence. `fresh` holds until the end of
    // an Update, so a new tween sits out the first one. `done` keeps a finished step from running
    // again in the same loop of its sequence.
    bool realtime = false, paused = false, in_sequence = false, sequence = false, fresh = true, done = false;
    bool summed_each_time = false;  // a step of it is also a step of another sequence
  };

  explicit TweenSystem(Engine& engine) {
    engine.AddPhaseHook(Phase::Waits, [this, &engine] { Update(engine.Time()); });
  }

  // An id has a generation in its high 32 bits and a slot in its low 32: generation 3 in slot 5 is
  // 0x300000005. Reusing a slot changes its id, so an old handle finds nothing instead of the
  // newcomer. The pointer returned holds only until the next Add, which may move the table.
  Record* Find(std::uint64_t id) {
    if (id == 0) return nullptr;
    std::size_t slot = static_cast<std::size_t>(id & 0xffffffffu);
    if (slot >= records_.size() || records_[slot].id != id) return nullptr;
    return &records_[slot];
  }

  std::uint64_t Add(Lifetime owner, double seconds, std::function<void(float)> apply) {
    std::size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = records_.size();
      records_.emplace_back();
    }
    // Raising the generation before its first use makes it start at 1; otherwise the first record,
    // in slot 0, would get the id 0 that marks a free slot.
    std::uint64_t id = (++generation_ << 32) | slot;
    Record& record = records_[slot];
    std::vector<Step> steps = std::move(record.steps);  // empty, and keeps its storage for a sequence
    record = Record{};
    record.steps = std::move(steps);
    record.id = id;
    record.owner = std::move(owner);
    record.duration = std::max(0.0, seconds);
    record.apply = std::move(apply);
    fresh_.push_back(slot);
    return id;
  }

  // Frees a record and, for a sequence, its steps, without calling on_complete. The id is cleared
  // before the steps are released, so a second Release with the same id finds nothing and cannot
  // put the slot on the free list twice.
  void Release(std::uint64_t id) {
    Record* record = Find(id);
    if (!record) return;
    // Taken whole rather than copied, and handed back empty so that the slot keeps its storage.
    std::vector<Step> steps = std::move(record->steps);
    std::size_t slot = static_cast<std::size_t>(id & 0xffffffffu);
    records_[slot].id = 0;
    records_[slot].apply = nullptr;
    records_[slot].set_float = nullptr;
    records_[slot].set_vec2 = nullptr;
    records_[slot].set_color = nullptr;
    records_[slot].set_owned = nullptr;
    records_[slot].on_complete = nullptr;
    records_[slot].steps.clear();
    free_.push_back(slot);
    for (const Step& step : steps) {
      if (step.child) Release(step.child);
    }
    steps.clear();
    // The storage goes back only if the slot is still free and holds a smaller list.
    if (records_[slot].id == 0 && records_[slot].steps.capacity() < steps.capacity())
      records_[slot].steps = std::move(steps);
  }

  // The length of one loop, without the record's own delay or loop count; the sequence above adds
  // those in SumSteps.
  double Duration(Record& record) {
    if (!record.sequence) return record.duration;
    if (record.summed_each_time) return SumSteps(record);
    if (record.span < 0) record.span = SumSteps(record);
    return record.span;
  }

  // Forgets the summed length of the sequence `id` and of every sequence it is a step of.
  void Reshaped(std::uint64_t id) {
    // Climbs from sequence to sequence and ends at one that is no step, whose parent is 0.
    for (Record* record = Find(id); record; record = Find(record->parent)) record->span = -1;
  }

  void SumEachTime(std::uint64_t id) {
    for (Record* record = Find(id); record; record = Find(record->parent)) record->summed_each_time = true;
  }

  // Finds the latest end among the steps rather than a total: steps of 2 seconds at 0 and half a
  // second at 1 give 2. A step at 1 with a delay of 0.5, a length of 2 and 3 loops ends at 7.5. An
  // endless step counts as one loop, or the sequence would have no length. A callback, or a step
  // already released, still counts with its start time.
  double SumSteps(const Record& record) {
    double longest = 0;
    for (const Step& step : record.steps) {
      double end = step.at;
      if (Record* child = Find(step.child)) {
        double loops = child->loops < 0 ? 1 : child->loops;
        end += child->delay + Duration(*child) * loops;
      }
      longest = std::max(longest, end);
    }
    return longest;
  }

  // Applies the record's state at `local` seconds after its delay; true once it has finished. `owner` is the
  // record's owner where the caller has just found it.
  bool Evaluate(std::uint64_t id, double local, Object* owner = nullptr) {
    Record* record = Find(id);
    if (!record) return true;
    double one = Duration(*record);
    // Loops count from 0: with a length of 2, second 5 lies in loop 2, one second in. With 3
    // loops, second 6 gives loop 3, which means finished, and the number drops back to 2 so that
    // the last loop's direction decides the final value. A length of 0 finishes all loops at once,
    // while a negative loop count never finishes.
    int loop = one > 0 ? static_cast<int>(std::floor(local / one)) : record->loops;
    bool finished = record->loops >= 0 && loop >= record->loops;
    if (finished) loop = std::max(0, record->loops - 1);
    if (record->sequence) {
      // Finish each loop the time passed over, so no step's callback is skipped.
      for (int l = record->last_loop; l < loop; ++l) {
        // A loop that was passed over is run to its full length, then its callbacks and steps are
        // readied for the next. An endless sequence of length 1 that jumps from 0.5 to 2.25 ends
        // loop 0, runs loop 1 whole, and takes loop 2 up to 0.25.
        RunSequence(id, one);
        // A callback may have ended the sequence or made the table grow, so the record is found
        // again. A sequence that is gone counts as finished.
        if (!(record = Find(id))) return true;
        for (Step& step : record->steps) step.fired = false;
        ResetChildren(*record);
      }
      record->last_loop = loop;
      RunSequence(id, finished ? one : local - loop * one);
      return finished || !Find(id);
    }
    double fraction = finished || one <= 0 ? 1.0 : (local - loop * one) / one;
    // Odd loops of a Yoyo run backwards, so 2 loops end on the start value and 3 on the end value.
    // Easing is applied to the reversed time, which makes the way back retrace the same curve.
    bool backwards = record->loop_type == LoopType::Yoyo && (loop % 2 == 1);
    double t = backwards ? 1 - fraction : fraction;
    float progress = ApplyEase(record->ease, static_cast<float>(t));
    if (finished) progress = backwards ? 0.0f : 1.0f;
    Apply(*record, progress, owner);
    return finished;
  }

  static void Apply(Record& record, float p, Object* owner) {
    if (record.set_owned) {
      // Steps evaluated by a sequence arrive without an owner and are looked up here; if the owner
      // is gone, nothing is called.
      if (!owner) owner = Object::Find(record.owner_id);
      if (owner)
        record.set_owned(*owner, p >= 1 ? record.to.r : record.from.r + (record.to.r - record.from.r) * p);
    } else if (record.apply) {
      record.apply(p);
    } else if (record.set_float) {
      record.set_float(p >= 1 ? record.to.r : record.from.r + (record.to.r - record.from.r) * p);
    } else if (record.set_vec2) {
      const Vec2 from{record.from.r, record.from.g}, to{record.to.r, record.to.g};
      record.set_vec2(p >= 1 ? to : from + (to - from) * p);
    } else if (record.set_color) {
      record.set_color(p >= 1 ? record.to : Lerp(record.from, record.to, p));
    }
  }

  void ResetChildren(Record& record) {
    for (Step& step : record.steps) {
      if (Record* child = Find(step.child)) {
        child->done = false;
        child->last_loop = 0;
      }
    }
  }

  void RunSequence(std::uint64_t id, double time) {
    // Steps run in the order they were inserted, not by start time. Any of them may kill the
    // sequence or move the table, so the record and its step count are read again on every pass.
    for (std::size_t i = 0;; ++i) {
      Record* record = Find(id);
      if (!record || i >= record->steps.size()) return;
      Step& step = record->steps[i];
      if (step.child) {
        Record* child = Find(step.child);
        // The step's own clock: at 3 seconds into the sequence, a step placed at 1 with a delay of
        // 0.5 is 1.5 seconds in. Below 0 it has not begun and its value is left alone.
        double local = time - step.at - (child ? child->delay : 0);
        if (!child || child->done || local < 0) continue;
        std::uint64_t child_id = step.child;
        if (Evaluate(child_id, local)) {
          if (Record* again = Find(child_id)) {
            // Marked before the completion runs, so later passes in this loop skip the step. The
            // function stays in the record, unlike in Update, because the sequence's next loop
            // will need it again.
            again->done = true;
            if (again->on_complete) Guarded("tween completion", again->on_complete);
          }
        }
      } else if (!step.fired && time >= step.at) {
        step.fired = true;
        // Copied because the callback may add a tween or a step, and a table or list that grows
        // would move the function while it runs. Setting `fired` first keeps it from being called
        // twice in one loop.
        std::function<void()> callback = step.callback;
        if (callback) Guarded("sequence callback", callback);
      }
    }
  }

  // Ends a tween ahead of time. Without `complete` the value stays where the last update left it,
  // and on_complete is dropped uncalled.
  void Finish(std::uint64_t id, bool complete) {
    Record* record = Find(id);
    if (!record) return;
    // A step killed on its own leaves its sequence shorter.
    if (record->in_sequence) Reshaped(record->parent);
    if (complete) {
      double one = Duration(*record);
      double loops = record->loops < 0 ? 1 : record->loops;
      Evaluate(id, one * loops);
      // Setters run by Evaluate may have killed this very tween, in which case no completion is
      // due.
      record = Find(id);
      if (record && record->on_complete) {
        // Taken out before the release, which would clear it, and called after, so the callback
        // sees the tween as ended and may start another in the same slot.
        std::function<void()> done = std::move(record->on_complete);
        Release(id);
        Guarded("tween completion", done);
        return;
      }
    }
    Release(id);
  }

  void Update(const FrameTime& time) {
    // Walks by index because callbacks may add records and grow the table. Those put in slots
    // still ahead are passed over by the `fresh` test.
    for (std::size_t slot = 0; slot < records_.size(); ++slot) {
      PrefetchAhead(records_, slot, [](const Record& ahead) { return Object::Find(ahead.owner_id); });
      Record& record = records_[slot];
      // A step gets its time from its sequence, so `elapsed`, `paused` and `realtime` count only
      // for records outside one.
      if (record.id == 0 || record.in_sequence || record.paused) continue;
      if (record.fresh) continue;  // starts advancing in the frame after it was made
      std::uint64_t id = record.id;
      // A method tween's owner is found once: the look-up that says it lives also gives the object.
      Object* owner = record.set_owned ? Object::Find(record.owner_id) : nullptr;
      if (record.set_owned ? !owner : !record.owner.Alive()) {
        Release(id);
        continue;
      }
      record.elapsed += record.realtime ? time.unscaled_delta : time.delta;
      // `elapsed` includes the delay, and nothing is applied until the delay is over. With a delay
      // of 0.5, an elapsed time of 1.5 is evaluated at 1.
      if (record.elapsed < record.delay) continue;
      if (Evaluate(id, record.elapsed - record.delay, owner)) {
        Record* finished = Find(id);
        std::function<void()> done = finished ? std::move(finished->on_complete) : nullptr;
        Release(id);
        if (done) Guarded("tween completion", done);
      }
    }
    // Clearing the flags after the walk lets tweens made before or during it start in the next
    // one. A listed slot may be free again by now, or be listed twice, which makes no difference
    // here.
    for (std::size_t slot : fresh_) records_[slot].fresh = false;
    fresh_.clear();
  }

  void KillOwnedBy(const Object& owner, bool complete) {
    for (std::size_t slot = 0; slot < records_.size(); ++slot) {
      // Steps are left to their sequence even if `owner` owns them, so only tweens and sequences
      // that stand on their own end here.
      if (records_[slot].id && !records_[slot].in_sequence && records_[slot].owner.Is(owner)) {
        Finish(records_[slot].id, complete);
      }
    }
  }

 private:
  std::vector<Record> records_;
  std::vector<std::size_t> free_;
  std::vector<std::size_t> fresh_;  // the slots filled since the last update, so no walk finds them
  std::uint64_t generation_ = 0;
};

namespace {
TweenSystem& System() { return Engine::Current().Service<TweenSystem>(); }
// A handle may outlive the engine; it then counts as ended, and System() is not asked for.
TweenSystem::Record* Live(std::uint64_t id) { return Engine::Exists() ? System().Find(id) : nullptr; }
}  // namespace

bool Tween::Active() const { return Live(id_) != nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (auto* record = Live(id_)) record->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(double seconds) {
  if (auto* record = Live(id_)) {
    record->delay = std::max(0.0, seconds);
    // The delay shifts the step's end, so the sequences above must sum their lengths again. For a
    // tween outside a sequence the parent is 0 and nothing happens.
    System().Reshaped(record->parent);
  }
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* record = Live(id_)) {
    // 0 is read as a single run. A negative count repeats until the tween is killed or its owner
    // is gone.
    record->loops = loops == 0 ? 1 : loops;
    record->loop_type = type;
    System().Reshaped(record->parent);
  }
  return *this;
}
Tween& Tween::SetRealtime(bool realtime) {
  if (auto* record = Live(id_)) record->realtime = realtime;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> done) {
  if (auto* record = Live(id_)) record->on_complete = std::move(done);
  return *this;
}
void Tween::Kill(bool complete) {
  if (Live(id_)) System().Finish(id_, complete);
}
void Tween::Pause() {
  if (auto* record = Live(id_)) record->paused = true;
}
void Tween::Play() {
  if (auto* record = Live(id_)) record->paused = false;
}
double Tween::Duration() const {
  auto* record = Live(id_);
  return record ? System().Duration(*record) : 0;
}

Tween TweenFloat(Lifetime owner, float from, float to, double seconds, std::function<void(float)> apply) {
  TweenSystem& system = System();
  // Add gets no callable because Apply would prefer `apply` to set_float. Nothing is set during
  // this call; the first value arrives with a later Update.
  const std::uint64_t id = system.Add(std::move(owner), seconds, nullptr);
  // Looked up after Add, which may have moved the table.
  TweenSystem::Record& record = *system.Find(id);
  record.from.r = from;
  record.to.r = to;
  record.set_float = std::move(apply);
  return Tween(id);
}

Tween TweenVec2(Lifetime owner, Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> apply) {
  TweenSystem& system = System();
  const std::uint64_t id = system.Add(std::move(owner), seconds, nullptr);
  TweenSystem::Record& record = *system.Find(id);
  record.from = {from.x, from.y, 0, 0};
  record.to = {to.x, to.y, 0, 0};
  record.set_vec2 = std::move(apply);
  return Tween(id);
}

Tween TweenColor(Lifetime owner, Color from, Color to, double seconds, std::function<void(Color)> apply) {
  TweenSystem& system = System();
  const std::uint64_t id = system.Add(std::move(owner), seconds, nullptr);
  TweenSystem::Record& record = *system.Find(id);
  record.from = from;
  record.to = to;
  record.set_color = std::move(apply);
  return Tween(id);
}

namespace detail {
Tween TweenOwned(const Object& owner, float from, float to, double seconds,
                 std::function<void(Object&, float)> apply) {
  TweenSystem& system = System();
  const std::uint64_t id = system.Add(Lifetime(owner), seconds, nullptr);
  TweenSystem::Record& record = *system.Find(id);
  record.from.r = from;
  record.to.r = to;
  // Update tests this id instead of the Lifetime to learn whether the owner lives, and hands the
  // object it finds to the setter.
  record.owner_id = owner.Id();
  record.set_owned = std::move(apply);
  return Tween(id);
}
}  // namespace detail

// The start is read when this is called, not when the step's turn comes. With a node at x = 0,
// appending moves to 10 and then to 20 makes the second one run from 0 to 20. ScaleTo and RotateTo
// read their starts the same way.
Tween MoveTo(Node& node, Vec2 to, double seconds, Ease ease) {
  Ref<Node> target = &node;
  return TweenVec2(Lifetime(node), node.Position(), to, seconds, [target](Vec2 p) { target->SetPosition(p); })
      .SetEase(ease);
}

Tween ScaleTo(Node& node, Vec2 to, double seconds, Ease ease) {
  Ref<Node> target = &node;
  return TweenVec2(Lifetime(node), node.Scale(), to, seconds, [target](Vec2 s) { target->SetScale(s); })
      .SetEase(ease);
}

Tween RotateTo(Node& node, float degrees, double seconds, Ease ease) {
  Ref<Node> target = &node;
  // Runs straight from one number to the other, without seeking the shorter way round: from 350 to
  // 10 it turns back by 340 degrees.
  return TweenFloat(Lifetime(node), node.Rotation(), degrees, seconds,
                    [target](float r) { target->SetRotation(r); })
      .SetEase(ease);
}

void KillTweensOf(const Object& owner, bool complete) {
  if (Engine::Exists()) System().KillOwnedBy(owner, complete);
}

Sequence::Sequence(Lifetime owner) {
  TweenSystem& system = System();
  tween_ = Tween(system.Add(std::move(owner), 0, nullptr));
  // From here on Duration sums the steps and disregards the 0 given to Add.
  system.Find(tween_.Id())->sequence = true;
}

Sequence& Sequence::Insert(double at, Tween step) {
  TweenSystem& system = System();
  auto* record = system.Find(tween_.Id());
  auto* child = system.Find(step.Id());
  // A step that has already ended is dropped, and the sequence stays as it was.
  if (!record || !child) return *this;
  // A step shared by two sequences can tell only one of a change, so both, and all they are steps of, sum
  // their steps afresh each time.
  if (child->summed_each_time || system.Find(child->parent)) {
    system.SumEachTime(child->parent);
    system.SumEachTime(tween_.Id());
  }
  // Hands the step's timing to the sequence. A step made and inserted before the next Update has
  // not moved yet, since new tweens sit that one out.
  child->in_sequence = true;
  child->parent = tween_.Id();
  record->steps.push_back({at, step.Id(), nullptr, false});
  system.Reshaped(tween_.Id());
  return *this;
}

Sequence& Sequence::Append(Tween step) {
  auto* record = System().Find(tween_.Id());
  // The present end is that of the latest-ending step: after a 2 second step and a joined one of 3
  // seconds, the next starts at 3.
  double at = record ? System().Duration(*record) : 0;
  last_start_ = at;
  return Insert(at, step);
}

// Starts together with the last appended step, however long that is. Insert and AppendCallback
// leave that time alone, but AppendInterval moves it to the start of the gap, since it goes
// through Append.
Sequence& Sequence::Join(Tween step) { return Insert(last_start_, step); }

Sequence& Sequence::AppendInterval(double seconds) {
  TweenSystem& system = System();
  // A tween without a setter changes nothing and only takes up time, so the pause lengthens the
  // sequence even when nothing follows it.
  Tween gap(system.Add(Lifetime::Static(), seconds, nullptr));
  return Append(gap);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  auto* record = System().Find(tween_.Id());
  if (!record) return *this;
  // A callback has no length of its own, so a step appended after it starts at the same moment.
  double at = System().Duration(*record);
  record->steps.push_back({at, 0, std::move(callback), false});
  System().Reshaped(tween_.Id());
  return *this;
}

}  // namespace ember
