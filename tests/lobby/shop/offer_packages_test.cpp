#include "lobby/shop/offer_packages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/table_fixtures.h"

namespace emberwall {
namespace {

// A track package of no days could not be bought in a second season, a track without a package could never
// be bought, an ad package can never be claimed, and a privilege of two memberships makes both look active:
// each is named with its place.
TEST(OfferPackageRules, PackagesThatCouldNeverBeBoughtAreNamed) {
  std::vector<std::string> problems;
  for (const std::string& problem :
       testing::RuleProblems("pass_packages", {"IAPBattlePassDataConfig", "IAPOfferPackagesConfig"})) {
    if (problem.starts_with("IAPOfferPackagesConfig.json")) problems.push_back(problem);
  }
  EXPECT_THAT(
      problems,
      ::testing::UnorderedElementsAre(
          "IAPOfferPackagesConfig.json: offers[0].eventPackageEntries[0].packageEntries: expected a first "
          "entry of some days",
          "IAPOfferPackagesConfig.json: offers[0].eventPackageEntries[0].packageEntries: expected first a "
          "battle-pass entry of a paid track with days above 0",
          "IAPOfferPackagesConfig.json: offers[0].eventPackageEntries: expected a package for track deluxe",
          "IAPOfferPackagesConfig.json: offers[1].eventPackageEntries[0].claimMethod: an ad package can "
          "never be claimed",
          "IAPOfferPackagesConfig.json: offers[2].eventPackageEntries[0].packageEntries: RemoveAds is sold "
          "by "
          "offers[1] too"));
}

}  // namespace
}  // namespace emberwall
