/*
 * Runs IAPManager against a live engine and the PurchaseSheet it opens, and reads the outcome from
 * one log that the three callbacks write to. Each test asks through Buy, finds the open sheet in
 * the engine, answers or destroys it, and then checks the log. Two of them also check that the
 * store takes a new request once the old one has ended. The manager is added to a scene first, and
 * the tests then reach it through Ins().
 */
#include "shell/iap_manager.h"

#include <gtest/gtest.h>

#include "platform/purchases.h"
#include "shell/platform_fakes.h"
#include "support/reports.h"

namespace emberwall {
namespace {

using ember::platform::PurchaseSheet;

class StoreSheet : public ::testing::Test {
 protected:
  // Returns what PurchaseProduct returned: true when a sheet was opened, false when the request
  // was refused. The purchase callback logs before it throws, so a failing grant still leaves its
  // entry.
  bool Buy(std::string id) {
    return IAPManager::Ins().PurchaseProduct(
        std::move(id), IAPManager::ProductType::Consumable,
        [this](const std::string& product) {
          log.push_back("purchased " + product);
          if (grant_throws) throw std::runtime_error("the wallet is gone");
          return true;
        },
        [this](const std::string& product) { log.push_back("failed " + product); },
        [this](const std::string& product) { log.push_back("deferred " + product); });
  }
  // Null while no sheet is open, which is how the tests tell a refused or answered request.
  PurchaseSheet* Sheet() const { return engine.FindFirst<PurchaseSheet>(); }

  // Declared before the engine: a sheet still open when the engine goes answers into them as it is destroyed.
  std::vector<std::string> log;
  bool grant_throws = false;
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  IAPManager& store = scene.AddChild("Store").AddComponent<IAPManager>();  // as the start-up places it
};

TEST_F(StoreSheet, NamesProductAndPriceAndGivesEachOfItsThreeAnswers) {
  int activations = 0;
  IAPManager::Ins().SetPriceLookup([](std::string_view id) { return id == "gem_pack_1" ? "$ 4.99" : ""; });
  IAPManager::Ins().SetAfterGranted([&] { ++activations; });
  const std::pair<void (PurchaseSheet::*)(), const char*> answers[] = {
      {&PurchaseSheet::Purchase, "purchased gem_pack_1"},
      {&PurchaseSheet::Fail, "failed gem_pack_1"},
      {&PurchaseSheet::Defer, "deferred gem_pack_1"},
  };
  for (auto [answer, expected] : answers) {
    log.clear();
    ASSERT_TRUE(Buy("gem_pack_1"));
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->Request().title, "gem_pack_1");
    EXPECT_EQ(Sheet()->Request().price, "$ 4.99");
    EXPECT_TRUE(IAPManager::Ins().HasActivePurchase());
    EXPECT_FALSE(Buy("gem_pack_2")) << "one purchase at a time";
    // Kept across both calls so that the second reaches the same sheet, which has to stay alive
    // until the frame below.
    PurchaseSheet* sheet = Sheet();
    (sheet->*answer)();
    (sheet->*answer)();  // a second tap on the same frame answers nothing more
    engine.Frame(0.1);
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{expected});
    EXPECT_FALSE(IAPManager::Ins().HasActivePurchase());
  }
  EXPECT_EQ(activations, 1) << "only a granted purchase activates the first-purchase offer";
}

TEST_F(StoreSheet, RefusedRequestsCallNothingAndAFailedGrantIsAFailure) {
  EXPECT_FALSE(Buy(""));
  EXPECT_FALSE(IAPManager::Ins().PurchaseProduct("gem_pack_1", IAPManager::ProductType::Consumable, nullptr,
                                                 nullptr, nullptr));
  EXPECT_EQ(Sheet(), nullptr);
  EXPECT_TRUE(log.empty());

  grant_throws = true;
  ASSERT_TRUE(Buy("gem_pack_1"));
  ember::testing::ExpectReports reports;
  // One tap gives two entries: the callback logs and throws, and the store reports the exception
  // once and turns it into a failure.
  Sheet()->Purchase();
  EXPECT_EQ(log, (std::vector<std::string>{"purchased gem_pack_1", "failed gem_pack_1"}));
  EXPECT_EQ(reports.Count(), 1u);
}

TEST_F(StoreSheet, ASheetThatGoesUnansweredFailsTheRequest) {
  ASSERT_TRUE(Buy("gem_pack_1"));
  Sheet()->GetNode().Destroy();
  engine.Frame(0.1);
  EXPECT_EQ(log, std::vector<std::string>{"failed gem_pack_1"});
  EXPECT_TRUE(Buy("gem_pack_1")) << "the store layer is free again";
}

}  // namespace
}  // namespace emberwall
