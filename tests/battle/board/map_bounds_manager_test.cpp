/*
 * Checks how the field is dressed for a game mode: which background nodes are built, which sprite
 * the fog gets and whether it shows, and how points are clamped inside the field. The fixture
 * loads the board tables and registers templates in memory, then hands them to the manager through
 * a static pointer. For campaign modes the chapter and sub-chapter have to be selected in the save
 * before SetupBackground is called.
 */
#include "battle/board/map_bounds_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../../config/table_fixture.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

class MapBoundsManagerTest : public ::testing::Test {
 protected:
  // The folder does not exist, so the templates come from the sources added below. Each is placed
  // at (0, 7), which lets a test tell a background that was moved to the origin from one left
  // where its template put it.
  MapBoundsManagerTest() : tables_("board"), templates_("no-such-folder") {
    for (const char* name : {"Battlefield/Zero", "Battlefield/TwoThree", "Battlefield/Clouds"}) {
      templates_.AddSource(name, std::string("<Node id=\"") + name + "\" position=\"0 7\" scale=\"2\"/>");
    }
    MapBoundsManager::UseTemplates(&templates_);
    ember::Node& scene = tables_.Engine().CreateScene("SceneGamePlay");
    bounds_ = &scene.AddChild("Bounds").AddComponent<MapBoundsManager>();
    bounds_->bgContainer = &scene.AddChild("Backgrounds");
    ember::Node& fog = scene.AddChild("Fog");
    bounds_->tfFogOfWar = &fog;
    bounds_->srFog = fog.AddComponent<ember::scene::SpriteRenderer>();
    // The fog starts hidden, so a test that finds it active knows that the setup switched it on.
    fog.SetActive(false);
    // Left, bottom, width and height: the field runs from -5 to 5 in x and from -10 to 10 in y.
    bounds_->boundsMap = {-5, -10, 10, 20};
  }
  // The static pointer refers to a member of this fixture, so it is cleared before that member is
  // destroyed.
  ~MapBoundsManagerTest() override { MapBoundsManager::UseTemplates(nullptr); }

  // The campaign pair the save has selected.
  void SelectCampaign(int chapter, int sub_chapter) {
    // The save data is built on the first call; later calls only change the selection in it.
    UserDataManager& save = tables_.PlaceService<UserDataManager>();
    if (!save.GetUserData()) {
      // The empty writer keeps the test's save from reaching a file.
      save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
      auto data = std::make_shared<UserData>();
      data->CampaignData = std::make_shared<UserCampaignData>();
      save.SetData(data);
    }
    UserCampaignData& campaign = *save.GetUserData()->CampaignData;
    campaign.SelectedChapter.emplace(chapter);
    campaign.SelectedSubChapter.Set(sub_chapter);
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // A reference whose node has been destroyed turns false, and is listed by a mark instead of
    // being followed.
    for (const auto& bg : bounds_->Backgrounds()) names.push_back(bg ? bg->Name() : "(gone)");
    return names;
  }

  testing::TableFixture tables_;
  ember::Templates templates_;
  MapBoundsManager* bounds_ = nullptr;
};

TEST_F(MapBoundsManagerTest, ClampKeepsAPointInsideTheMarginsTestingTheLowerLimitFirst) {
  EXPECT_EQ(bounds_->Clamp({-100, 3}, 1, 1), ember::Vec2(-4, 3));
  // The right limit is 5 - 1 = 4 and the lower one -10 + 2 = -8. In the check after it, a margin
  // of 6 puts the left limit at 1 and the right one at -1; 0 is below 1, so the left limit
  // decides.
  EXPECT_EQ(bounds_->Clamp({100, -100}, 1, 2), ember::Vec2(4, -8));
  // Margins wider than the field: the lower limit wins.
  EXPECT_EQ(bounds_->Clamp({0, 0}, 6, 0), ember::Vec2(1, 0));
}

TEST_F(MapBoundsManagerTest, ACrownMissionShowsItsOwnChapterAndAFreshSetReplacesTheOld) {
  SelectCampaign(2, 3);
  bounds_->SetupBackground(EGamePlayMode::Crowmission);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Battlefield/TwoThree", "Battlefield/Clouds"}));
  EXPECT_EQ(bounds_->srFog->sprite, "fog_two");
  EXPECT_TRUE(bounds_->tfFogOfWar->ActiveSelf());
  EXPECT_EQ(bounds_->Backgrounds()[0]->Position(), ember::Vec2(0, 0)) << "a background sits at the origin";
  EXPECT_EQ(bounds_->Backgrounds()[1]->Position(), ember::Vec2(0, 7)) << "a sub-background keeps its place";

  // A second reference to the first background, to see what becomes of it once the manager has
  // dropped it.
  ember::Ref<ember::Node> old = bounds_->Backgrounds()[0];
  bounds_->SetupBackground(EGamePlayMode::Tutorial);
  // Destruction is completed by the engine's frame; the next check accepts either an emptied
  // reference or a node still marked as going.
  tables_.Engine().Frame(0.016);
  EXPECT_FALSE(old && !old->IsDestroying());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Battlefield/Zero"}))
      << "the tutorials' row has no sub-background";
}

TEST_F(MapBoundsManagerTest, ASubChapterWithoutBackgroundSetsOnlyTheFogSprite) {
  SelectCampaign(2, 1);
  bounds_->SetupBackground(EGamePlayMode::Campaign);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(bounds_->srFog->sprite, "fog_two");
  // The fog has its sprite but stays hidden, so the sprite alone does not tell whether fog is
  // shown.
  EXPECT_FALSE(bounds_->tfFogOfWar->ActiveSelf());

  bounds_->SetupBackground(EGamePlayMode::None);
  EXPECT_TRUE(Shown().empty());
  // Tutorial2 is a named mode and 42 is not, yet both end in out_of_range, whereas None just
  // leaves the field bare.
  EXPECT_THROW(bounds_->SetupBackground(EGamePlayMode::Tutorial2), std::out_of_range);
  EXPECT_THROW(bounds_->SetupBackground(static_cast<EGamePlayMode>(42)), std::out_of_range);
}

}  // namespace
}  // namespace emberwall
