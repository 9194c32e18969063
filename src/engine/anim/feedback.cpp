/*
 * Turns the step text of a feedback into a list with absolute start times, then plays that list
 * against a clock. Parse fills parsed_, Play resets the per-play state, and Advance walks the list
 * on each tick, calling Begin once when a step starts and Apply on every pass until it is done.
 * Begin takes a snapshot of a node before a step first changes it, and Restore and PutBack write
 * the snapshots back. Steps can run outside code that stops, replays or destroys the feedback, so
 * Advance checks after each one whether its pass still holds.
 */
#include "engine/anim/feedback.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"

namespace ember::anim {
namespace {

constexpr float kPi = 3.14159265358979f;

// A new kind needs a row in kKinds, a case in Apply and a mention in Parse's error text, which
// spells the names out by hand. Begin needs a case only if the kind reads a starting value or
// requires a certain component.
enum class Kind { kPunch, kShake, kMove, kRotate, kFade, kFlash, kCamera, kSound, kCall, kWait, kActive };

struct KindName {
  std::string_view name;
  Kind kind;
  // Parse both checks keys against this list and prints it in its errors, so the words stay
  // separated by spaces.
  std::string_view keys;  // the keys it takes besides target, at, with
};
constexpr KindName kKinds[] = {
    {"punch", Kind::kPunch, "amount time"},
    {"shake", Kind::kShake, "strength time"},
    {"move", Kind::kMove, "to by time ease"},
    {"rotate", Kind::kRotate, "to by time ease"},
    {"fade", Kind::kFade, "to time ease"},
    {"flash", Kind::kFlash, "colour time"},
    {"camera", Kind::kCamera, "strength time"},
    {"sound", Kind::kSound, "id"},
    {"call", Kind::kCall, "method"},
    {"wait", Kind::kWait, "time"},
    {"active", Kind::kActive, "value"},
};

struct FeedbackSounds {
  explicit FeedbackSounds(Engine&) {}
  Event<std::string> sounds;
};

// Compares whole words, so "tim" is not accepted where "time" is listed, as a substring search
// would do.
bool HasWord(std::string_view words, std::string_view word) {
  std::istringstream in{std::string(words)};
  std::string w;
  while (in >> w) {
    if (w == word) return true;
  }
  return false;
}

void SetFlash(Node& node, Color colour, float amount) {
  if (auto* sprite = node.GetComponent<scene::SpriteRenderer>()) {
    sprite->flash = colour;
    sprite->flash_amount = amount;
  }
  if (auto* skeleton = node.GetComponent<Skeleton>()) {
    skeleton->flash = colour;
    skeleton->flash_amount = amount;
  }
}

// Returns false and leaves the outputs alone when the node has neither component; Save keeps that
// answer so that PutBack does not write a flash that was never read.
bool GetFlash(Node& node, Color& colour, float& amount) {
  if (auto* sprite = node.GetComponent<scene::SpriteRenderer>()) {
    colour = sprite->flash;
    amount = sprite->flash_amount;
    return true;
  }
  if (auto* skeleton = node.GetComponent<Skeleton>()) {
    colour = skeleton->flash;
    amount = skeleton->flash_amount;
    return true;
  }
  return false;
}

}  // namespace

// The fields up to ease come from the text and last until the next Parse. The rest belongs to one
// play: Play clears begun, done and node, and Begin fills in the starting value its kind needs.
struct Feedback::Step {
  Kind kind = Kind::kWait;
  std::string target;
  double at = 0;
  double time = 0;
  float amount = 0;
  Vec2 vec{0, 0};
  bool relative = false;
  Color colour = Color::White();
  std::string text;
  bool value = false;
  ember::Ease ease = ember::Ease::Linear;
  // While playing.
  bool begun = false, done = false;
  // A Ref rather than a pointer, so a node destroyed in mid-play reads as null and Apply passes
  // over it.
  Ref<Node> node;
  Vec2 from_vec{0, 0};
  float from = 0;
};

// What a node looked like before this play first touched it. The has_ flags say whether colour and
// flash were really read.
struct Feedback::Saved {
  Ref<Node> node;
  Vec2 position, scale;
  float rotation = 0;
  bool has_colour = false, has_flash = false;
  Color colour, flash;
  float flash_amount = 0;
  bool active = true;
};

Feedback::Feedback() = default;
Feedback::~Feedback() = default;

Event<std::string>& Feedback::Sounds() { return Engine::Current().Service<FeedbackSounds>().sounds; }

void Feedback::Parse() {
  std::vector<Step> out;
  std::string text = steps;
  // Newlines become ';' so that one getline separator serves both ways of writing steps.
  std::replace(text.begin(), text.end(), '\n', ';');
  std::istringstream lines(text);
  std::string line;
  int index = 0;
  double end = 0, last_start = 0;
  while (std::getline(lines, line, ';')) {
    std::istringstream words(line);
    std::string word;
    // Blank pieces, such as the one after a trailing ';', are skipped before the count, so error
    // messages number real steps only.
    if (!(words >> word)) continue;
    ++index;
    std::string place = "steps, step " + std::to_string(index);
    auto fail = [&](const std::string& what) { throw ContentError(GetNode().Path(), place, what); };
    const KindName* kind = nullptr;
    for (const KindName& k : kKinds) {
      if (k.name == word) kind = &k;
    }
    if (!kind)
      fail(
          "a step kind (punch, shake, move, rotate, fade, flash, camera, sound, call, wait, active), found "
          "'" +
          word + "'");
    Step step;
    step.kind = kind->kind;
    // Sound, call and active get no length and their key lists offer no "time", so Advance sees
    // them at progress 1 at once and applies them exactly once per play.
    step.time =
        kind->kind == Kind::kSound || kind->kind == Kind::kCall || kind->kind == Kind::kActive ? 0 : 0.2;
    step.ease = kind->kind == Kind::kMove || kind->kind == Kind::kRotate || kind->kind == Kind::kFade
                    ? ember::Ease::OutQuad
                    : ember::Ease::Linear;
    bool with = false, has_at = false, has_value = false;
    auto number = [&](const std::string& key, const std::string& v) {
      char* stop = nullptr;
      double n = std::strtod(v.c_str(), &stop);
      // The whole value must be a number: "0.3s" leaves stop on the 's' and is refused, as are
      // infinities and NaN.
      if (v.empty() || *stop != '\0' || !std::isfinite(n)) fail(key + ": a number, found '" + v + "'");
      return n;
    };
    while (words >> word) {
      if (word == "with") {
        with = true;
        continue;
      }
      auto eq = word.find('=');
      if (eq == std::string::npos) fail("key=value or 'with', found '" + word + "'");
      std::string key = word.substr(0, eq), v = word.substr(eq + 1);
      // Target and at are tested ahead of the kind's own key list because that list leaves them
      // out.
      if (key == "target") {
        step.target = v;
      } else if (key == "at") {
        step.at = number(key, v);
        has_at = true;
      } else if (!HasWord(kind->keys, key)) {
        fail("one of: target at with " + std::string(kind->keys) + ", found '" + key + "'");
      } else if (key == "time") {
        step.time = number(key, v);
        if (step.time < 0) fail("time: seconds of 0 or more");
      } else if (key == "amount" || key == "strength") {
        step.amount = static_cast<float>(number(key, v));
      } else if (key == "to" || key == "by") {
        // "to" and "by" share vec, so if a step gives both, the later one wins.
        step.relative = key == "by";
        auto comma = v.find(',');
        if (comma == std::string::npos) {
          // A single number lands in x, which is where Apply looks for the angle of a rotate and
          // the alpha of a fade.
          step.vec = Vec2(static_cast<float>(number(key, v)), 0);
          if (kind->kind == Kind::kMove) fail(key + ": a point X,Y, found '" + v + "'");
        } else {
          step.vec = {static_cast<float>(number(key, v.substr(0, comma))),
                      static_cast<float>(number(key, v.substr(comma + 1)))};
        }
        has_value = true;
      } else if (key == "ease") {
        if (!ParseEase(v, step.ease)) fail("ease: an easing such as linear or out-quad, found '" + v + "'");
      } else if (key == "colour") {
        if (!Color::Parse(v, step.colour)) fail("colour: #rrggbb or #rrggbbaa, found '" + v + "'");
      } else if (key == "id" || key == "method") {
        step.text = v;
        has_value = true;
      } else if (key == "value") {
        if (v != "true" && v != "false") fail("value: true or false, found '" + v + "'");
        step.value = v == "true";
        has_value = true;
      }
    }
    bool needs_value = kind->kind == Kind::kMove || kind->kind == Kind::kRotate ||
                       kind->kind == Kind::kFade || kind->kind == Kind::kSound || kind->kind == Kind::kCall ||
                       kind->kind == Kind::kActive;
    // These kinds have no sensible default for their value; the others can run on their defaults.
    if (needs_value && !has_value) fail(std::string(kind->name) + " needs " + std::string(kind->keys));
    // An explicit at wins over "with". Otherwise a step starts at the latest end so far, not
    // merely the end of its neighbour: in "punch time=0.5; shake with time=0.2; sound id=x" the
    // shake starts at 0 and the sound at 0.5, not 0.2.
    if (!has_at) step.at = with ? last_start : end;
    last_start = step.at;
    end = std::max(end, step.at + step.time);
    out.push_back(std::move(step));
  }
  // Stored only once the whole text has been read, so an error thrown above leaves the previous
  // list in place, and EnsureParsed will try again.
  parsed_ = std::move(out);
  parsed_from_ = steps;
  has_parsed_ = true;
}

void Feedback::EnsureParsed() {
  // Comparing the text picks up a change to steps made at run time without anyone having to call
  // Parse.
  if (!has_parsed_ || parsed_from_ != steps) Parse();
}

double Feedback::Duration() {
  EnsureParsed();
  double end = 0;
  // Takes the maximum because an explicit at can place the last step in the list before the end of
  // an earlier one.
  for (const Step& step : parsed_) end = std::max(end, step.at + step.time);
  return end;
}

Node* Feedback::Target(const Step& step) const {
  // A target below the feedback's node, or, with leading "../", below one of its parents (a sibling button).
  const Node* from = &GetNode();
  std::string_view path = step.target;
  // Each round climbs one parent: "../../button" goes up twice and leaves "button" to Find.
  // Climbing past the root makes from null, which ends in the error below.
  while (from && (path == ".." || path.starts_with("../"))) {
    from = from->Parent();
    path.remove_prefix(path.size() > 2 ? 3 : 2);
  }
  Node* node = from ? from->Find(path) : nullptr;
  if (!node) throw ContentError(GetNode().Path(), "steps", "no node at '" + step.target + "'");
  return node;
}

void Feedback::Save(Node& node) {
  // Only the first snapshot of a node counts. If a move begins while a punch is halfway on the
  // same node, a second one would record the swollen scale as the original.
  for (const Saved& saved : saved_) {
    if (saved.node.Get() == &node) return;
  }
  Saved saved;
  saved.node = Ref<Node>(node);
  saved.position = node.Position();
  saved.scale = node.Scale();
  saved.rotation = node.Rotation();
  saved.active = node.ActiveSelf();
  saved.has_colour = ReadColour(node, saved.colour);
  saved.has_flash = GetFlash(node, saved.flash, saved.flash_amount);
  saved_.push_back(saved);
}

void Feedback::Restore() {
  PutBack(true);
  // Cleared so that a later Restore does not write the same old values over changes made since.
  saved_.clear();
}

// Writes the snapshots back but keeps them; nodes destroyed meanwhile are skipped. With activity
// false, no node is switched on or off.
void Feedback::PutBack(bool activity) {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    Node* node = it->node.Get();
    if (!node) continue;
    node->SetPosition(it->position);
    node->SetScale(it->scale);
    node->SetRotation(it->rotation);
    if (it->has_colour) WriteColour(*node, it->colour);
    if (it->has_flash) SetFlash(*node, it->flash, it->flash_amount);
    if (activity && node->ActiveSelf() != it->active) node->SetActive(it->active);
  }
  if (scene::Camera* camera = scene::Camera::Main()) camera->SetShakeOffset({0, 0});
}

void Feedback::Begin(Step& step) {
  step.begun = true;
  // These kinds touch no node, so their target is not looked up and step.node stays null.
  if (step.kind == Kind::kCamera || step.kind == Kind::kSound || step.kind == Kind::kWait) return;
  Node& node = *Target(step);
  step.node = Ref<Node>(node);
  // Must come before Apply changes anything, and covers call and active too, so a node switched
  // off by a step can be switched on again by Restore.
  Save(node);
  switch (step.kind) {
    // Starting values are read when the step starts, not when the play does, so steps build on
    // each other: from y 0, two moves of by=0,1 in a row go 0 to 1, then 1 to 2.
    case Kind::kPunch: step.from_vec = node.Scale(); break;
    case Kind::kShake:
    case Kind::kMove: step.from_vec = node.Position(); break;
    case Kind::kRotate: step.from = node.Rotation(); break;
    case Kind::kFade: {
      Color c;
      if (!ReadColour(node, c))
        throw ContentError(GetNode().Path(), "steps",
                           "a sprite or skeleton to fade on '" + node.Path() + "'");
      step.from = c.a;
      break;
    }
    case Kind::kFlash:
      if (!node.GetComponent<scene::SpriteRenderer>() && !node.GetComponent<Skeleton>())
        throw ContentError(GetNode().Path(), "steps",
                           "a sprite or skeleton to flash on '" + node.Path() + "'");
      break;
    default: break;
  }
}

// Here p is the step's progress, from 0 to 1, before easing. Values are computed from the start
// value and p, not from the last frame, so frame length does not add up to drift.
void Feedback::Apply(Step& step, float p) {
  Node* node = step.node.Get();
  switch (step.kind) {
    case Kind::kPunch:
      // Half a sine wave: with amount 0.2 the scale is 1.2 times the start at p 0.5 and back at
      // the start at p 1.
      if (node) node->SetScale(step.from_vec * (1 + step.amount * std::sin(kPi * p)));
      break;
    case Kind::kShake:
      if (node) {
        Vec2 jitter{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
        // The reach shrinks with p: strength 0.1 allows up to 0.1 per axis at the start and 0.025
        // at p 0.75. The last call sets the start position itself, leaving no leftover jitter.
        node->SetPosition(p >= 1 ? step.from_vec : step.from_vec + jitter * step.amount * (1 - p));
      }
      break;
    case Kind::kMove:
      if (node) {
        // From (2,0), by=0,1 ends at (2,1), while to=0,1 ends at (0,1).
        Vec2 to = step.relative ? step.from_vec + step.vec : step.vec;
        node->SetPosition(step.from_vec + (to - step.from_vec) * ApplyEase(step.ease, p));
      }
      break;
    case Kind::kRotate:
      if (node) {
        float to = step.relative ? step.from + step.vec.x : step.vec.x;
        node->SetRotation(step.from + (to - step.from) * ApplyEase(step.ease, p));
      }
      break;
    case Kind::kFade:
      if (node) {
        Color c;
        // The colour is read afresh each time and only its alpha replaced, so red, green and blue
        // changed by others during the fade are kept.
        ReadColour(*node, c);
        c.a = step.from + (step.vec.x - step.from) * ApplyEase(step.ease, p);
        WriteColour(*node, c);
      }
      break;
    case Kind::kFlash:
      if (node) SetFlash(*node, step.colour, p >= 1 ? 0 : std::sin(kPi * p));
      break;
    case Kind::kCamera:
      if (scene::Camera* camera = scene::Camera::Main()) {
        Vec2 jitter{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
        camera->SetShakeOffset(p >= 1 ? Vec2(0, 0) : jitter * step.amount * (1 - p));
      }
      break;
    case Kind::kSound: Sounds().Invoke(step.text); break;
    case Kind::kCall: {
      if (!node) break;
      for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        if (const Method* method = component.Type().FindMethod(step.text)) {
          method->call(&component);
          // Leaves right after the call, since the method may have destroyed the node or this
          // feedback. Only the first component that has the method is called.
          return;
        }
      }
      throw ContentError(GetNode().Path(), "steps",
                         "a component with a method '" + step.text + "' on '" + node->Path() + "'");
    }
    case Kind::kActive:
      if (node) node->SetActive(step.value);
      break;
    case Kind::kWait: break;
  }
}

void Feedback::Play() {
  // Parsing comes first, so a faulty text throws before the running play is disturbed.
  EnsureParsed();
  if (playing_) Restore();
  // After a play that ended or stopped without restoring, the old snapshots go, and the nodes'
  // present state becomes what this play puts back.
  saved_.clear();
  for (Step& step : parsed_) {
    step.begun = step.done = false;
    step.node.Reset();
  }
  time_ = 0;
  playing_ = true;
  ++plays_;
  // Steps that start at 0 run before Play returns; a list of only instant steps even raises
  // on_complete from in here.
  Advance(0);
}

// Without restore the snapshots stay, so a later Restore can still undo the play until the next
// Play drops them.
void Feedback::Stop(bool restore) {
  playing_ = false;
  if (restore) Restore();
}

void Feedback::Finish() {
  playing_ = false;
  if (restore_on_end) Restore();
  // Comes last, with playing_ already false, because a listener may start a new play or destroy
  // the feedback.
  on_complete();
}

void Feedback::Advance(double dt) {
  if (!playing_) return;
  time_ += dt;
  // A replay from within a step raises plays_, so this copy no longer matches and the old pass
  // gives up.
  std::uint64_t play = plays_;
  Ref<Feedback> self(*this);
  bool all_done = true;
  for (std::size_t i = 0; i < parsed_.size(); ++i) {
    Step& step = parsed_[i];
    if (step.done) continue;
    if (time_ < step.at) {
      all_done = false;
      continue;
    }
    // A length of 0 counts as finished at once, which also avoids dividing by zero. A long dt is
    // capped at 1, so every step lands on its end value.
    float p = step.time > 0 ? static_cast<float>(std::min(1.0, (time_ - step.at) / step.time)) : 1.0f;
    // Marked before Apply, because afterwards the step may no longer exist, and a nested Advance
    // must not run it a second time.
    if (p >= 1) step.done = true;
    if (!step.begun) Begin(step);
    Apply(step, p);
    // A step may call code that stops, replays or destroys this feedback.
    if (!self || !playing_ || plays_ != play) return;
    all_done = all_done && step.done;
  }
  if (all_done) Finish();
}

// Parsing here makes a faulty text show up when the node wakes rather than at its first play.
void Feedback::Awake() { EnsureParsed(); }

void Feedback::OnEnable() {
  // The choice between scaled and unscaled time is made on every tick, so realtime can be switched
  // during a play.
  AnimationSystem::Current().Add(*this, [](Component& component, const FrameTime& time) {
    auto& feedback = static_cast<Feedback&>(component);
    feedback.Advance(feedback.realtime ? time.unscaled_delta : time.delta);
  });
  if (play_on_enable) Play();
}

void Feedback::OnDisable() {
  AnimationSystem::Current().Remove(*this);
  // A pool switching it off mid-play must not keep a half flash or a shaken position for the next life.
  // Activity stays as it is: switching nodes on again from inside a disable would fight the pool.
  if (playing_) PutBack(false);
  playing_ = false;
}

}  // namespace ember::anim
