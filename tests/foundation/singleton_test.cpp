#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/type_info.h"

namespace emberwall {
namespace {

class LanternManager : public Singleton<LanternManager> {
  DESCRIBE(LanternManager, ember::Component)
};

TEST(Singleton, InsMakesOneNamedManagerAndFindNeverMakesOne) {
  ember::Engine engine;
  engine.CreateScene("SceneLobby");
  EXPECT_EQ(LanternManager::Find(), nullptr);
  LanternManager& made = LanternManager::Ins();
  EXPECT_EQ(made.GetNode().Name(), "LanternManager (Singleton)");
  EXPECT_EQ(&LanternManager::Ins(), &made);
  EXPECT_EQ(LanternManager::Find(), &made);
}

TEST(Singleton, AfterItsNodeIsDestroyedTheNextInsGivesALiveOne) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  LanternManager& placed = scene.AddChild("Managers").AddComponent<LanternManager>();
  EXPECT_EQ(&LanternManager::Ins(), &placed) << "one already in the scene is found, not made";
  ember::Ref<LanternManager> old = &placed;
  placed.GetNode().Destroy();
  EXPECT_EQ(LanternManager::Find(), nullptr) << "a manager being destroyed counts as missing";
  engine.Frame(0.016);
  EXPECT_FALSE(old);
  LanternManager& fresh = LanternManager::Ins();
  EXPECT_TRUE(fresh.IsActiveAndEnabled());
}

}  // namespace
}  // namespace emberwall
