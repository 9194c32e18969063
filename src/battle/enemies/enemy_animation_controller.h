// How an enemy plays its body's animations, by name: the enemy, its states and its abilities ask for
// "attack", "idle", "stun" and the rest, with loop flag, time scale, track and callbacks, and fire their
// effects on the completion and event callbacks. This base plays nothing (a template without a body still
// works: its spawn is skipped and completions run at once where the skeletal form would run them);
// AnimationControllerRig plays a skeleton.
//
// Names: "spawn", "idle" ("skill_idle" hidden, "idle2" transformed), "move", "attack" ("skill_attack",
// "attack2"), "stun", "take_hit" (track 1), "skill", "ult" ("ult2"), "skill_loop", "die_normal"; the
// event "hit".
#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class EnemyControllerBase;

class EnemyAnimationController : public CachedBehaviour {
 public:
  using Callback = std::function<void()>;
  using EventCallback = std::function<void(const std::string&)>;

  virtual void Setup(EnemyControllerBase* enemy) { owner = enemy; }
  // `eventName` empty: every event of the play reaches onEvent.
  virtual void PlayAnimation(const std::string& animName, bool loop, float timeScale, int layerOrTrackIndex,
                             Callback onComplete = {}, Callback onStart = {}, EventCallback onEvent = {},
                             const std::string& eventName = {}) {}
  virtual bool SetSkin(const std::string& skinName) { return false; }
  // Plays the animation looping for `duration` seconds of game time, then runs onFinished.
  virtual ember::Task<void> PlayAnimationLoopForTimeAsync(std::string animName, float duration,
                                                          float timeScale, int layerOrTrackIndex,
                                                          Callback onFinished = {}, Callback onStart = {},
                                                          EventCallback onEvent = {},
                                                          std::string eventName = {});
  virtual void PlayAnimAttack(float timeScale, Callback onComplete);
  virtual void PlayAnimSpawn(float timeScale, Callback onComplete);
  // True when a spawn animation started (its completion runs onComplete); false leaves onComplete unrun.
  virtual bool TryPlayAnimSpawn(float timeScale, Callback onComplete) { return false; }
  virtual float GetClipLength(const std::string& animName) { return 0; }
  virtual void PlayAnimIdle();
  virtual void PlayAnimMove();
  virtual void PlayAnimTakeHit();
  virtual void PlayAnimDie() {}

  bool IsHidden() const;
  bool IsTransform() const;
  void PlayAnimSkill(float timeScale);
  void PlayAnimUlt(float timeScale);
  void PlayAnimStun();
  void PlayAnimSkillLoop();
  EnemyControllerBase* Owner() const { return owner; }

 protected:
  EnemyControllerBase* owner = nullptr;

  DESCRIBE(EnemyAnimationController, CachedBehaviour)
};

}  // namespace emberwall
