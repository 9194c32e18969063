// The numbers and texts of the chapter selection, apart from its widgets: the energy a play costs at the
// chosen reward multiplier, how a sub-chapter's first buff or debuff reads, which entry the list opens on
// and which chapter its header names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace emberwall {

struct BuffDebuffDataConfig;
class UserCampaignData;

// multiplier x energy per play in single precision, rounded half to even: 1.5 x 5 costs 8.
int ChapterEnergyCost(float multiplier, int energyPerPlay);
// "-" for none, else the first entry's percent with its sign: "+15%", "-15%", "0%".
std::string FirstBuffText(const std::vector<BuffDebuffDataConfig>& buffs);

// The furthest wave survived in the selected sub-chapter, as the result screens count it: the save's count
// of a lost run's waves survived, or, in saves without it, the wave after the best passed one (a loss
// passes the waves before the last two fought, as its last one's enemies may still stand). A won
// sub-chapter was survived to its end. 0 before any progress.
int BestWaveSurvived(const UserCampaignData& campaign, int totalWaves);
// The player's record, counted the same way: the most waves survived in any one sub-chapter of the
// campaign, with `totalWaves(chapter, subChapter)` giving each one's length. A win moves the selection on to
// a sub-chapter not yet played, so the selected one's count says nothing of how far the player has come.
int MostWavesSurvived(const UserCampaignData& campaign, const std::function<int(int, int)>& totalWaves);

// One list entry as the auto scroll sees it.
struct ChapterEntryState {
  bool unlocked = false;  // won at least once
  int crowns = 0;
};
// The first won entry with fewer than three crowns; when all won ones have three, the last won one; none
// when nothing is won.
std::optional<std::size_t> AutoScrollTarget(const std::vector<ChapterEntryState>& entries);

// One list entry's place, in UI pixels below the list's top.
struct ChapterEntrySpan {
  int chapter = 0;
  float top = 0;
  float bottom = 0;
};
// The list's scroll position that opens on entry `target` of `entries` in a view `viewHeight` tall: at least
// `margin` shown above it, taken up to the gap above the entry of its chapter that the margin reaches into,
// so that no row lies cut under the view's top; the target's own gap instead when the rows above would push
// its foot out of view or belong to another chapter. 0 (the list's top) for the first entry, a margin
// reaching above it, or a target out of range.
float AutoScrollPosition(const std::vector<ChapterEntrySpan>& entries, std::size_t target, float margin,
                         float viewHeight);
// The chapter the header names while the list is scrolled `scrolled` pixels down: that of the first entry
// whose middle is not above the view's top, so a row only peeking in from above does not count; the last
// entry's when all lie above; none for an empty list.
std::optional<int> ChapterInView(const std::vector<ChapterEntrySpan>& entries, float scrolled);

}  // namespace emberwall
