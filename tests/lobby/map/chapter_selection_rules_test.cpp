// The numbers and texts of the chapter selection.
#include "lobby/map/chapter_selection_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/sub_chapter_wave_data_config.h"
#include "player/user_campaign_data.h"

namespace emberwall {
namespace {

TEST(ChapterSelectionRulesTest, TheEnergyCostRoundsHalfToEven) {
  EXPECT_EQ(ChapterEnergyCost(1.5f, 5), 8);  // 7.5
  EXPECT_EQ(ChapterEnergyCost(2.5f, 1), 2);  // 2.5
  EXPECT_EQ(ChapterEnergyCost(1, 5), 5);
  EXPECT_EQ(ChapterEnergyCost(3, 5), 15);
}

// The lobby's best wave reads as the lose screen counted it: lost while fighting wave 6 of 10, five waves
// were survived, though only four are recorded as passed; lost in wave 2, one was survived and none passed.
TEST(ChapterSelectionRulesTest, TheBestWaveIsTheFurthestWaveSurvived) {
  struct Case {
    int passed;
    int survived;  // 0 in saves from before the count was kept
    EObjectStatus status;
    int shown;
  };
  for (Case c : {Case{0, 0, EObjectStatus::Unlocked, 0}, Case{0, 1, EObjectStatus::Unlocked, 1},
                 Case{4, 0, EObjectStatus::Unlocked, 5}, Case{4, 5, EObjectStatus::Unlocked, 5},
                 Case{4, 7, EObjectStatus::Unlocked, 7}, Case{9, 0, EObjectStatus::Unlocked, 10},
                 Case{10, 0, EObjectStatus::Unlocked, 10}, Case{5, 6, EObjectStatus::Completed, 10}}) {
    UserCampaignData campaign;
    auto chapter = std::make_shared<UserChapterData>();
    chapter->id = 1;
    auto sub = std::make_shared<UserSubChapterData>(1, c.status);
    sub->bestWave = c.passed;
    sub->bestWaveSurvived = c.survived;
    chapter->subChapters.push_back(sub);
    campaign.UserChapterDataList.push_back(chapter);
    campaign.SelectSubChapter(1, 1);
    EXPECT_EQ(BestWaveSurvived(campaign, 10), c.shown)
        << c.passed << " passed, " << c.survived << " survived";
  }
  UserCampaignData unplayed;
  unplayed.SelectSubChapter(1, 2);
  EXPECT_EQ(BestWaveSurvived(unplayed, 10), 0);
}

// The profile's record: five won stages move the selection on to a sixth not yet played, and the record is
// still the longest stage survived, whether won or lost.
TEST(ChapterSelectionRulesTest, TheRecordIsTheMostWavesSurvivedInAnyStage) {
  UserCampaignData campaign;
  auto chapter = std::make_shared<UserChapterData>();
  chapter->id = 1;
  for (int id = 1; id <= 6; ++id)
    chapter->subChapters.push_back(std::make_shared<UserSubChapterData>(
        id, id <= 5 ? EObjectStatus::Completed : EObjectStatus::Unlocked));
  campaign.UserChapterDataList.push_back(chapter);
  campaign.SelectSubChapter(1, 6);
  auto length = [](int chapter_id, int sub_chapter_id) { return chapter_id == 1 ? 5 + sub_chapter_id : 0; };
  ASSERT_EQ(BestWaveSurvived(campaign, 11), 0) << "the selected stage is not played yet";
  EXPECT_EQ(MostWavesSurvived(campaign, length), 10) << "stage 1-5, won, is 10 waves long";
  chapter->subChapters[4]->SetStatus(EObjectStatus::Unlocked);
  chapter->subChapters[5]->bestWaveSurvived = 10;
  EXPECT_EQ(MostWavesSurvived(campaign, length), 10) << "10 waves of 1-6 survived beat the 9 of 1-4, won";
  EXPECT_EQ(MostWavesSurvived(UserCampaignData{}, length), 0);
}

// A lost run keeps the waves it got through, and a shorter run later does not lower the record.
TEST(ChapterSelectionRulesTest, ALossKeepsTheWavesSurvived) {
  UserCampaignData campaign;
  auto chapter = std::make_shared<UserChapterData>();
  chapter->id = 1;
  auto sub = std::make_shared<UserSubChapterData>(1, EObjectStatus::Unlocked);
  chapter->subChapters.push_back(sub);
  campaign.UserChapterDataList.push_back(chapter);
  campaign.SelectSubChapter(1, 1);
  campaign.SetSurvivedSubCampaignChapterWaves(1, 1, 1);
  EXPECT_EQ(BestWaveSurvived(campaign, 10), 1);
  campaign.SetSurvivedSubCampaignChapterWaves(1, 1, 0);
  campaign.SetSurvivedSubCampaignChapterWaves(1, 2, 6);  // a sub-chapter the save does not hold
  EXPECT_EQ(sub->bestWaveSurvived, 1);
}

TEST(ChapterSelectionRulesTest, OnlyTheFirstBuffShowsWithItsSign) {
  auto buff = [](float value) {
    BuffDebuffDataConfig row;
    auto params = std::make_shared<FloatValueChapterBuffParams>();
    params->value = value;
    row.buffParams = params;
    return row;
  };
  EXPECT_EQ(FirstBuffText({}), "-");
  EXPECT_EQ(FirstBuffText({buff(-15)}), "-15%");
  EXPECT_EQ(FirstBuffText({buff(0)}), "0%");
  EXPECT_EQ(FirstBuffText({buff(12.5f), buff(40)}), "+12.5%");
  EXPECT_EQ(FirstBuffText({BuffDebuffDataConfig{}}), "0%") << "parameters of another kind read as 0";
}

TEST(ChapterSelectionRulesTest, TheListOpensOnTheFirstWonSubChapterStillMissingCrowns) {
  using States = std::vector<ChapterEntryState>;
  EXPECT_EQ(AutoScrollTarget(States{{true, 3}, {true, 1}, {false, 0}}), 1u);
  EXPECT_EQ(AutoScrollTarget(States{{true, 3}, {true, 3}, {false, 0}}), 1u)
      << "all won ones full: the last won";
  EXPECT_EQ(AutoScrollTarget(States{{false, 0}, {false, 0}}), std::nullopt);
}

// Three rows of chapter 1 and three of chapter 2, 420 tall with 20 between, under the list's top padding of
// 10: the list opens with the target in view and no row cut under the view's top.
TEST(ChapterSelectionRulesTest, TheListOpensOnWholeRowsOfTheTargetsChapter) {
  std::vector<ChapterEntrySpan> rows;
  for (int i = 0; i < 6; ++i) rows.push_back({i < 3 ? 1 : 2, 10 + i * 440.0f, 10 + i * 440.0f + 420});
  struct Case {
    std::size_t target;
    float margin, view, position;
    const char* why;
  };
  for (Case c : {Case{0, 120, 1020, 0, "the first row"},
                 Case{1, 120, 1020, 0, "the margin reaches into the first row: the list stays at its top"},
                 Case{4, 120, 1020, 1310, "the row above shows whole"},
                 Case{4, 120, 700, 1750, "the row above and the target do not both fit: the target heads it"},
                 Case{4, 0, 1020, 1750, "no margin: the target heads the view with its gap"},
                 Case{5, 500, 1400, 1310, "a margin reaching past the row above: two rows above"},
                 Case{3, 120, 1020, 1310, "the row above is another chapter's: the target heads the view"},
                 Case{9, 120, 1020, 0, "out of range"}}) {
    EXPECT_FLOAT_EQ(AutoScrollPosition(rows, c.target, c.margin, c.view), c.position) << c.why;
  }
}

// Three rows of chapter 1 and three of chapter 2, 420 tall with 20 between: the header names the chapter of
// the rows in view, not the one picked, wherever the list was scrolled to.
TEST(ChapterSelectionRulesTest, TheHeaderNamesTheChapterOfTheRowsInView) {
  std::vector<ChapterEntrySpan> rows;
  for (int i = 0; i < 6; ++i) rows.push_back({i < 3 ? 1 : 2, i * 440.0f, i * 440.0f + 420});
  struct Case {
    float scrolled;
    int chapter;
  };
  for (Case c : {Case{0, 1}, Case{320, 1}, Case{760, 1}, Case{1000, 1},
                 Case{1200, 2} /* 1-3 peeks in above 2-1 */, Case{5000, 2} /* past the end */})
    EXPECT_EQ(ChapterInView(rows, c.scrolled), c.chapter) << "scrolled " << c.scrolled;
  EXPECT_EQ(ChapterInView({}, 0), std::nullopt);
}

}  // namespace
}  // namespace emberwall
