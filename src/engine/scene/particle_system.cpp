/*
 * Turns the component's plain fields into emitter settings and drives one emitter with them. Play
 * copies the fields into a new emitter, so later edits to them wait for the next Play, while the
 * node's transform is passed on at each Update. Until the first Play there is no emitter, and the
 * other calls do nothing or answer false or zero.
 */
#include "engine/scene/particle_system.h"

#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/particles.h"
#include "engine/scene/art_library.h"

namespace ember::scene {

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

render::ParticleSettings ParticleSystem::Settings() {
  render::ParticleSettings s;
  s.rate = rate;
  // The burst sits at time 0 of the cycle; a count of zero or less adds none.
  if (burst > 0) s.bursts.push_back({0, burst});
  s.duration = duration;
  s.loop = loop;
  s.max_particles = max_particles;
  s.lifetime_min = lifetime_min;
  s.lifetime_max = lifetime_max;
  s.speed_min = speed_min;
  s.speed_max = speed_max;
  s.direction = direction;
  s.spread = spread;
  s.spawn_radius = spawn_radius;
  s.gravity = gravity;
  s.size_min = size_min;
  s.size_max = size_max;
  // A factor on the birth size: born at 0.25 with size_end 2, a particle ends at 0.5.
  s.size = render::Curve::Line(1, size_end);
  s.colour = render::Gradient::Line(colour_start, colour_end);
  s.rotation_min = rotation_min;
  s.rotation_max = rotation_max;
  s.spin_min = spin_min;
  s.spin_max = spin_max;
  s.blend = additive ? render::Blend::Additive : render::Blend::Alpha;
  s.world_space = world_space;
  if (!sprite.empty()) s.SetSprite(ArtLibrary::Current().Sprite(atlas, sprite));
  return s;
}

void ParticleSystem::Play() {
  // A non-zero seed leaves the engine's generator untouched, so its later numbers do not shift.
  std::uint64_t start = seed ? seed : Engine::Current().Rng().NextU64();
  // Replaces the old emitter along with its live particles. Settings runs first, so an unknown
  // sprite throws before the old one is lost.
  emitter_ = std::make_unique<render::ParticleEmitter>(Settings(), start);
  emitter_->SetTransform(GetNode().WorldTransform());
  emitter_->Play();
}

void ParticleSystem::Stop() {
  if (emitter_) emitter_->Stop();
}

void ParticleSystem::Clear() {
  if (emitter_) emitter_->Clear();
}

bool ParticleSystem::IsPlaying() const { return emitter_ && emitter_->IsEmitting(); }
bool ParticleSystem::IsAlive() const { return emitter_ && emitter_->IsAlive(); }
std::size_t ParticleSystem::ParticleCount() const { return emitter_ ? emitter_->Count() : 0; }

void ParticleSystem::OnEnable() {
  WorldRenderer::OnEnable();
  if (play_on_enable) Play();
}

void ParticleSystem::OnDisable() {
  WorldRenderer::OnDisable();
  Clear();
}

void ParticleSystem::Update() {
  if (!emitter_) return;
  // Moved before stepping, so this step works from where the node is now.
  emitter_->SetTransform(GetNode().WorldTransform());
  emitter_->Update(static_cast<float>(Time().delta));
}

void ParticleSystem::Draw(render::DrawList& list) {
  if (emitter_) emitter_->Emit(list, Key());
}

}  // namespace ember::scene
