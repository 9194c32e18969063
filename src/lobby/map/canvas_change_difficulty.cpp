/*
 * Lets the player pick the campaign's difficulty from a scrolling list. Opening the canvas fills
 * each entry's lock and in-play mark from the campaign save, then scrolls to the difficulty in
 * play. A click on an entry writes the choice to the save and raises a shared event, and the
 * canvas answers that event by moving the mark.
 */
#include "lobby/map/canvas_change_difficulty.h"

#include <algorithm>
#include <cmath>

#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

// Gives a borrowed pointer into the user data, or null when the save manager, the user data or its
// campaign part is absent. Callers fetch it anew for each action instead of keeping it.
UserCampaignData* Campaign() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->CampaignData.get() : nullptr;
}

}  // namespace

ember::Event<UIChangeDifficulty*>& UIChangeDifficulty::OnChangeDifficulty() {
  // One event serves all entries, so the canvas subscribes once and learns from the argument which
  // entry was chosen.
  static ember::Event<UIChangeDifficulty*> event;
  return event;
}

void UIChangeDifficulty::Start() {
  UIComponent::Start();
  if (btnChooseDifficulty)
    btnChooseDifficulty->onClick.Add(ember::Lifetime(*this), [this] { OnClickChooseDifficulty(); });
}

void UIChangeDifficulty::Setup(bool isUnlocked, bool isInProgress) {
  isUnlocked_ = isUnlocked;
  isInProgress_ = isInProgress;
  if (goLock) goLock->SetActive(!isUnlocked);
  if (goInProgress) goInProgress->SetActive(isInProgress);
}

void UIChangeDifficulty::OnClickChooseDifficulty() {
  // A shut difficulty cannot be chosen, and the one in play needs no choosing.
  if (!isUnlocked_ || isInProgress_) return;
  UserCampaignData* campaign = Campaign();
  if (!campaign) return;
  // The difficulty is set and saved before the event is raised, so listeners already find the new
  // value in the save.
  campaign->SetCampaignDifficulty(difficulty);
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("OnClickChooseDifficulty");
  OnChangeDifficulty().Invoke(this);
}

void UIChangeDifficulty::SetNotInProgress() {
  isInProgress_ = false;
  if (goInProgress) goInProgress->SetActive(false);
}

void CanvasChangeDifficulty::OnInit() {
  UICanvas::OnInit();
  auto close = [this] { CloseDirectly(); };
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), close);
  if (btnSubClose) btnSubClose->onClick.Add(ember::Lifetime(*this), close);
  UIChangeDifficulty::OnChangeDifficulty().Add(
      ember::Lifetime(*this), [this](UIChangeDifficulty* entry) { OnChangeDifficulty(entry); });
}

void CanvasChangeDifficulty::Open() {
  UICanvas::Open();
  // The entries get their state before the scroll position is worked out.
  SetupDifficultyList();
  if (UserCampaignData* campaign = Campaign()) CenterOnInprogressDifficulty(campaign->Difficulty);
}

void CanvasChangeDifficulty::SetupDifficultyList() {
  UserCampaignData* campaign = Campaign();
  if (!campaign) return;
  const auto& unlocked = campaign->CampaignDifficultiesUnlocked;
  for (const auto& ref : uiChangeDifficultyList) {
    UIChangeDifficulty* entry = ref.Get();
    if (!entry) continue;
    const bool open = std::find(unlocked.begin(), unlocked.end(), entry->Difficulty()) != unlocked.end();
    entry->Setup(open, entry->Difficulty() == campaign->Difficulty);
  }
}

void CanvasChangeDifficulty::CenterOnInprogressDifficulty(EDifficulty targetDifficulty) {
  UIChangeDifficulty* target = nullptr;
  for (const auto& ref : uiChangeDifficultyList) {
    if (ref && ref->Difficulty() == targetDifficulty) {
      target = ref.Get();
      break;
    }
  }
  if (!target || !scrollRect || !rectTfContent) return;
  const auto* rect = target->GetNode().GetComponent<ember::ui::Rect>();
  if (!rect) return;
  const float contentHeight = rectTfContent->Size().y;
  const float viewportHeight = scrollRect->ViewSize().y;
  // Content that fits the view needs no scrolling, and leaving here also keeps the divisor below
  // above zero.
  if (contentHeight <= viewportHeight) return;
  const float top = rectTfContent->UiBounds().max.y - rect->UiBounds().max.y;
  // Puts the entry's middle at the middle of the view, as a share of the scrollable height. With
  // content 2000 high, a view of 800 and an entry 200 high whose top lies 600 down, this is (100 +
  // 200) / 1200 = 0.25. Entries near either end are clamped to 0 or 1.
  const float fromTop = std::clamp(
      (rect->Size().y * 0.5f + (top - viewportHeight * 0.5f)) / (contentHeight - viewportHeight), 0.0f, 1.0f);
  scrollRect->ScrollTo({scrollRect->NormalizedPosition().x, fromTop});
}

void CanvasChangeDifficulty::OnChangeDifficulty(UIChangeDifficulty* entry) {
  // The chosen one is in play now; the one before it no longer is.
  for (const auto& ref : uiChangeDifficultyList) {
    if (ref && ref.Get() != entry) ref->SetNotInProgress();
  }
  if (entry) entry->Setup(entry->IsUnlocked(), true);
}

}  // namespace emberwall
