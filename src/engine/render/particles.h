// Particle effects as a plain emitter: sparks, smoke, coins bursting from a chest. The settings record is
// what an effect's data holds; the emitter steps by dt and draws its particles as quads. The same seed and
// the same steps give the same particles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/curve.h"
#include "engine/render/draw_list.h"

namespace ember::render {

struct Sprite;

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 1;
};

struct ParticleSettings {
  float rate = 10;  // particles a second
  std::vector<ParticleBurst> bursts;
  float duration = 1;  // seconds of one cycle
  bool loop = true;
  int max_particles = 100;

  float lifetime_min = 1, lifetime_max = 1;  // seconds
  float speed_min = 1, speed_max = 1;        // units a second
  float direction = 90;                      // degrees, anticlockwise from +x
  float spread = 360;                        // degrees, the whole cone around `direction`
  float spawn_radius = 0;                    // units: starts spread over a disc
  Vec2 gravity{0, 0};                        // units a second squared, in the space particles live in

  float size_min = 0.25f, size_max = 0.25f;  // units, the sprite's height
  Curve size;                                // times the start size, over life
  Gradient colour;                           // over life
  Curve alpha;                               // times the colour's alpha, over life
  float rotation_min = 0, rotation_max = 0;  // degrees at birth
  float spin_min = 0, spin_max = 0;          // degrees a second

  TextureId texture = 0;
  Box uv{{0, 0}, {1, 1}};
  float aspect = 1;  // width over height
  Blend blend = Blend::Alpha;
  // World-space particles stay where they were born when the emitter moves; local ones move with it.
  bool world_space = true;

  void SetSprite(const Sprite& sprite);
};

class ParticleEmitter {
 public:
  ParticleEmitter(ParticleSettings settings, std::uint64_t seed);

  // Where the emitter is: its local space in the space it is drawn in.
  void SetTransform(const Affine& transform) { transform_ = transform; }
  void Play();   // from the start of a cycle
  void Stop();   // no new particles; the live ones finish
  void Clear();  // stops and removes every particle
  void Update(float dt);
  void Emit(DrawList& list, SortKey key, std::uint16_t stencil = 0) const;

  bool IsEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  std::size_t Count() const { return particles_.size(); }
  const ParticleSettings& Settings() const { return settings_; }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age, lifetime, size, rotation, spin;
  };
  void Spawn(int count);
  void EmitOver(float from, float to);

  ParticleSettings settings_;
  Random random_;
  Affine transform_;
  std::vector<Particle> particles_;
  float time_ = 0;  // seconds into the current cycle
  float owed_ = 0;  // fraction of a particle the rate has built up
  bool emitting_ = true;
};

}  // namespace ember::render
