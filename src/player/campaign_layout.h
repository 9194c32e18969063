// What the campaign progress needs to know of the campaign table: the highest chapter, each chapter's
// sub-chapters in table order, a sub-chapter's waves, and which of its waves have a reward row. The table
// installs itself as the current layout when it loads; with none installed the campaign is chapter 0 alone.
#pragma once

#include <vector>

namespace emberwall {

class CampaignLayout {
 public:
  virtual ~CampaignLayout() = default;
  virtual int GetMaxChapterId() const = 0;
  virtual std::vector<int> GetSubChapterIds(int chapter_id) const = 0;
  virtual int GetTotalWaves(int chapter_id, int sub_chapter_id) const = 0;
  // The `wave` of each reward row of the sub-chapter, in row order; empty when it has none.
  virtual std::vector<int> GetRewardWaves(int chapter_id, int sub_chapter_id) const = 0;

  static const CampaignLayout& Current();
  // Not owned; null goes back to the built-in tutorial-only layout.
  static void Install(const CampaignLayout* layout);
};

}  // namespace emberwall
