/*
 * Steps particle emitters and a trail through fixed amounts of time and checks the quads they add
 * to a DrawList, without opening a window. Sparks supplies the random ranges for the seed and
 * count tests, and Simulate turns settings, a seed and a frame count into quads that Same
 * compares. Time is advanced first and quads or counts are read afterwards, because the expected
 * numbers are sums of those steps.
 */
#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/render/trail.h"

namespace ember::render {
namespace {

// One cycle of 1 s gives 30 + 5 + 3 = 38 particles; the counts expected below rest on these
// numbers.
ParticleSettings Sparks() {
  ParticleSettings s;
  s.rate = 30;
  s.bursts = {{0, 5}, {0.5f, 3}};
  s.duration = 1;
  s.lifetime_min = 0.4f;
  s.lifetime_max = 0.9f;
  s.speed_min = 1;
  s.speed_max = 3;
  s.spread = 90;
  s.gravity = {0, -9.8f};
  s.size = Curve::Line(1, 0);
  s.colour = Gradient::Line(Color::White(), {1, 0.5f, 0, 1});
  s.alpha = Curve::Line(1, 0);
  s.rotation_max = 360;
  s.spin_min = -90;
  s.spin_max = 90;
  s.max_particles = 200;
  return s;
}

// 45 frames make 0.75 s, past the burst at 0.5 s and the shortest lifetime of 0.4 s, so a
// comparison covers late births and ageing out too.
std::vector<Quad> Simulate(const ParticleSettings& settings, std::uint64_t seed, int frames) {
  ParticleEmitter emitter(settings, seed);
  emitter.SetTransform(Affine::Translate({1, 2}));
  for (int i = 0; i < frames; ++i) emitter.Update(1.0f / 60);
  DrawList list;
  emitter.Emit(list, {3, 0});
  return list.Quads();
}

bool Same(const std::vector<Quad>& a, const std::vector<Quad>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int c = 0; c < 4; ++c) {
      if (a[i].corner[c] != b[i].corner[c]) return false;
    }
    if (!(a[i].tint == b[i].tint)) return false;
  }
  return true;
}

TEST(Particles, SameSeedSameParticlesOtherSeedOthers) {
  auto first = Simulate(Sparks(), 42, 45);
  // Two empty lists would count as the same, and first[0] below needs an element.
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(Same(first, Simulate(Sparks(), 42, 45)));
  EXPECT_FALSE(Same(first, Simulate(Sparks(), 43, 45)));
  EXPECT_EQ(first[0].key, (SortKey{3, 0}));
}

TEST(Particles, EmitsRateAndBurstsPerCycleUpToTheCap) {
  ParticleSettings s = Sparks();
  s.lifetime_min = s.lifetime_max = 100;  // nothing dies, so the count is what was emitted
  ParticleEmitter looping(s, 1);
  looping.Update(0.25f);
  EXPECT_EQ(looping.Count(), 5u + 7u);  // the opening burst and 7.5 of the rate
  looping.Update(0.25f);
  // The half particle left over at 0.25 s is carried on: two steps of 7.5 give 15, not 14.
  EXPECT_EQ(looping.Count(), 5u + 3u + 15u);
  looping.Update(1.0f);  // crosses into the next cycle: both bursts again
  EXPECT_EQ(looping.Count(), 5u + 3u + 45u + 5u + 3u);

  s.loop = false;
  s.max_particles = 20;
  ParticleEmitter once(s, 1);
  // A single step of 3 s runs past the whole cycle, which would emit 38 without the cap of 20.
  once.Update(3);
  EXPECT_EQ(once.Count(), 20u);
  EXPECT_FALSE(once.IsEmitting());
  EXPECT_TRUE(once.IsAlive());
  once.Clear();
  EXPECT_FALSE(once.IsAlive());
}

TEST(Particles, AgeOutAndFollowGravityInWorldOrLocalSpace) {
  ParticleSettings s;
  s.rate = 0;
  s.bursts = {{0, 1}};
  s.loop = false;
  s.speed_min = s.speed_max = 0;
  s.gravity = {0, -2};
  s.lifetime_min = s.lifetime_max = 1;
  for (bool world : {true, false}) {
    s.world_space = world;
    ParticleEmitter emitter(s, 7);
    emitter.SetTransform(Affine::Translate({5, 0}));
    emitter.Update(0.01f);                             // born, not yet moved
    emitter.SetTransform(Affine::Translate({10, 0}));  // the emitter moves on
    emitter.Update(0.5f);
    DrawList list;
    emitter.Emit(list, {});
    ASSERT_EQ(list.Size(), 1u);
    Vec2 centre = (list.Quads()[0].corner[0] + list.Quads()[0].corner[2]) * 0.5f;
    EXPECT_NEAR(centre.x, world ? 5 : 10, 1e-4f) << world;
    // Velocity changes before position: moving first would leave the particle at 0.
    EXPECT_NEAR(centre.y, -0.5f, 1e-4f) << world;  // one step of 0.5 s at -2: v = -1, moved -0.5
    emitter.Update(0.5f);
    EXPECT_EQ(emitter.Count(), 0u);
  }
}

TEST(Trail, StripFollowsThePointsAndFadesOut) {
  TrailSettings s;
  s.lifetime = 1;
  s.width = Curve::Constant(0.5f);
  s.colour = Gradient::Line(Color::White(), Color::Clear());
  s.min_distance = 0.1f;
  Trail trail(s);
  for (int i = 0; i <= 4; ++i) {
    trail.AddPoint({static_cast<float>(i), 0});
    trail.Update(0.1f);
  }
  trail.AddPoint({4.05f, 0});  // too close to the newest point to add
  EXPECT_EQ(trail.PointCount(), 5u);
  DrawList list;
  trail.Emit(list, {4, 1});
  // Five points span four segments, one quad each.
  ASSERT_EQ(list.Size(), 4u);
  const Quad& first = list.Quads()[0];
  EXPECT_NEAR(first.corner[0].y, -0.25f, 1e-4f);  // half the width either side of a path along x
  EXPECT_NEAR(first.corner[3].y, 0.25f, 1e-4f);
  EXPECT_NEAR(list.Quads().back().corner[1].x, 4, 1e-4f);
  EXPECT_LT(first.tint.a, list.Quads().back().tint.a);  // older is fainter
  // The ages were 0.5 down to 0.1 s, so the two oldest points reach 1.15 and 1.05 s.
  trail.Update(0.65f);                                  // the oldest points pass their lifetime
  EXPECT_LT(trail.PointCount(), 5u);
  trail.Update(2);
  EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
}  // namespace ember::render
