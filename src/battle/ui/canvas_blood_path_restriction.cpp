/*
 * Shows the blood path's debuffs as a spin that settles cell by cell, then as description lines,
 * and last brings in the close and reroll buttons. Refresh rebuilds the views for a set of debuffs
 * and starts ShowDebuffAsync, which paces the reveal under _cts. A reroll is taken only once
 * revealed_ is set, and goes through a rewarded ad to the BloodPathManager. Closing cancels the
 * reveal, hands the debuffs to the in-game notification screen and begins the path.
 */
#include "battle/ui/canvas_blood_path_restriction.h"

#include <algorithm>

#include "battle/flow/modes/blood_path_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/extension_text.h"
#include "player/quest_progress.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "shell/rewarded_ad.h"

namespace emberwall {
namespace {

// Null without a loader, so callers test the result before reading from it.
const BloodPathGlobalDataConfig* BloodPathConfig() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BloodPathConfig() : nullptr;
}

// An empty sprite name leaves the image as it is, which lets callers pass on a failed pick
// unchecked.
void SetIcon(const ember::Ref<ember::ui::Image>& image, const std::string& sprite) {
  if (ember::ui::Image* live = image.Get(); live && !sprite.empty()) live->SetSprite(sprite);
}

void Play(const ember::Ref<UtilityFeedback>& feedback) {
  if (UtilityFeedback* live = feedback.Get()) live->PlayFeedbacksInstant();
}

}  // namespace

// ---- A cell of the spin

void UIBloodPathDebuff::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIBloodPathDebuff;
  info.fields.push_back(MakeField<&C::tfRoot>("tfRoot"));
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::spinAnim>("spinAnim", true));
  info.fields.push_back(MakeField<&C::resultAnim>("resultAnim", true));
  info.methods.push_back(EMBER_METHOD(UIBloodPathDebuff, RandomiseIcon));
}

void UIBloodPathDebuff::PlayAnimSpin() { Play(spinAnim); }

// The spin is stopped before the real icon is set, so the cell settles on its own debuff. A cell
// without a config keeps the icon it last showed.
void UIBloodPathDebuff::PlayAnimResult() {
  if (UtilityFeedback* spin = spinAnim.Get()) spin->StopFeedback();
  Play(resultAnim);
  if (_config) SetIcon(imgIcon, _config->sprIcon);
}

// Borrows an icon from the open restriction screen; with no screen, or no icons in it, the cell's
// picture stays.
void UIBloodPathDebuff::RandomiseIcon() {
  if (CanvasBloodPathRestriction* screen = GetRunScreen<CanvasBloodPathRestriction>())
    SetIcon(imgIcon, screen->PickRandomIcon());
}

// ---- A spin view

void UIBloodPathSpinDebuff::Setup(const std::vector<const BloodPathDebuffDataConfig*>& configs) {
  dataConfigs = configs;
  for (std::size_t i = 0; i < uiBloodPathDebuffs.size(); ++i) {
    UIBloodPathDebuff* cell = uiBloodPathDebuffs[i].Get();
    if (!cell) continue;
    // Cells beyond the list get null but still spin: with two configs and three cells, the third
    // has no debuff to settle on.
    cell->Setup(i < configs.size() ? configs[i] : nullptr);
    cell->PlayAnimSpin();
  }
}

ember::Task<> UIBloodPathSpinDebuff::ShowDebuffRecapAsync() {
  // One wait comes before the first cell and one after each live cell, so three live cells take
  // four delays. The list of cells must not change while this is suspended.
  co_await ember::DelayRealtime(delayBetweenAppear);
  for (const ember::Ref<UIBloodPathDebuff>& ref : uiBloodPathDebuffs) {
    UIBloodPathDebuff* cell = ref.Get();
    if (!cell) continue;
    cell->EnableObject(true);
    cell->PlayAnimResult();
    co_await ember::DelayRealtime(delayBetweenAppear);
  }
}

// ---- A description line

void UIBloodPathDebuffDescription::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIBloodPathDebuffDescription;
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::txtDesc>("txtDesc"));
  info.fields.push_back(MakeField<&C::root>("root"));
  info.fields.push_back(MakeField<&C::utilityFeedback>("utilityFeedback", true));
}

void UIBloodPathDebuffDescription::Setup(const BloodPathDebuffDataConfig* config) {
  if (config) SetIcon(imgIcon, config->sprIcon);
  if (ember::ui::Label* text = txtDesc.Get())
    text->SetText(config ? config->GetDescription() : std::string());
  // The line starts hidden and stays so until PlayAnimAppearAsync turns its root on.
  if (ember::Node* hidden = root.Get()) hidden->SetActive(false);
}

// Returns at once without waiting for the animation; the gap between lines comes from
// ShowDebuffAsync.
void UIBloodPathDebuffDescription::PlayAnimAppearAsync() {
  // The appear animation shows the line; without one it shows at once.
  if (ember::Node* shown = root.Get()) shown->SetActive(true);
  Play(utilityFeedback);
}

// ---- The screen

void CanvasBloodPathRestriction::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasBloodPathRestriction;
  info.fields.push_back(MakeField<&C::spinDebuffPrefab>("spinDebuffPrefab"));
  info.fields.push_back(MakeField<&C::debuffDescriptionPrefab>("debuffDescriptionPrefab"));
  info.fields.push_back(MakeField<&C::tfSpinDebuffContainer>("tfSpinDebuffContainer"));
  info.fields.push_back(MakeField<&C::tfDebuffDescriptionContainer>("tfDebuffDescriptionContainer"));
  info.fields.push_back(MakeField<&C::btnClose>("btnClose"));
  info.fields.push_back(MakeField<&C::btnReroll>("btnReroll"));
  info.fields.push_back(MakeField<&C::txtRerollCost>("txtRerollCost"));
  info.fields.push_back(MakeField<&C::fbButton>("fbButton", true));
}

void CanvasBloodPathRestriction::Setup(const std::vector<EBloodPathDebuff>& debuffsType) {
  const BloodPathGlobalDataConfig* table = BloodPathConfig();
  icons = table ? table->GetBloodPathIcons() : std::vector<std::string>{};
  ember::Lifetime life(*this);
  if (ember::ui::Button* close = btnClose.Get()) {
    // Clearing first keeps one listener per button when Setup runs again; otherwise a single press
    // would act twice.
    close->onClick.Clear();
    close->onClick.Add(life, [this] { CloseDirectly(); });
  }
  if (ember::ui::Button* reroll = btnReroll.Get()) {
    reroll->onClick.Clear();
    reroll->onClick.Add(life, [this] { RefreshDebuff(); });
  }
  Refresh(debuffsType);
}

// Switches visibility and interaction of both buttons together; ShowDebuffAsync sets interaction
// apart from this for its last stage.
void CanvasBloodPathRestriction::SetButtonsLive(bool live) {
  for (const ember::Ref<ember::ui::Button>& button : {btnClose, btnReroll}) {
    if (ember::ui::Button* b = button.Get()) {
      b->GetNode().SetActive(live);
      b->SetInteractable(live);
    }
  }
}

void CanvasBloodPathRestriction::Refresh(const std::vector<EBloodPathDebuff>& debuffsType) {
  // Reroll presses are ignored from here until the new reveal has run to its end.
  revealed_ = false;
  SetButtonsLive(false);
  if (ember::ui::Label* cost = txtRerollCost.Get())
    cost->SetText(std::string(ToRichTextTag(EResourceType::Ads)));
  debuffs = debuffsType;
  const BloodPathGlobalDataConfig* table = BloodPathConfig();
  debuffDataConfigs.clear();
  for (EBloodPathDebuff type : debuffs) {
    // Types without a row in the table are dropped, so debuffDataConfigs can be shorter than
    // debuffs. It holds borrowed pointers to the table's rows.
    if (const BloodPathDebuffDataConfig* row = table ? table->GetDebuffConfig(type) : nullptr)
      debuffDataConfigs.push_back(row);
  }
  if (debuffDataConfigs.empty()) return;
  // The running reveal walks debuffDescriptions across its waits, so it is cancelled before the
  // nodes are destroyed and the list cleared.
  _cts.Cancel();
  if (UIBloodPathSpinDebuff* old = spinDebuff.Get()) old->GetNode().Destroy();
  spinDebuff = {};
  for (const ember::Ref<UIBloodPathDebuffDescription>& line : debuffDescriptions)
    if (UIBloodPathDebuffDescription* live = line.Get()) live->GetNode().Destroy();
  debuffDescriptions.clear();
  if (debuffDescriptionPrefab && tfDebuffDescriptionContainer) {
    for (const BloodPathDebuffDataConfig* row : debuffDataConfigs) {
      ember::Node& made = ember::Clone(*debuffDescriptionPrefab, *tfDebuffDescriptionContainer);
      made.SetActive(true);
      if (auto* line = made.GetComponent<UIBloodPathDebuffDescription>()) {
        line->Setup(row);
        debuffDescriptions.push_back(line);
      }
    }
  }
  if (!spinDebuffPrefab.empty() && tfSpinDebuffContainer) {
    // Prefabs are ordered by debuff count, the last one serving any larger count. With three
    // prefabs, one debuff takes index 0 and five take index 2. The list is not empty here, so the
    // subtraction cannot wrap.
    const std::size_t index = std::min(debuffDataConfigs.size(), spinDebuffPrefab.size()) - 1;
    if (ember::Node* prefab = spinDebuffPrefab[index].Get()) {
      ember::Node& made = ember::Clone(*prefab, *tfSpinDebuffContainer);
      made.SetActive(true);
      spinDebuff = made.GetComponent<UIBloodPathSpinDebuff>();
      if (UIBloodPathSpinDebuff* spin = spinDebuff.Get()) spin->Setup(debuffDataConfigs);
    }
  }
  // The old source has been cancelled, so the new reveal needs a fresh one or its token would be
  // cancelled from the start.
  _cts = ember::CancellationSource();
  ShowDebuffAsync().WithCancellation(_cts.Token());
}

// The order is spin result, description lines, then buttons, each stage waiting for the one
// before. Refs are resolved after each wait, because a view may have gone in the meantime.
ember::Task<> CanvasBloodPathRestriction::ShowDebuffAsync() {
  co_await ember::DelayRealtime(delayShowSpinResult);
  if (UIBloodPathSpinDebuff* spin = spinDebuff.Get()) co_await spin->ShowDebuffRecapAsync();
  co_await ember::DelayRealtime(delayShowDebuffDescription);
  for (const ember::Ref<UIBloodPathDebuffDescription>& ref : debuffDescriptions) {
    if (UIBloodPathDebuffDescription* line = ref.Get()) line->PlayAnimAppearAsync();
    if (AudioMixerManager* audio = AudioMixerManager::Find())
      audio->PlayAudioOneShot(EButtonAudioType::Click);
    co_await ember::DelayRealtime(delayBetweenAppear);
  }
  co_await ember::DelayRealtime(delayShowButton);
  SetButtonsLive(true);
  // SetButtonsLive has just enabled both buttons. They are disabled again so that they show during
  // their feedback but take no press until one more delay has passed.
  for (const ember::Ref<ember::ui::Button>& button : {btnClose, btnReroll})
    if (ember::ui::Button* b = button.Get()) b->SetInteractable(false);
  Play(fbButton);
  co_await ember::DelayRealtime(delayBetweenAppear);
  for (const ember::Ref<ember::ui::Button>& button : {btnClose, btnReroll})
    if (ember::ui::Button* b = button.Get()) b->SetInteractable(true);
  revealed_ = true;
}

// Returns an empty name when there are no icons, which also keeps Below from being asked for a
// number under zero.
std::string CanvasBloodPathRestriction::PickRandomIcon() const {
  if (icons.empty()) return {};
  return icons[static_cast<std::size_t>(ember::Engine::Current().Rng().Below(icons.size()))];
}

void CanvasBloodPathRestriction::RefreshDebuff() {
  // Refuses a reroll while the reveal is running or once the screen has closed.
  if (!revealed_ || closed_) return;
  ShowRerollAd();
}

void CanvasBloodPathRestriction::ShowRerollAd() {
  // The ad can outlast the screen, so the callback holds a Ref and claims the reward only if the
  // screen still exists.
  ember::Ref<CanvasBloodPathRestriction> self(this);
  ShowRewardedAd(self, _isShowingRerollAd, "blood_path_restriction_reroll", [self] {
    if (self) self->ClaimRerollAdReward();
  });
}

// Asks the manager for new debuffs, then counts one watched ad towards the daily quest, the weekly
// quest and the achievement.
void CanvasBloodPathRestriction::ClaimRerollAdReward() {
  if (BloodPathManager* path = BloodPathManager::Find()) path->RefreshDebuff();
  if (QuestProgress* quests = QuestProgress::Current()) {
    quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, true);
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, true);
    quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
  }
}

void CanvasBloodPathRestriction::CloseDirectly() {
  // The run starts once: a second press (or the back key) finds it started.
  if (closed_) return;
  // Set before the calls below, so that a close arriving from within them returns at once.
  closed_ = true;
  _cts.Cancel();
  if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ShowDebuff(debuffDataConfigs);
  // The base class does the actual closing. An unqualified call would come back to this method,
  // find closed_ set and return with the screen still open.
  UICanvas::CloseDirectly();
  if (BloodPathManager* path = BloodPathManager::Find()) path->Begin();
}

}  // namespace emberwall
