#include "battle/ui/canvas_revive.h"

#include <fmt/format.h>

#include <memory>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/revive_blessings.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/ui_revive.h"
#include "battle/waves/campaign_mob_manager.h"
#include "battle/waves/mob_manager.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/quest_enums.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/event_dispatcher.h"
#include "foundation/extension_text.h"
#include "player/quest_progress.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

// The wave in hand has nothing left to spawn: in the campaign, its last profile has spawned all its enemies.
bool IsWaveFullySpawned(const MobManager& mobs) {
  const auto* campaign = dynamic_cast<const CampaignMobManager*>(&mobs);
  if (!campaign) return !mobs.IsSpawning();
  const auto& profiles = campaign->EnemyPoolDataList();
  const int last = static_cast<int>(profiles.size()) - 1;
  if (campaign->WaveProfileIndex() > last) return true;
  return campaign->WaveProfileIndex() == last && profiles.back()->IsFullySpawned();
}

bool IsFree(const ReviveOption& option) {
  return option.resourceType == EResourceType::None || option.value <= 0;
}

ember::Task<> PlayAndWait(ember::Ref<UtilityFeedback> feedback) {
  UtilityFeedback* played = feedback.Get();
  if (!played) co_return;
  played->PlayFeedbacksInstant();
  co_await ember::DelayRealtime(played->GetDuration());
}

}  // namespace

void CanvasRevive::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasRevive;
  info.fields.push_back(MakeField<&C::btnRevive>("btnRevive"));
  info.fields.push_back(MakeField<&C::btnContinue>("btnContinue"));
  info.fields.push_back(MakeField<&C::txtCountdown>("txtCountdown"));
  info.fields.push_back(MakeField<&C::txtReviveCost>("txtReviveCost", true));
  info.fields.push_back(MakeField<&C::container>("container", true));
  info.fields.push_back(MakeField<&C::listUiRevive>("listUiRevive"));
  info.fields.push_back(MakeField<&C::listUiReviveInfo>("listUiReviveInfo"));
  info.fields.push_back(MakeField<&C::appearAnim>("appearAnim", true));
  info.fields.push_back(MakeField<&C::buttonAnim>("buttonAnim", true));
}

CanvasRevive::CanvasRevive() = default;
CanvasRevive::~CanvasRevive() = default;

const InGameReviveBlessingGlobalDataConfig* CanvasRevive::Data() {
  return GlobalDataConfigLoader::Ins().InGameReviveBlessingConfig();
}

void CanvasRevive::OnInit() {
  UICanvas::OnInit();
  btnContinue->onClick.Add(*this, &CanvasRevive::Continue);
  btnRevive->onClick.Add(*this, &CanvasRevive::OnClickRevive);
}

// ---- The offer -----------------------------------------------------------------------------------------

void CanvasRevive::ShowReviveOption() {
  _reviveAd.Forget();
  _isChoiceTaken = false;
  SetButtonsInteractable(true);
  _reviveOption = LevelManager::Ins().TryGetCurrentReviveOption();
  if (!_reviveOption) {
    Continue();
    return;
  }
  SetupReviveCost();
  _reviveBlessingConfigs.clear();
  if (const InGameReviveBlessingGlobalDataConfig* table = Data();
      table && !table->reviveBlessingConfigGroups.empty()) {
    _reviveBlessingConfigs.push_back(table->GetRandomHealing());
    const int others = static_cast<int>(listUiRevive.size()) - 1;
    for (const InGameReviveBlessingDataConfigGroup* group : table->GetRandomExceptHealing(others))
      _reviveBlessingConfigs.push_back(group->ingameReviveBlessingGroup.GetRandomItem());
  }
  for (std::size_t i = 0; i < _reviveBlessingConfigs.size(); ++i) {
    if (i < listUiRevive.size()) {
      if (UIRevive* slot = listUiRevive[i].Get()) slot->Setup(_reviveBlessingConfigs[i]);
    }
    if (i < listUiReviveInfo.size()) {
      if (UIReviveDescription* line = listUiReviveInfo[i].Get()) line->Setup(_reviveBlessingConfigs[i]);
    }
  }
  RevealAsync();
}

void CanvasRevive::SetupReviveCost() {
  ember::ui::Label* cost = txtReviveCost.Get();
  if (!cost || !_reviveOption) return;
  const ReviveOption& option = *_reviveOption;
  if (option.resourceType == EResourceType::Ads) {
    cost->SetText(std::string(ToRichTextTag(EResourceType::Ads)));
    cost->color = ember::Color::White();
  } else if (option.resourceType != EResourceType::None && option.value > 0) {
    cost->SetText(fmt::format("{} {}", ToRichTextTag(option.resourceType), option.value));
    const bool enough = UserResource::IsEnoughResource(option.resourceType, BigNumber(option.value));
    cost->color = enough ? ember::Color::White() : NotEnoughTextColour();
  } else {
    cost->SetText("");
  }
}

ember::Task<> CanvasRevive::RevealAsync() {
  StartCountdown(timecountdown);
  co_await PlayAndWait(appearAnim);
  for (const auto& ref : listUiRevive) {
    if (UIRevive* slot = ref.Get()) slot->PlayAnimSpin();
  }
  co_await ember::DelayRealtime(delayBetweenAppear);
  for (const auto& ref : listUiRevive) {
    UIRevive* slot = ref.Get();
    if (!slot) continue;
    slot->GetNode().SetActive(true);
    slot->PlayAnimResult();
    if (AudioMixerManager* audio = AudioMixerManager::Find())
      audio->PlayAudioOneShot(EButtonAudioType::Click);
    co_await ember::DelayRealtime(delayBetweenAppear);
    if (UIRevive* still = ref.Get()) still->PlayAnimFx();
  }
  ShowDescriptionsAsync();
}

ember::Task<> CanvasRevive::ShowDescriptionsAsync() {
  for (const auto& ref : listUiReviveInfo) {
    if (UIReviveDescription* line = ref.Get()) line->PlayAnim();
    co_await ember::DelayRealtime(delayBetweenAppear);
  }
}

ember::Task<> CanvasRevive::StartCountdown(float duration) {
  float left = duration;
  if (txtCountdown) txtCountdown->GetNode().SetActive(true);
  while (left > 0) {
    if (txtCountdown) txtCountdown->SetText(fmt::format("{:.2f}", left));
    co_await ember::NextFrame();
    left -= static_cast<float>(Time().unscaled_delta);
  }
  if (txtCountdown) txtCountdown->GetNode().SetActive(false);
  EnableButtonContinue();
}

void CanvasRevive::EnableButtonContinue() {
  if (UtilityFeedback* feedback = buttonAnim.Get()) feedback->PlayFeedbacksInstant();
}

// ---- The choice ----------------------------------------------------------------------------------------

void CanvasRevive::SetButtonsInteractable(bool on) {
  if (ember::ui::Button* button = btnRevive.Get()) button->SetInteractable(on);
  if (ember::ui::Button* button = btnContinue.Get()) button->SetInteractable(on);
}

bool CanvasRevive::TakeChoice() {
  if (_isChoiceTaken) return false;
  _isChoiceTaken = true;
  SetButtonsInteractable(false);
  return true;
}

void CanvasRevive::OnClickRevive() {
  if (_isChoiceTaken) return;
  if (!_reviveOption) _reviveOption = LevelManager::Ins().TryGetCurrentReviveOption();
  if (!_reviveOption) {
    Continue();
    return;
  }
  if (_reviveOption->resourceType == EResourceType::Ads) {
    TryReviveByAds();
    return;
  }
  TryReviveByResource();
}

void CanvasRevive::TryReviveByResource() {
  if (TryConsumeReviveCost()) Revive();
}

bool CanvasRevive::TryConsumeReviveCost() {
  if (!_reviveOption || IsFree(*_reviveOption)) return true;
  if (UserResource::TryConsume(_reviveOption->resourceType, BigNumber(_reviveOption->value))) return true;
  if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ShowNotifyNotEnoughResources();
  return false;
}

void CanvasRevive::TryReviveByAds() {
  _reviveAd.Show("revive", [self = ember::Ref<CanvasRevive>(this)] {
    CanvasRevive* screen = self.Get();
    if (!screen) return;
    screen->Revive();
    if (QuestProgress* quests = QuestProgress::Current()) {
      quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
      quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, false);
      quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
    }
  });
}

void CanvasRevive::Revive() {
  if (!TakeChoice()) return;
  LevelManager& level = LevelManager::Ins();
  level.ConfirmReviveUsed();
  const bool tower = GameManager::Ins().IsGameMode(EGamePlayMode::InfinityTower);
  MobManager* mobs = MobManager::Find();
  // A field that is empty only for a moment (the final wave still has enemies to come) is no win: the
  // shortcut waits for the final wave's last profile to have spawned, and the tower settles its floors
  // itself.
  if (!tower && level.IsFinalWave() && mobs && IsWaveFullySpawned(*mobs) &&
      mobs->GetAllEnemyAliveAmount() < 1) {
    CloseDirectly();
    GameManager::Ins().SetPauseState(false);
    EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
    return;
  }
  for (const InGameReviveBlessingDataConfig& row : _reviveBlessingConfigs) {
    _reviveBlessingEffect = IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(row.reviveBlessing);
    if (!_reviveBlessingEffect) continue;
    _reviveBlessingEffect->Setup(row);
    _reviveBlessingEffect->Active();
  }
  GameManager::Ins().SetPauseState(false);
  if (AudioMixerManager* audio = AudioMixerManager::Find(); audio && !mySoundId.empty())
    audio->PlayAudioOneShot(mySoundId);
  CloseDirectly();
}

void CanvasRevive::Continue() {
  if (!TakeChoice()) return;
  LevelManager::Ins().CancelReviveOption();
  GameManager::Ins().SetPauseState(false);
  CloseDirectly();
  EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
}

// ---- The blessing tooltip ------------------------------------------------------------------------------

void CanvasReviveInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasReviveInfo::rectTfContent>("rectTfContent", true));
  info.fields.push_back(MakeField<&CanvasReviveInfo::txtReviveDescription>("txtReviveDescription"));
}

void CanvasReviveInfo::ShowReviveInfo(const InGameReviveBlessingDataConfig& config,
                                      const ember::ui::Rect& sourceRect) {
  txtReviveDescription->SetText(config.GetFormatDescription());
  ember::ui::Rect* content = rectTfContent.Get();
  ember::Node* parent = content ? content->GetNode().Parent() : nullptr;
  const ember::ui::Rect* area = parent ? parent->GetComponent<ember::ui::Rect>() : nullptr;
  if (!content || !area) return;
  content->offset = area->UiToLocal(sourceRect.UiBounds().Centre()) + _offset;
}

}  // namespace emberwall
