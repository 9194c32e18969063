/*
 * Shows level, price and stats for the hero whose id is uiData, and handles the upgrade, reset and
 * stats buttons. Refresh reads the state anew from the save and the tables, and stores the price
 * it shows so that a refused tap can tell what is missing. A tap leaves the purchase to
 * UpgradeHeroLevel, answers its outcome with a sound and a notice or effect, and then redraws. A
 * finished reset comes back through a callback that redraws this panel and its owner.
 */
#include "lobby/legion/ui_upgrade_level_hero.h"

#include <fmt/format.h>

#include <cmath>

#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "foundation/extension_text.h"
#include "foundation/number_text.h"
#include "lobby/legion/canvas_hero_info.h"
#include "lobby/legion/hero_display_stats.h"
#include "lobby/legion/hero_upgrade.h"
#include "lobby/legion/ui_game_resource_require.h"
#include "lobby/legion/ui_hero_ability.h"
#include "lobby/legion/ui_hero_stats.h"
#include "lobby/legion/ui_reset_hero_level.h"
#include "player/legion_queries.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void UIUpgradeLevelHero::SetOwner(CanvasHeroInfo* owner) { owner_ = owner; }

void UIUpgradeLevelHero::DescribeMore(ember::TypeInfo& info) {
  using U = UIUpgradeLevelHero;
  info.fields.push_back(ember::detail::MakeField<&U::uiHeroAbilityGroup>("uiHeroAbilityGroup", true));
  info.fields.push_back(ember::detail::MakeField<&U::btnReset>("btnReset", true));
  info.fields.push_back(ember::detail::MakeField<&U::uiResetHeroLevel>("uiResetHeroLevel", true));
  info.fields.push_back(ember::detail::MakeField<&U::btnShowStats>("btnShowStats", true));
  info.fields.push_back(ember::detail::MakeField<&U::uiStatsInfo>("uiStatsInfo", true));
}

void UIUpgradeLevelHero::Initialization() {
  UIView::Initialization();
  if (btnUpgrade) btnUpgrade->onClick.Add(ember::Lifetime(*this), [this] { OnClickUpgrade(); });
  if (btnShowStats && uiStatsInfo) {
    // The data is put together at the tap, so the stats panel opens with the hero, level and star
    // of that moment.
    btnShowStats->onClick.Add(ember::Lifetime(*this), [this] {
      if (uiStatsInfo) uiStatsInfo->Show(UIStatsInfoData{uiData, GetCurrentLevel(), GetCurrentStar()});
    });
  }
  if (btnReset && uiResetHeroLevel) {
    // The callback is stored in the reset panel and not bound to this view's Lifetime, so it holds
    // a Ref and tests it before use. Being a plain assignment, it replaces whatever handler was
    // set there before.
    uiResetHeroLevel->OnResetHeroLevelCompleted =
        [self = ember::Ref<UIUpgradeLevelHero>(this)](const std::string& id) {
          if (self) self->OnResetHeroLevelCompleted(id);
        };
    btnReset->onClick.Add(ember::Lifetime(*this), [this] {
      if (uiResetHeroLevel) uiResetHeroLevel->Show(uiData);
    });
  }
}

void UIUpgradeLevelHero::OnResetHeroLevelCompleted(const std::string& hero_id) {
  // A reset reported for a hero other than the one now shown changes nothing here.
  if (hero_id != uiData) return;
  Refresh();
  if (CanvasHeroInfo* owner = owner_.Get()) owner->Refresh();
}

bool UIUpgradeLevelHero::IsHeroUnlocked() const { return IsHeroOwned(uiData); }

// A hero not owned reads as level 1, and as star 0 below, even when a record of collected pieces
// exists. The panel therefore previews a locked hero at its starting values.
int UIUpgradeLevelHero::GetCurrentLevel() const {
  LegionSaveDataPtr record = IsHeroUnlocked() ? HeroRecord(uiData) : nullptr;
  return record ? record->level : 1;
}

int UIUpgradeLevelHero::GetCurrentStar() const {
  LegionSaveDataPtr record = IsHeroUnlocked() ? HeroRecord(uiData) : nullptr;
  return record ? record->star : 0;
}

// False for a locked hero and when the cost table is missing, so true always means an owned hero
// at the table's last level.
bool UIUpgradeLevelHero::IsMaxLevel() const {
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  return IsHeroUnlocked() && costs && costs->IsHeroMaxLevel(uiData, GetCurrentLevel());
}

// Essence wins wherever it stands in the price: gold then Essence gives the Essence entry. Without
// any, the first entry stands for the price, and an empty price gives null.
GameResourcePtr UIUpgradeLevelHero::DisplayUpgradeResourceOf(const GameResourceList& price) {
  for (const GameResourcePtr& item : price) {
    if (item && item->IsType(EResourceType::Essence)) return item;
  }
  return price.empty() ? nullptr : price.front();
}

void UIUpgradeLevelHero::Refresh() {
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  const HeroBasicStatDataConfig* row = HeroTable() ? HeroTable()->GetBasicStatById(uiData) : nullptr;
  // Leaves before any widget is touched, so without a hero, its row or the costs the panel keeps
  // what it last showed, the stored price included.
  if (uiData.empty() || !row || !costs) return;
  bool owned = IsHeroOwned(uiData);
  int level = GetCurrentLevel();
  bool at_max = IsMaxLevel();
  LegionSaveDataPtr record = HeroRecord(uiData);
  int star = owned && record ? record->star : 0;

  if (txtLevel) txtLevel->SetText(at_max ? "MAX" : std::to_string(level));
  if (uiHeroAbilityGroup) uiHeroAbilityGroup->Setup(uiData);
  if (uiStatsInfo && uiStatsInfo->IsShown())
    uiStatsInfo->Show(UIStatsInfoData{uiData, level, star}, true);  // follows the level bought
  if (btnReset) btnReset->GetNode().SetActive(owned && level > 1);
  if (btnUpgrade) btnUpgrade->GetNode().SetActive(owned && !at_max);
  // Asks for less than the buttons do: a locked hero still shows the price from level 1, but
  // neither the upgrade button nor the enough and not-enough marks.
  if (goGameResourceRequires) goGameResourceRequires->SetActive(!at_max);
  GameResourceList cost = at_max ? GameResourceList{} : costs->GetHeroUpgradeResourcesByLevel(uiData, level);
  // Kept for OnClickUpgrade, which works out the shortfall from it.
  resource_upgrade_require_ = cost;
  // The maximum is tested first, so the empty price used there never counts as affordable and the
  // upgrade notification stays hidden.
  bool enough = !at_max && UserResource::IsEnoughResources(cost);
  if (btnUpgrade) btnUpgrade->SetLookOff(!enough);  // a tap then says what is missing
  if (goEnough) goEnough->SetActive(owned && enough);
  if (goNotEnough) goNotEnough->SetActive(owned && !at_max && !enough);
  if (uiNotification) {
    if (owned && enough) {
      uiNotification->SetNotification(ENotificationType::Upgrade);
    } else {
      uiNotification->HideNotification();
    }
  }
  ShowCost(uiGameResourceRequires, cost);

  HeroDisplayStats stats = HeroDisplayStatHelper::GetStats(uiData, level, star);
  // Rounded up before grouping, so an attack of 1233.2 is shown as 1234.
  std::string attack = GroupThousands(static_cast<long long>(std::ceil(stats.attack)));
  if (txtAtk) {
    int gain = HeroBasicStatGlobalDataConfig::GetNextAtkLevelUpBonusByConfig(row, level).ToInt();
    // Only the gain is coloured: attack 120 with a gain of 8 reads "120 + 8". At the maximum there
    // is no next level, so the attack stands alone.
    txtAtk->SetText(
        at_max ? attack
               : fmt::format("{} <color=#{}>+ {}</color>", attack, CurrentDescriptionColors().buff, gain));
  }
  if (txtAtkSpeed) {
    std::string speed = fmt::format("{:.2f}", stats.attackSpeed);  // one or two decimals: 1.0, 1.25
    // Drops one zero at most: 1.50 becomes 1.5 and 1.00 becomes 1.0, not 1, while 1.25 is left as
    // it is.
    if (speed.back() == '0') speed.pop_back();
    txtAtkSpeed->SetText(speed);
  }
  if (CanvasHeroInfo* owner = owner_.Get()) owner->RefreshLevelUpgradeResourceData();
}

void UIUpgradeLevelHero::OnClickUpgrade() {
  HeroUpgradeOutcome outcome = UpgradeHeroLevel(uiData);
  AudioMixerManager* audio = AudioMixerManager::Find();
  if (outcome.result == EHeroUpgradeResult::NotEnough) {
    if (audio) audio->PlayAudioOneShot(EButtonAudioType::Click);
    UIManager* screens = UIManager::Find();
    // The shortfall is measured against the price the last Refresh stored, which is the one the
    // player sees on the panel.
    if (auto* notice = screens ? screens->OpenUI<CanvasInsufficientResource>() : nullptr)
      notice->Open(owner_.Get(), EShopSectorType::None, UserResource::Shortfall(resource_upgrade_require_));
  }
  if (outcome.result == EHeroUpgradeResult::Upgraded) {
    if (audio) audio->PlayAudioOneShot(EButtonAudioType::Upgrade);
    if (fbUpgrade) fbUpgrade->Play();  // after the save: the animation shows what is kept
  }
  // Runs for every outcome, including those that get no sound above, so the panel matches the save
  // again even if nothing was bought.
  Refresh();
  if (CanvasHeroInfo* owner = owner_.Get()) owner->RefreshUpgradeNotifications();
}

}  // namespace emberwall
