#include "lobby/quests/canvas_campaign_wave_reward.h"

#include <algorithm>

#include "battle/formulas.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/data/clone.h"
#include "engine/ui/recycling_list.h"
#include "foundation/localization.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {
namespace {

UserCampaignData* Campaign() {
  UserData* data = UserResource::Data();
  return data ? data->CampaignData.get() : nullptr;
}

void Show(const ember::Ref<ember::Node>& node, bool shown) {
  if (ember::Node* live = node.Get()) live->SetActive(shown);
}

std::string Formatted(std::string_view table, std::string_view key, std::string_view fallback,
                      const std::vector<std::string>& values) {
  std::string text = ExtensionLocalization::GetString(table, key, fallback);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string token = "{" + std::to_string(i) + "}";
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + values[i].size()))
      text.replace(at, token.size(), values[i]);
  }
  return text;
}

std::string ChapterText(int flat_chapter) {
  return Formatted("Map", "ChapterNumber", "Chapter {0}", {std::to_string(flat_chapter)});
}

}  // namespace

// ---- Rows

void UICampaignWaveRewardCell::UpdateContent(
    const WaveRewardItemData& item, int index, bool selected,
    std::function<void(int, const WaveRewardItemData&)> onClaimRequested) {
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
  Show(obFire, item.isClaimable);
  Show(obLightItem, item.isClaimable);
  Show(goSelected, selected);
  if (ember::ui::Button* button = btnClaim.Get()) {
    button->GetNode().SetActive(item.isClaimable);
    button->onClick.Clear();
    if (item.isClaimable && onClaimRequested) {
      button->onClick.Add(ember::Lifetime(*this),
                          [onClaimRequested, index, item] { onClaimRequested(index, item); });
    }
  }
}

// ---- The screen

ChapterWaveRewardDataConfig CanvasCampaignWaveReward::BuildDatabase() {
  ChapterWaveRewardDataConfig built;
  const CampaignChapterGlobalDataConfig* campaign = GlobalDataConfigLoader::Ins().CampaignChapterConfig();
  if (!campaign) return built;
  for (const CampaignChapterDataConfig& chapter : campaign->campaignChapterDataConfigs) {
    if (chapter.id < 1) continue;  // the tutorials' chapter 0 has no wave rewards to claim
    ChapterData entry;
    entry.chapterId = chapter.id;
    for (const SubCampaignChapterDataConfig& sub : chapter.subCampaignChapterDataConfigs) {
      if (sub.id < 1) continue;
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
  if (database.chapters.empty()) return;
  if (prevCellButton) prevCellButton->onClick.Add(ember::Lifetime(*this), [this] { SelectPrevCell(); });
  if (nextCellButton) nextCellButton->onClick.Add(ember::Lifetime(*this), [this] { SelectNextCell(); });
  const int index = LoadData();
  Focus(index);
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
      if (!entry || !entry->rewards || entry->rewards->empty()) continue;
      const int sub = static_cast<int>(p) + 1;
      std::shared_ptr<UserSubChapterData> record =
          campaign ? campaign->GetSubCampaignChapterData(chapter.chapterId, sub) : nullptr;
      for (const CampaignWaveRewardDataConfig& row : *entry->rewards) {
        WaveRewardItemData item{chapter.chapterId, sub, row.wave, &row, false, false};
        if (record) {
          auto progress =
              record->GetCampaignWaveRewardProgressById(row.wave, ECampaignWaveRewardType::Normal);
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
  if (recorded) {
    if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("LoadData");
  }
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
}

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
  if (index < 0 || index >= static_cast<int>(currentItems.size())) return;
  selectedIndex = index;
  if (ember::ui::RecyclingList* list = scrollView.Get()) {
    list->Refresh();
    list->ScrollToIndex(index);
  }
}

void CanvasCampaignWaveReward::SelectCell(int index) {
  if (index < 0 || index >= static_cast<int>(currentItems.size()) || index == selectedIndex) return;
  Focus(index);
  OnSelectionChanged(index);
}

void CanvasCampaignWaveReward::OnSelectionChanged(int index) {
  if (index < 0 || index >= static_cast<int>(currentItems.size())) return;
  const WaveRewardItemData& item = currentItems[index];
  if (ember::ui::Label* text = selectedItemInfo.Get())
    text->SetText(ChapterText(Formula::GetChapterFromSub(item.chapterId, item.subChapterIndex)));
}

void CanvasCampaignWaveReward::UpdateTextChapter(int index) {
  if (index < 0 || index >= static_cast<int>(currentItems.size())) return;
  const WaveRewardItemData& item = currentItems[index];
  if (ember::ui::Label* text = txtChapter.Get())
    text->SetText(ChapterText(Formula::GetChapterFromSub(item.chapterId, item.subChapterIndex)));
}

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
    selectedIndex = -1;
    SelectCell(index);
  };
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
  if (!row || !progress || !progress->IsStatus(ERewardStatus::Claimable)) return std::nullopt;
  // Claimed first, so no second tap can pay it again; then every reward as it stands (its hero, its piece,
  // its essence's element), and one save for both.
  progress->SetStatus(ERewardStatus::Claimed);
  GameResourceList granted = UserResource::AddGameResource(row->rewards);
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("ClaimWave");
  return granted;
}

}  // namespace emberwall
