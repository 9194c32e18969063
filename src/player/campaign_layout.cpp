/*
 * Holds one process-wide pointer to the installed campaign layout and hands out either it or a
 * built-in tutorial layout, so callers get a usable reference before the campaign table has
 * loaded.
 */
#include "player/campaign_layout.h"

namespace emberwall {
namespace {

// The tutorial chapter alone: two sub-chapters of ten waves and no rewards.
class TutorialOnlyLayout final : public CampaignLayout {
 public:
  int GetMaxChapterId() const override { return 0; }
  std::vector<int> GetSubChapterIds(int chapter_id) const override {
    return chapter_id == 0 ? std::vector<int>{1, 2} : std::vector<int>{};
  }
  int GetTotalWaves(int, int) const override { return 10; }
  std::vector<int> GetRewardWaves(int, int) const override { return {}; }
};

// Not owned, so an installed layout must outlive its use or be replaced first.
const CampaignLayout* installed = nullptr;

}  // namespace

const CampaignLayout& CampaignLayout::Current() {
  static const TutorialOnlyLayout fallback;
  return installed ? *installed : fallback;
}

void CampaignLayout::Install(const CampaignLayout* layout) { installed = layout; }

}  // namespace emberwall
