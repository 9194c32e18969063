/*
 * Simulates an emitter's particles and turns them into quads. Update first moves and expires the
 * living particles, then advances the emission clock, where EmitOver turns each slice of time into
 * Spawn calls for the bursts and the steady rate. Emit appends one quad per particle and changes
 * nothing in the emitter. Stop ends emission but lets living particles finish, while Clear drops
 * them too.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas.h"

namespace ember::render {

void ParticleSettings::SetSprite(const Sprite& sprite) {
  texture = sprite.texture;
  uv = sprite.uv;
  aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1;
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {
  // A negative maximum would turn into a huge size_t in the reserve below and in Spawn's limit.
  settings_.max_particles = std::max(settings_.max_particles, 0);
  particles_.reserve(static_cast<std::size_t>(settings_.max_particles));
}

void ParticleEmitter::Play() {
  emitting_ = true;
  time_ = 0;
  owed_ = 0;
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() {
  emitting_ = false;
  particles_.clear();
}

void ParticleEmitter::Update(float dt) {
  if (dt < 0) dt = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += settings_.gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Expiring before spawning frees room under max_particles for this step's new ones, which start
  // at age 0 and first move in the next Update.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  // The floor keeps the loop below advancing when the duration is zero or negative.
  float duration = std::max(settings_.duration, 1e-3f);
  float remaining = dt;
  // A long step may cross the end of several cycles; each crossing fires that cycle's bursts.
  while (emitting_ && remaining > 0) {
    float step = std::min(remaining, duration - time_);
    EmitOver(time_, time_ + step);
    time_ += step;
    remaining -= step;
    if (time_ >= duration) {
      if (settings_.loop) {
        time_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleEmitter::EmitOver(float from, float to) {
  for (const ParticleBurst& burst : settings_.bursts) {
    // The interval excludes its start and includes its end, so a burst on the boundary of two
    // steps fires in the first only. A burst at time 0 would then never match, hence the separate
    // start case.
    bool at_start = burst.time <= 0 && from == 0;
    if (at_start || (burst.time > from && burst.time <= to)) Spawn(burst.count);
  }
  owed_ += settings_.rate * (to - from);
  // The fraction carries over: at rate 10 a step of 0.25 s owes 2.5, spawns 2 and leaves 0.5 for
  // the next.
  int whole = static_cast<int>(owed_);
  owed_ -= static_cast<float>(whole);
  Spawn(whole);
}

void ParticleEmitter::Spawn(int count) {
  const ParticleSettings& s = settings_;
  for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(s.max_particles); ++i) {
    Particle p;
    float angle = (s.direction + random_.Range(-0.5f, 0.5f) * s.spread) * kDegToRad;
    float speed = random_.Range(s.speed_min, s.speed_max);
    float around = random_.Range(0.0f, 360.0f) * kDegToRad;
    // The square root spreads points evenly over the disc's area; a plain uniform radius would
    // crowd them at the centre.
    float radius = s.spawn_radius * std::sqrt(random_.NextFloat());
    p.position = Vec2(std::cos(around), std::sin(around)) * radius;
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    // World-space particles take the transform once, at birth, and later moves of the emitter
    // leave them behind; the others stay local and get it in Emit.
    if (s.world_space) {
      p.position = transform_.Apply(p.position);
      p.velocity = transform_.ApplyVector(p.velocity);
    }
    p.age = 0;
    // Emit divides age by lifetime, so it must stay above zero.
    p.lifetime = std::max(random_.Range(s.lifetime_min, s.lifetime_max), 1e-3f);
    p.size = random_.Range(s.size_min, s.size_max);
    p.rotation = random_.Range(s.rotation_min, s.rotation_max) * kDegToRad;
    p.spin = random_.Range(s.spin_min, s.spin_max) * kDegToRad;
    particles_.push_back(p);
  }
}

void ParticleEmitter::Emit(DrawList& list, SortKey key, std::uint16_t stencil) const {
  const ParticleSettings& s = settings_;
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    float height = p.size * s.size.At(life);
    Color c = s.colour.At(life);
    c.a *= s.alpha.At(life);
    Affine place = Affine::Trs(p.position, p.rotation, {height * s.aspect, height});
    if (!s.world_space) place = transform_ * place;
    Quad q = MakeQuad(place, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, s.uv, s.texture, c);
    q.blend = s.blend;
    q.stencil = stencil;
    q.key = key;
    list.Add(q);
  }
}

}  // namespace ember::render
