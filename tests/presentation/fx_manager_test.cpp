/*
 * Drives the impact effects through copies of one small template node. Each test starts the
 * manager with Start(), which also runs a frame, and then looks at which copies are active, which
 * are used again and how many objects exist. The effect setting is shared beyond the fixture, so
 * the destructor turns it back on.
 */
#include "presentation/fx/fx_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "foundation/object_pool.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {
namespace {

class FxManagerTest : public ::testing::Test {
 protected:
  FxManagerTest() {
    spark.SetActive(false);
    spark.AddComponent<PooledObject>();
  }
  ~FxManagerTest() override { PresentationSettings::Current().effectSetting.Set(true); }
  FxManager& Start() {
    FxManager& fx = scene.AddChild("Fx").AddComponent<FxManager>();
    fx.offsetImpact = {0, 1};
    engine.Frame(1.0 / 60);
    return fx;
  }
  // The template carries a PooledObject too, but it is switched off and so adds nothing to the
  // count.
  std::size_t CountActiveSparks() const {
    std::vector<PooledObject*> all;
    engine.SceneAt(0).GetComponentsInChildren(all);
    std::size_t active = 0;
    for (auto* one : all) active += one->GetNode().ActiveInHierarchy() ? 1 : 0;
    return active;
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& spark = scene.AddChild("Spark");
};

TEST_F(FxManagerTest, TheSettingIsReadWhenTheServiceStartsAndFollowedDuringTheRun) {
  // Must come before Start(), because the manager reads the setting when it starts.
  PresentationSettings::Current().effectSetting.Set(false);  // changed in the lobby, after start-up
  FxManager& fx = Start();
  EXPECT_TRUE(fx.IsHideEffect());
  fx.PlayFxImpact({2, 2}, &spark);
  EXPECT_EQ(CountActiveSparks(), 0u);

  EventDispatcher::Instance().PostEvent(EventID::EffectSettingChanged, true);
  // Taken as a bool, 0 would hide the effects again and the next check would fail.
  EventDispatcher::Instance().PostEvent(EventID::EffectSettingChanged, 0);  // not a bool: ignored
  EXPECT_FALSE(fx.IsHideEffect());
  fx.PlayFxImpact({2, 2}, &spark);
  EXPECT_EQ(CountActiveSparks(), 1u);
}

TEST_F(FxManagerTest, ImpactsReuseOneSimplePoolPerTemplateOrTheDefault) {
  FxManager& fx = Start();
  fx.PlayFxImpact({2, 2}, &spark);
  ember::Node* first = fx.GetFx(spark, false);
  // Switching a copy off is all it takes to make it free again; the next request for this template
  // gets the same node.
  first->SetActive(false);
  EXPECT_EQ(fx.GetFx(spark, false), first) << "the same pool for the same template";

  auto& fallback = scene.AddChild("Impacts").AddComponent<GameObjectPoolController>();
  fallback.SetPrefab(spark);
  fx.poolFxImpact = fallback;
  // With no template given, the copy comes from poolFxImpact and lands at {3, 0} + {0, 1} = {3,
  // 1}.
  fx.PlayFxImpact({3, 0});
  ASSERT_EQ(fallback.ObjectList().size(), 1u);
  EXPECT_EQ(fallback.ObjectList()[0]->WorldPosition(), (ember::Vec2{3, 1})) << "offset by offsetImpact";
}

TEST_F(FxManagerTest, AnEmptyImpactTemplateMakesNoCopies) {
  // Nothing on it would ever switch a copy off, so every hit would leave one more behind.
  FxManager& fx = Start();
  ember::Node& placeholder = scene.AddChild("fxImpactPrefab");
  placeholder.SetActive(false);
  // Counted after the placeholder exists, so even one copy or pool object made by the five hits
  // would show.
  const std::size_t before = ember::Object::LiveCount();
  for (int hit = 0; hit < 5; ++hit) fx.PlayFxImpact({2, 2}, &placeholder);
  EXPECT_EQ(ember::Object::LiveCount(), before);
}

}  // namespace
}  // namespace emberwall
