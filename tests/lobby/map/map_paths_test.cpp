// Paths the lobby's pieces follow, and the wandering heroes of the chapter map.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/rect.h"
#include "lobby/map/path_data.h"
#include "lobby/map/ui_hero_animation.h"

namespace emberwall {
namespace {

// Builds paths in a bare scene. The scene reference comes from the engine, and members are
// initialised in the order declared, so the engine has to stay above it.
class MapPathsTest : public ::testing::Test {
 protected:
  PathData& Path(std::vector<ember::Vec2> at, PathType type, bool closed) {
    auto& path = scene.AddChild("path").AddComponent<PathData>();
    for (ember::Vec2 p : at) path.points.emplace_back(p);
    path.pathType = type;
    path.isClosed = closed;
    return path;
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
};

TEST_F(MapPathsTest, BezierSegmentsEachBringBothEnds) {
  PathData& open = Path({{0, 0}, {100, 0}, {200, 100}}, PathType::Bezier, false);
  std::vector<ember::Vec2> samples = open.GetMovePath(20);
  // Three points make two open segments. Each gives 20 steps plus its starting sample, so 2 * 21 =
  // 42: index 20 ends the first segment and index 21 begins the second.
  ASSERT_EQ(samples.size(), 42u);
  EXPECT_EQ(samples[20], samples[21]) << "the middle point twice";
  open.isClosed = true;
  // Closing adds the segment from the last point to the first: 3 * 21 = 63.
  EXPECT_EQ(open.GetMovePath(20).size(), 63u);
  EXPECT_EQ(open.GetMovePath(20).back(), (ember::Vec2{0, 0})) << "a closed path comes home";

  PathData& straight = Path({{0, 0}, {5, 5}, {9, 0}}, PathType::Straight, true);
  // A straight path gives back its points alone: the sample count has no effect, and closing it
  // does not repeat the first point.
  EXPECT_EQ(straight.GetMovePath(20), (std::vector<ember::Vec2>{{0, 0}, {5, 5}, {9, 0}}));
  EXPECT_TRUE(Path({{1, 1}}, PathType::Bezier, false).GetBezierPoints(10).empty());
}

TEST_F(MapPathsTest, AutomaticTangentsFollowTheNeighbours) {
  PathData& path = Path({{0, 0}, {100, 0}, {100, 100}}, PathType::Bezier, false);
  path.AutoTangents();
  // Tangents are stored as positions, not as offsets. With the next point 100 away, this one lands
  // three tenths of the way there, at x = 30.
  EXPECT_NEAR(path.points[0].outTangent.x, 30, 1e-4) << "from itself towards the next point";
  EXPECT_NEAR(path.points[0].outTangent.y, 0, 1e-4);
  EXPECT_EQ(path.points[2].inTangent, path.points[2].position) << "the last point of an open path";
  EXPECT_EQ(path.points[2].outTangent, path.points[2].position);
}

TEST_F(MapPathsTest, PingPongWalksBackAndForth) {
  PathData& path = Path({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, PathType::Straight, false);
  ember::Node& walker = scene.AddChild("walker");
  walker.AddComponent<ember::ui::Rect>();
  auto& follower = walker.AddComponent<PathFollower>();
  follower.pathData = &path;
  follower.loopMode = EPathLoopMode::PingPong;
  follower.moveSpeed = 1000;
  engine.Frame(1.0 / 60);  // starts on point 0 and, standing on it, heads for point 1
  std::vector<int> visited{0, follower.CurrentIndex()};
  for (int i = 0; i < 6; ++i) {
    // One second at speed 1000 covers far more than the 10 units between points, yet a step moves
    // on by a single index.
    follower.Step(1);
    visited.push_back(follower.CurrentIndex());
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
}

class HeroFigureTest : public MapPathsTest {
 protected:
  HeroFigureTest() {
    ember::Node& areaNode = scene.AddChild("area");
    area = &areaNode.AddComponent<ember::ui::Rect>();
    area->SetLocal(ember::Box{{-50, -50}, {50, 50}});
    hero = &scene.AddChild("hero").AddComponent<UIHeroAnimation>();
    hero->moveSpeed = 10;
    hero->idleTime = 2;
    hero->Setup("", 1);
  }
  ember::ui::Rect* area = nullptr;
  UIHeroAnimation* hero = nullptr;
};

TEST_F(HeroFigureTest, ARoamingFigureWalksRestsAndStandsStillWhileTheMapIsDragged) {
  hero->SetMoveTypeRoaming({0, 0}, area);
  hero->Step(0.01f);
  EXPECT_EQ(hero->State(), EUIHeroAnimState::Move) << "a new figure sets off on its first frame";
  // The cap of 2000 steps is 100 seconds, or 1000 units at speed 10. The area's diagonal is about
  // 141, so a figure still not waiting has failed to arrive.
  for (int i = 0; i < 2000 && !hero->IsWaiting(); ++i) hero->Step(0.05f);
  ASSERT_TRUE(hero->IsWaiting());
  EXPECT_EQ(hero->State(), EUIHeroAnimState::Idle);
  const ember::Vec2 spot = hero->Position();
  EXPECT_LE(std::abs(spot.x), 50.0f);
  EXPECT_LE(std::abs(spot.y), 50.0f);

  hero->PauseByScroll();
  hero->ResumeByScroll();
  EXPECT_EQ(hero->State(), EUIHeroAnimState::Idle) << "resumed while resting, it rests on";
  hero->PauseByScroll();
  // Five seconds pass, longer than the idle time of 2, so without the pause the figure would have
  // finished its rest.
  for (int i = 0; i < 100; ++i) hero->Step(0.05f);
  EXPECT_EQ(hero->Position(), spot) << "paused, it does not move";
}

TEST_F(HeroFigureTest, AWalkToANewChapterIgnoresThePauseAndArrivesWithinOneUnit) {
  hero->SetMoveTypeRoaming({0, 0}, area);
  hero->PauseByScroll();
  int arrived = 0;
  hero->MoveToNewChapter({0, 20}, area, [&] { ++arrived; });
  EXPECT_FALSE(hero->IsPaused());
  // At 10 units a second each step covers 1 unit, so 18 steps leave 2 of the 20 to go, outside the
  // arrival distance.
  for (int i = 0; i < 18; ++i) hero->Step(0.1f);
  EXPECT_EQ(arrived, 0);
  hero->Step(0.1f);  // 19 of 20 units: within one of the target
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(hero->Position(), (ember::Vec2{0, 20}));
  hero->Step(0.1f);
  EXPECT_EQ(arrived, 1) << "the callback runs once";
  EXPECT_FALSE(hero->IsChangingChapter());
}

}  // namespace
}  // namespace emberwall
