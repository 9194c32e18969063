/*
 * Turns pages of a strip by buttons and drags and reads back where the strip comes to rest. Setup
 * sets the page count and returns to page 1; after that Next, Previous and OnEndDrag each move at
 * most one page, and page n rests at 40 - (n - 1) * 900.
 */
#include "lobby/shop/shop_swipe_controller.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "shell/platform_fakes.h"

namespace emberwall {
namespace {

struct Swiper : ::testing::Test {
  Swiper() {
    // A start other than 0 shows whether pages are offset from where the strip was placed.
    strip.SetPosition({40, 0});
    swiper.contentRect = ember::Ref<ember::Node>(strip);
    swiper.pageStep = {900, 0};
    swiper.swipeThreshold = 50;
  }
  float RestingX() {
    testing::RunFrames(engine, 1);
    return strip.Position().x;
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  ember::Node& strip = scene.AddChild("strip");
  ShopSwipeController& swiper = scene.AddChild("swiper").AddComponent<ShopSwipeController>();
};

TEST_F(Swiper, PagesTurnOneAtATimeWithinTheStrip) {
  swiper.Setup(3);
  swiper.Previous();
  EXPECT_EQ(swiper.currentPage.Value(), 1);
  swiper.OnEndDrag({500, 0}, {450, 0});
  EXPECT_EQ(swiper.currentPage.Value(), 1) << "exactly the threshold snaps back";
  swiper.OnEndDrag({500, 0}, {449, 0});
  swiper.Next();
  EXPECT_EQ(swiper.currentPage.Value(), 3);
  EXPECT_FLOAT_EQ(RestingX(), 40 - 1800);
  swiper.Next();
  swiper.OnEndDrag({500, 0}, {100, 0});
  EXPECT_EQ(swiper.currentPage.Value(), 3) << "nothing after the last page";
  swiper.OnEndDrag({100, 0}, {500, 0});
  EXPECT_EQ(swiper.currentPage.Value(), 2);
  EXPECT_FLOAT_EQ(RestingX(), 40 - 900);
}

TEST_F(Swiper, ARebuiltSectorStartsAgainAtItsFirstPage) {
  swiper.Setup(4);
  swiper.Next();
  swiper.Next();
  // Lets the strip really move to page 3, at -1760, so a second Setup that took its current place
  // as the start would be noticed.
  RestingX();
  swiper.Setup(4);
  EXPECT_EQ(swiper.currentPage.Value(), 1);
  EXPECT_FLOAT_EQ(RestingX(), 40) << "the strip is back where the first page rests";
  swiper.Next();
  EXPECT_FLOAT_EQ(RestingX(), 40 - 900);
}

}  // namespace
}  // namespace emberwall
