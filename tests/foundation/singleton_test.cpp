/*
 * Checks that a singleton manager is found, not made: Ins answers the placed one or throws an
 * error naming the type, and Find answers null instead of throwing.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/type_info.h"
#include "support/reports.h"

namespace emberwall {
namespace {

class LanternManager : public Singleton<LanternManager> {
  DESCRIBE(LanternManager, ember::Component)
};

// A hook that asks for its manager before one is placed.
class LanternLighter : public ember::Component {
 protected:
  // The answer is dropped; the call is here to throw from inside a frame.
  void Update() override { LanternManager::Ins(); }
  DESCRIBE(LanternLighter, ember::Component)
};

TEST(Singleton, InsOnAManagerNobodyPlacedIsAReportedErrorAndMakesNothing) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  EXPECT_EQ(LanternManager::Find(), nullptr);
  // Caught by hand, not with EXPECT_THROW, because the message has to be read.
  try {
    LanternManager::Ins();
    ADD_FAILURE() << "Ins() answered a manager nobody placed";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("LanternManager"), std::string::npos) << error.what();
  }
  scene.AddChild("Lighter").AddComponent<LanternLighter>();
  {
    ember::testing::ExpectReports reports;
    // The hook's exception does not leave Frame; it arrives as a report that holds the manager's
    // name.
    engine.Frame(0.016);
    ASSERT_EQ(reports.Count(), 1u) << "the asking hook is reported";
    EXPECT_NE(reports.Reports()[0].find("LanternManager"), std::string::npos) << reports.Reports()[0];
  }
  EXPECT_EQ(scene.ChildCount(), 1u) << "no node was made for it";
  EXPECT_EQ(LanternManager::Find(), nullptr);
}

TEST(Singleton, InsFindsThePlacedManagerAndAfterItsNodeIsDestroyedTheNextPlacedOne) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  LanternManager& placed = scene.AddChild("Managers").AddComponent<LanternManager>();
  EXPECT_EQ(&LanternManager::Ins(), &placed);
  EXPECT_EQ(&LanternManager::Ins(), &placed);
  // A Ref can be tested after the manager is gone, when the plain reference no longer names an
  // object.
  ember::Ref<LanternManager> old = &placed;
  placed.GetNode().Destroy();
  EXPECT_EQ(LanternManager::Find(), nullptr) << "a manager being destroyed counts as missing";
  engine.Frame(0.016);
  EXPECT_FALSE(old);
  EXPECT_THROW(LanternManager::Ins(), std::logic_error);
  // Placed in another scene, so the search is not bound to the first one, nor held to the manager
  // that is gone.
  LanternManager& next =
      engine.CreateScene("SceneGamePlay").AddChild("Managers").AddComponent<LanternManager>();
  EXPECT_EQ(&LanternManager::Ins(), &next);
}

}  // namespace
}  // namespace emberwall
