#include "lobby/map/chapter_selection_rules.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/sub_chapter_wave_data_config.h"
#include "player/user_campaign_data.h"

namespace emberwall {

int ChapterEnergyCost(float multiplier, int energyPerPlay) {
  const float cost = multiplier * static_cast<float>(energyPerPlay);
  return static_cast<int>(std::nearbyint(cost));  // the default rounding mode is half to even
}

namespace {

int WavesSurvived(const UserSubChapterData& sub, int totalWaves) {
  if (sub.IsStatus(EObjectStatus::Completed)) return totalWaves;
  // Saves from before the survived count was kept know only the passed waves, one short of it.
  const int fromPassed = sub.bestWave > 0 ? sub.bestWave + 1 : 0;
  return std::min(std::max(sub.bestWaveSurvived, fromPassed), totalWaves);
}

}  // namespace

int BestWaveSurvived(const UserCampaignData& campaign, int totalWaves) {
  const int chapter = campaign.SelectedChapter ? campaign.SelectedChapter->Value() : 0;
  const auto sub = campaign.GetSubCampaignChapterData(chapter, campaign.SelectedSubChapter.Value());
  return sub ? WavesSurvived(*sub, totalWaves) : 0;
}

int MostWavesSurvived(const UserCampaignData& campaign, const std::function<int(int, int)>& totalWaves) {
  int most = 0;
  for (const auto& chapter : campaign.UserChapterDataList) {
    if (!chapter) continue;
    for (const auto& sub : chapter->subChapters) {
      if (sub) most = std::max(most, WavesSurvived(*sub, totalWaves(chapter->id, sub->id)));
    }
  }
  return most;
}

std::string FirstBuffText(const std::vector<BuffDebuffDataConfig>& buffs) {
  if (buffs.empty()) return "-";
  float value = 0;
  if (const auto* params = dynamic_cast<const FloatValueChapterBuffParams*>(buffs.front().buffParams.get()))
    value = params->value;
  const char* sign = value > 0 ? "+" : value < 0 ? "-" : "";
  float shown = std::fabs(value);
  std::string number =
      shown == std::floor(shown) ? std::to_string(static_cast<long long>(shown)) : std::to_string(shown);
  if (number.find('.') != std::string::npos) {
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  return sign + number + "%";
}

std::optional<std::size_t> AutoScrollTarget(const std::vector<ChapterEntryState>& entries) {
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].unlocked) continue;
    if (entries[i].crowns < 3) return i;
    last = i;
  }
  return last;
}

float AutoScrollPosition(const std::vector<ChapterEntrySpan>& entries, std::size_t target, float margin,
                         float viewHeight) {
  if (target >= entries.size()) return 0;
  // Where entry i's row begins: the foot of the one before it, so the gap between them stays in view.
  auto start = [&](std::size_t i) { return i == 0 ? 0.0f : entries[i - 1].bottom; };
  const float aim = entries[target].top - margin;
  std::size_t first = target;
  // Rows above it count only from its own chapter, so the header names the chapter opened on.
  while (first > 0 && start(first) > aim && entries[first - 1].chapter == entries[target].chapter) --first;
  if (entries[target].bottom - start(first) > viewHeight) first = target;
  return start(first);
}

std::optional<int> ChapterInView(const std::vector<ChapterEntrySpan>& entries, float scrolled) {
  for (const ChapterEntrySpan& entry : entries) {
    if ((entry.top + entry.bottom) * 0.5f >= scrolled) return entry.chapter;
  }
  if (entries.empty()) return std::nullopt;
  return entries.back().chapter;
}

}  // namespace emberwall
