/*
 * Joins the campaign table with the player's saved progress into one flat, sorted list of
 * wave-reward rows, and keeps one of them selected and centred. OnInit builds the database once,
 * LoadData turns it into currentItems, and the recycling list calls BindRow to fill the row nodes
 * it reuses. Selection and scrolling work by index into currentItems, so LoadData has to run
 * before a row is focused, and an index holds only for the list it was taken from. Update moves
 * the scroll position and LateUpdate poses the rows from it. A claim runs from the cell's button
 * through OnClaimRequested to ClaimWave, then reloads the list.
 */
#include "lobby/quests/canvas_campaign_wave_reward.h"

#include <algorithm>
#include <cmath>

#include "config/campaign_chapter_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Null when no user data is loaded; LoadData then shows the rows as waiting and ClaimWave grants
// nothing.
UserCampaignData* Campaign() {
  UserData* data = UserResource::Data();
  return data ? data->CampaignData.get() : nullptr;
}

std::string Formatted(std::string_view table, std::string_view key, std::string_view fallback,
                      const std::vector<std::string>& values) {
  return FillArguments(ExtensionLocalization::GetString(table, key, fallback), values);
}

std::string ChapterText(int flat_chapter) {
  return Formatted("Map", "ChapterNumber", "Chapter {0}", {std::to_string(flat_chapter)});
}

}  // namespace

// ---- Rows

void UICampaignWaveRewardCell::UpdateContent(
    const WaveRewardItemData& item, int index, bool selected,
    std::function<void(int, const WaveRewardItemData&)> onClaimRequested) {
  // Reward cells are rebuilt on each bind, since a reused row still holds those of its previous
  // item. The loop counts upward while destroying, so it relies on Destroy leaving the child in
  // the container for the moment; hiding the child first keeps it out of sight until it goes.
  if (ember::Node* container = rewardContainer.Get()) {
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
      ember::Node& child = container->Child(i);
      child.SetActive(false);
      child.Destroy();
    }
    if (item.normal && rewardPrefab) {
      for (const GameResourcePtr& reward : item.normal->rewards) {
        if (!reward) continue;
        ember::Node& made = ember::Clone(*rewardPrefab, *container);
        made.SetActive(true);
        if (auto* cell = made.GetComponent<UIGameResource>()) {
          cell->Setup(ShownResourceOf(*reward));
          if (item.isClaimed) cell->SetClaimed();
        }
      }
    }
  }
  const int flat_chapter = Formula::GetChapterFromSub(item.chapterId, item.subChapterIndex);
  // A row is claimed, claimable or waiting. Waiting also covers a sub-chapter with no saved
  // record, because LoadData leaves both flags false there.
  const bool waiting = !item.isClaimed && !item.isClaimable;
  if (ember::ui::Label* text = txtClearWave.Get()) {
    text->GetNode().SetActive(waiting);
    text->SetText(waiting ? Formatted("Lobby", "ClearWaveToClaim",
                                      "Clear wave {0} in chapter {1} to claim rewards",
                                      {std::to_string(item.wave), std::to_string(flat_chapter)})
                          : "");
  }
  if (ember::ui::Label* text = txtWave.Get())
    text->SetText(Formatted("Lobby", "WaveNumber", "Wave {0}", {std::to_string(item.wave)}));
  if (ember::ui::Label* text = txtChapterRow.Get()) text->SetText(ChapterText(flat_chapter));
  SetShown(obFire, item.isClaimable);
  SetShown(obLightItem, item.isClaimable);
  SetShown(goSelected, selected);
  if (ember::ui::Button* button = btnClaim.Get()) {
    button->GetNode().SetActive(item.isClaimable);
    // The button is reused along with its row, so without this Clear a tap would also run the
    // handlers bound for earlier items. The new handler captures its own copy of the item, which
    // stays valid when LoadData replaces currentItems.
    button->onClick.Clear();
    if (item.isClaimable && onClaimRequested) {
      button->onClick.Add(ember::Lifetime(*this),
                          [onClaimRequested, index, item] { onClaimRequested(index, item); });
    }
  }
}

void UICampaignWaveRewardCell::UpdatePosition(float position) {
  // Stored before the checks below, so a row that is inactive now still takes the right pose from
  // OnEnable later. For a clip with a duration of 2, position 0.25 advances it by 0.5.
  currentPosition = position;
  ember::anim::Animator* clip = animator.Get();
  if (!clip || !clip->GetNode().ActiveInHierarchy()) return;
  auto state = std::find_if(clip->states.begin(), clip->states.end(),
                            [](const ember::anim::AnimatorState& s) { return s.name == "scroll"; });
  if (state == clip->states.end()) return;
  // Held at that point of the clip: played from its start, stepped there at once, and left still.
  clip->speed = 1;
  clip->Play("scroll", 0);
  clip->Advance(std::clamp(position, 0.0f, 1.0f) * state->duration);
  clip->speed = 0;
}

void UICampaignWaveRewardCell::Awake() {
  CachedBehaviour::Awake();
  if (!animator) animator = GetComponent<ember::anim::Animator>();
}

void UICampaignWaveRewardCell::OnEnable() {
  CachedBehaviour::OnEnable();
  UpdatePosition(currentPosition);
}

// ---- The screen

ChapterWaveRewardDataConfig CanvasCampaignWaveReward::BuildDatabase() {
  ChapterWaveRewardDataConfig built;
  const CampaignChapterGlobalDataConfig* campaign = GlobalDataConfigLoader::Ins().CampaignChapterConfig();
  // Without a campaign config the result is empty, which OnInit takes as the sign to stop.
  if (!campaign) return built;
  for (const CampaignChapterDataConfig& chapter : campaign->campaignChapterDataConfigs) {
    if (chapter.id < 1) continue;  // the tutorials' chapter 0 has no wave rewards to claim
    ChapterData entry;
    entry.chapterId = chapter.id;
    for (const SubCampaignChapterDataConfig& sub : chapter.subCampaignChapterDataConfigs) {
      if (sub.id < 1) continue;
      // Sub-chapters are placed by id, not by their order in the table. Ids 1 and 3 give three
      // slots with the second left empty, which is why LoadData and ClaimWave test an entry before
      // using it.
      if (entry.subChapters.size() < static_cast<std::size_t>(sub.id)) entry.subChapters.resize(sub.id);
      entry.subChapters[sub.id - 1] = sub.subCampaignChapterWaveRewardDataConfig;
    }
    built.chapters.push_back(std::move(entry));
  }
  return built;
}

void CanvasCampaignWaveReward::OnInit() {
  UICanvas::OnInit();
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { OnClickClose(); });
  database = BuildDatabase();
  // The close button is hooked up above this return, so the screen can still be closed when there
  // is nothing to list.
  if (database.chapters.empty()) return;
  if (prevCellButton) prevCellButton->onClick.Add(ember::Lifetime(*this), [this] { SelectPrevCell(); });
  if (nextCellButton) nextCellButton->onClick.Add(ember::Lifetime(*this), [this] { SelectNextCell(); });
  const int index = LoadData();
  Focus(index);
  // With `useAnimation` off, Focus goes through JumpTo, which does not call OnSelectionChanged, so
  // the label is filled here. With it on, this only sets the same text again.
  OnSelectionChanged(index);
  UpdateTextChapter(index);
}

int CanvasCampaignWaveReward::LoadData() {
  std::vector<WaveRewardItemData> items;
  UserCampaignData* campaign = Campaign();
  bool recorded = false;
  for (const ChapterData& chapter : database.chapters) {
    for (std::size_t p = 0; p < chapter.subChapters.size(); ++p) {
      const auto& entry = chapter.subChapters[p];
      // Empty slots and sub-chapters without rewards add no rows, so an index into currentItems
      // cannot be worked out from chapter and wave numbers.
      if (!entry || !entry->rewards || entry->rewards->empty()) continue;
      const int sub = static_cast<int>(p) + 1;
      std::shared_ptr<UserSubChapterData> record =
          campaign ? campaign->GetSubCampaignChapterData(chapter.chapterId, sub) : nullptr;
      for (const CampaignWaveRewardDataConfig& row : *entry->rewards) {
        // The item points at the table's own row instead of copying it, so the database's rows
        // must outlive currentItems.
        WaveRewardItemData item{chapter.chapterId, sub, row.wave, &row, false, false};
        if (record) {
          auto progress =
              record->GetCampaignWaveRewardProgressById(row.wave, ECampaignWaveRewardType::Normal);
          // A completed sub-chapter may have no progress entry for a wave. One is added and read
          // back, so the flags below come from the stored entry; a sub-chapter that is not
          // completed is left alone and its row waits.
          if (!progress && record->IsStatus(EObjectStatus::Completed)) {
            record->AddNewCampaignWaveRewardProgress(chapter.chapterId, row.wave);
            progress = record->GetCampaignWaveRewardProgressById(row.wave, ECampaignWaveRewardType::Normal);
            recorded = true;
          }
          if (progress) {
            item.isClaimable = progress->IsStatus(ERewardStatus::Claimable);
            item.isClaimed = progress->IsStatus(ERewardStatus::Claimed);
          }
        }
        items.push_back(item);
      }
    }
  }
  // Marked once after the loop, however many entries were added, and not at all when the save was
  // left unchanged.
  if (recorded) {
    if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("LoadData");
  }
  // GetTargetIndex reads the list from front to back as the order of play, so it depends on this
  // sort. Being stable, the sort keeps rows with the same chapter, sub-chapter and wave in table
  // order.
  std::stable_sort(items.begin(), items.end(), [](const WaveRewardItemData& a, const WaveRewardItemData& b) {
    if (a.chapterId != b.chapterId) return a.chapterId < b.chapterId;
    if (a.subChapterIndex != b.subChapterIndex) return a.subChapterIndex < b.subChapterIndex;
    return a.wave < b.wave;
  });
  currentItems = std::move(items);
  if (ember::ui::RecyclingList* list = scrollView.Get())
    list->SetData(static_cast<int>(currentItems.size()),
                  [this](ember::Node& row, int index) { BindRow(row, index); });
  return GetTargetIndex(currentItems);
}

void CanvasCampaignWaveReward::BindRow(ember::Node& row, int index) {
  auto* cell = row.GetComponent<UICampaignWaveRewardCell>();
  if (!cell || index < 0 || index >= static_cast<int>(currentItems.size())) return;
  const WaveRewardItemData& item = currentItems[index];
  // Named for what it shows (chapter, sub-chapter, wave), as rows are reused for other items.
  row.SetName("wave_" + std::to_string(item.chapterId) + "_" + std::to_string(item.subChapterIndex) + "_" +
              std::to_string(item.wave));
  cell->UpdateContent(currentItems[index], index, index == selectedIndex,
                      [this](int at, const WaveRewardItemData& item) { OnClaimRequested(at, item); });
  cell->UpdatePosition(PlaceInView(index));
}

// The first claimable row wins, even when later rows are already claimed. With none claimable, the
// flags claimed, claimed, waiting give index 2. When nothing is claimed, or the last row is the
// last one claimed, the answer is 0, as it is for an empty list, so callers still have to check
// the index against the size.
int CanvasCampaignWaveReward::GetTargetIndex(const std::vector<WaveRewardItemData>& items) {
  if (items.empty()) return 0;
  int last_claimed = -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].isClaimable) return static_cast<int>(i);
    if (items[i].isClaimed) last_claimed = static_cast<int>(i);
  }
  if (last_claimed < 0 || last_claimed == static_cast<int>(items.size()) - 1) return 0;
  return last_claimed + 1;
}

void CanvasCampaignWaveReward::Focus(int index) {
  if (useAnimation)
    SelectCell(index);
  else
    JumpTo(index);
}

void CanvasCampaignWaveReward::SelectCell(int index) {
  // This check also stops the previous and next buttons at the ends: from the last row,
  // selectedIndex + 1 equals the size and nothing happens. Choosing the current row again is
  // ignored too, so a caller that needs it focused afresh has to reset selectedIndex first.
  if (index < 0 || index >= static_cast<int>(currentItems.size()) || index == selectedIndex) return;
  UpdateSelection(index);
  GlideTo(CentredPosition(index));
}

void CanvasCampaignWaveReward::UpdateSelection(int index) {
  if (index == selectedIndex) return;
  selectedIndex = index;
  // Refreshing after selectedIndex has changed lets the rows be bound again with the new value,
  // which moves the `goSelected` mark from the old row to the new one.
  if (ember::ui::RecyclingList* list = scrollView.Get()) list->Refresh();
  OnSelectionChanged(index);
}

void CanvasCampaignWaveReward::JumpTo(int index) {
  if (index < 0 || index >= static_cast<int>(currentItems.size())) return;
  selectedIndex = index;
  // A glide still under way would make Update pull the list back toward its old target on the next
  // frame.
  gliding_ = false;
  ember::ui::RecyclingList* list = scrollView.Get();
  ember::ui::ScrollView* scroll = list ? list->GetNode().GetComponent<ember::ui::ScrollView>() : nullptr;
  if (!list || !scroll) return;
  list->Refresh();
  scroll->Content().Rebuild();  // the rows' height is in, so the list's end is known
  scroll->StopMovement();
  scroll->SetPosition({0, CentredPosition(index)});
  list->Refresh();  // the rows now in view, posed where they stand
}

// With row height 100, spacing 10, top padding 20 and a view 600 high, row 3 has its centre at 20
// + 3 * 110 + 50 = 400, so the list scrolls to 400 - 300 = 100. Row 0 would give 70 - 300 = -230
// and is held at 0.
float CanvasCampaignWaveReward::CentredPosition(int index) const {
  const ember::ui::RecyclingList* list = scrollView.Get();
  const ember::ui::ScrollView* scroll =
      list ? list->GetNode().GetComponent<ember::ui::ScrollView>() : nullptr;
  if (!scroll) return 0;
  const float pitch = list->row_height + list->spacing;
  const float centre = list->padding_top + static_cast<float>(index) * pitch + list->row_height / 2;
  // The last row has no spacing after it, so one spacing is taken off: ten rows at a pitch of 110
  // with spacing 10 take 1090. The inner max keeps an empty list from counting as a negative
  // height.
  const float height = list->padding_top + list->padding_bottom +
                       std::max(0.0f, static_cast<float>(list->Count()) * pitch - list->spacing);
  // A list shorter than its view rests at the top.
  return std::clamp(centre - scroll->ViewSize().y / 2, 0.0f, std::max(0.0f, height - scroll->ViewSize().y));
}

float CanvasCampaignWaveReward::PlaceInView(int index) const {
  const ember::ui::RecyclingList* list = scrollView.Get();
  const ember::ui::ScrollView* scroll =
      list ? list->GetNode().GetComponent<ember::ui::ScrollView>() : nullptr;
  const float view = scroll ? scroll->ViewSize().y : 0;
  // With no scroll view, or one that has no height yet, the row gets the middle pose; this also
  // avoids dividing by zero.
  if (view <= 0) return 0.5f;
  const float pitch = list->row_height + list->spacing;
  const float centre = list->padding_top + static_cast<float>(index) * pitch + list->row_height / 2;
  // Continuing the numbers from CentredPosition, row 3 with the list scrolled to 100 stands at
  // (400 - 100) / 600 = 0.5. Rows beyond either edge are held at 0 or 1.
  return std::clamp((centre - scroll->Position().y) / view, 0.0f, 1.0f);
}

void CanvasCampaignWaveReward::GlideTo(float position) {
  ember::ui::RecyclingList* list = scrollView.Get();
  ember::ui::ScrollView* scroll = list ? list->GetNode().GetComponent<ember::ui::ScrollView>() : nullptr;
  if (!scroll) return;
  scroll->Content().Rebuild();  // the rows' height is in, so the list's end is known
  scroll->StopMovement();
  // Starting from the current position lets a new glide take over from an unfinished one without a
  // jump.
  glideFrom_ = scroll->Position().y;
  glideTo_ = position;
  glideTime_ = 0;
  gliding_ = true;
}

void CanvasCampaignWaveReward::Update() {
  ember::ui::RecyclingList* list = scrollView.Get();
  ember::ui::ScrollView* scroll = list ? list->GetNode().GetComponent<ember::ui::ScrollView>() : nullptr;
  if (!scroll || currentItems.empty()) return;
  if (scroll->Dragging()) {
    // The player's hand wins over the glide; the list settles once it is let go.
    gliding_ = false;
    dragged_ = true;
    return;
  }
  if (gliding_) {
    // Unscaled time keeps the glide at its normal pace when the game's time is slowed or paused.
    // Halfway through, u = 0.5 gives 1 - 0.125 = 0.875, so most of the distance is covered early
    // and the list slows into place. Capping u at 1 makes the last step land exactly on the
    // target.
    glideTime_ += static_cast<float>(ember::Engine::Current().Time().unscaled_delta);
    const float u = std::min(glideTime_ / kGlideSeconds, 1.0f);
    const float eased = 1 - std::pow(1 - u, 3.0f);  // out-cubic
    scroll->SetPosition({0, glideFrom_ + (glideTo_ - glideFrom_) * eased});
    if (u >= 1) gliding_ = false;
    return;
  }
  // A list let go at speed runs on until it slows below 60, and only then is a row picked.
  if (dragged_ && std::abs(scroll->Velocity().y) < 60) {
    // Let go: the row nearest the middle of the view becomes the chosen one.
    dragged_ = false;
    const float pitch = list->row_height + list->spacing;
    // This undoes the sum in CentredPosition. With the same sizes and the list at 160, middle is
    // 160 + 300 - 20 - 50 = 390, and 390 / 110 = 3.55 rounds to row 4. The clamp covers positions
    // before the first row or past the last.
    const float middle =
        scroll->Position().y + scroll->ViewSize().y / 2 - list->padding_top - list->row_height / 2;
    const int nearest = std::clamp(static_cast<int>(std::lround(middle / pitch)), 0,
                                   static_cast<int>(currentItems.size()) - 1);
    UpdateSelection(nearest);
    // Needed even when the nearest row was already the chosen one: UpdateSelection then returns
    // early, but the list still rests off centre.
    GlideTo(CentredPosition(nearest));
  }
}

// Poses the rows again each frame, so they follow drags, glides and the list's own movement
// without any of these having to report it. An index with no row node at the moment is skipped.
void CanvasCampaignWaveReward::LateUpdate() {
  ember::ui::RecyclingList* list = scrollView.Get();
  if (!list) return;
  for (int index = 0; index < list->Count(); ++index) {
    ember::Node* row = list->RowFor(index);
    auto* cell = row ? row->GetComponent<UICampaignWaveRewardCell>() : nullptr;
    if (cell) cell->UpdatePosition(PlaceInView(index));
  }
}

void CanvasCampaignWaveReward::OnSelectionChanged(int index) {
  if (index < 0 || index >= static_cast<int>(currentItems.size())) return;
  const WaveRewardItemData& item = currentItems[index];
  if (ember::ui::Label* text = selectedItemInfo.Get())
    text->SetText(ChapterText(Formula::GetChapterFromSub(item.chapterId, item.subChapterIndex)));
}

// OnInit sets this label for the row the screen opens on; later selections change
// `selectedItemInfo` instead.
void CanvasCampaignWaveReward::UpdateTextChapter(int index) {
  if (index < 0 || index >= static_cast<int>(currentItems.size())) return;
  const WaveRewardItemData& item = currentItems[index];
  if (ember::ui::Label* text = txtChapter.Get())
    text->SetText(ChapterText(Formula::GetChapterFromSub(item.chapterId, item.subChapterIndex)));
}

// The index goes unused: the wave is found by chapter, sub-chapter and wave number, which stay
// correct if the list has been rebuilt since the row was bound.
void CanvasCampaignWaveReward::OnClaimRequested(int, const WaveRewardItemData& item) {
  if (!item.isClaimable) return;
  std::optional<GameResourceList> granted = ClaimWave(item.chapterId, item.subChapterIndex, item.wave);
  if (!granted) return;
  CanvasRewardRecap* recap = UIManager::Ins().OpenUI<CanvasRewardRecap>();
  if (recap) recap->ShowRewardRecap(*granted);
  auto after = [this] {
    ember::Event<>& claimed = UserResourceManager::OnClaimedCampaignWaveRewards();
    if (claimed.Count() > 0) claimed.Invoke();
    const int index = LoadData();
    // The row to focus may have the same index as before the claim, and SelectCell would then
    // return early. With -1 it always counts as a new choice, so the rows are refreshed and the
    // list glides.
    selectedIndex = -1;
    SelectCell(index);
  };
  // The reload waits for the recap to close; if no recap opened, it runs at once so the claimed
  // row does not stay claimable on screen.
  if (recap)
    recap->OnCloseAction = after;
  else
    after();
}

std::optional<GameResourceList> CanvasCampaignWaveReward::ClaimWave(int chapterId, int subChapterIndex,
                                                                    int wave) {
  const ChapterData* chapter = nullptr;
  for (const ChapterData& entry : database.chapters) {
    if (entry.chapterId == chapterId) {
      chapter = &entry;
      break;
    }
  }
  // The sub-chapter number counts from 1, so it is checked before being turned into a position:
  // with three slots, 1 to 3 pass, while 0 and 4 are refused.
  if (!chapter || subChapterIndex < 1 ||
      static_cast<std::size_t>(subChapterIndex) > chapter->subChapters.size())
    return std::nullopt;
  const auto& entry = chapter->subChapters[subChapterIndex - 1];
  UserCampaignData* campaign = Campaign();
  std::shared_ptr<UserSubChapterData> record =
      campaign ? campaign->GetSubCampaignChapterData(chapterId, subChapterIndex) : nullptr;
  if (!entry || !entry->rewards || !record) return std::nullopt;
  const CampaignWaveRewardDataConfig* row = nullptr;
  for (const CampaignWaveRewardDataConfig& candidate : *entry->rewards) {
    if (candidate.wave == wave) {
      row = &candidate;
      break;
    }
  }
  auto progress = record->GetCampaignWaveRewardProgressById(wave, ECampaignWaveRewardType::Normal);
  // The saved progress decides, not the flag on the row, so a request from a row bound before the
  // wave was claimed grants nothing.
  if (!row || !progress || !progress->IsStatus(ERewardStatus::Claimable)) return std::nullopt;
  // Claimed first, so no second tap can pay it again; then every reward as it stands (its hero, its piece,
  // its essence's element), and one save for both.
  progress->SetStatus(ERewardStatus::Claimed);
  GameResourceList granted = UserResource::AddGameResource(row->rewards);
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("ClaimWave");
  return granted;
}

}  // namespace emberwall
