// A particle effect on a node: sparks, smoke, coins from a chest. It plays when switched on (unless told
// not to), steps with game time, and starts again from nothing when a pool switches it off and on again.
// World-space particles stay where they were born as the node moves; local ones move with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/world_draw.h"

namespace ember::render {
class ParticleEmitter;
struct ParticleSettings;
}  // namespace ember::render

namespace ember::scene {

class ParticleSystem final : public WorldRenderer {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  std::string atlas, sprite;  // empty sprite: flat squares
  float rate = 10;            // particles a second
  int burst = 0;              // particles at the start of each cycle
  float duration = 1;         // seconds of one cycle
  bool loop = true;
  int max_particles = 100;
  float lifetime_min = 1, lifetime_max = 1;  // seconds
  float speed_min = 1, speed_max = 1;        // units a second
  float direction = 90;                      // degrees anticlockwise from +x
  float spread = 360;                        // degrees of the cone around direction
  float spawn_radius = 0;                    // units
  Vec2 gravity{0, 0};                        // units a second squared
  float size_min = 0.25f, size_max = 0.25f;  // units, the sprite's height
  float size_end = 1;                        // times the start size at death
  Color colour_start = Color::White(), colour_end = Color::White();
  float rotation_min = 0, rotation_max = 0;  // degrees at birth
  float spin_min = 0, spin_max = 0;          // degrees a second
  bool additive = false;
  bool world_space = true;
  bool play_on_enable = true;
  std::uint64_t seed = 0;  // 0: drawn from the engine's random generator

  // From the start of a cycle, with the fields as they are now.
  void Play();
  // No new particles; the live ones finish.
  void Stop();
  // Stops and removes every particle.
  void Clear();
  bool IsPlaying() const;
  // Emitting, or particles still alive.
  bool IsAlive() const;
  std::size_t ParticleCount() const;

  void Draw(render::DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  render::ParticleSettings Settings();

  std::unique_ptr<render::ParticleEmitter> emitter_;

  DESCRIBE(ParticleSystem, WorldRenderer, atlas, sprite, rate, burst, duration, loop, max_particles,
           lifetime_min, lifetime_max, speed_min, speed_max, direction, spread, spawn_radius, gravity,
           size_min, size_max, size_end, colour_start, colour_end, rotation_min, rotation_max, spin_min,
           spin_max, additive, world_space, play_on_enable, seed)
};

}  // namespace ember::scene
