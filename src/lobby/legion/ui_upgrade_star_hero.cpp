/*
 * Draws one hero's star progress and carries out the purchase of the next star. No star or price
 * is kept between redraws: Refresh reads the save record and the cost table anew for the id in
 * uiData, so a change to the save shows up after one call to it. OnClickUpgrade pays through
 * UpgradeHeroStar, then redraws this tab and has the owning canvas redraw its own stars and
 * notifications.
 */
#include "lobby/legion/ui_upgrade_star_hero.h"

#include <optional>

#include "config/hero_upgrade_cost_global_data_config.h"
#include "lobby/legion/canvas_hero_info.h"
#include "lobby/legion/hero_upgrade.h"
#include "lobby/legion/ui_game_resource_require.h"
#include "lobby/legion/ui_hero_ability.h"
#include "lobby/legion/ui_hero_stats.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "player/legion_queries.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/widgets/ui_stars.h"

namespace emberwall {

void UIUpgradeStarHero::SetOwner(CanvasHeroInfo* owner) { owner_ = owner; }

// These two panels are registered by hand so that they can be marked optional; the code that fills
// them checks each for null first.
void UIUpgradeStarHero::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UIUpgradeStarHero::uiStarBonusStats>("uiStarBonusStats", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UIUpgradeStarHero::uiHeroStarInfoNext>("uiHeroStarInfoNext",
                                                                                         /*optional=*/true));
}

void UIUpgradeStarHero::Initialization() {
  UIView::Initialization();
  if (btnUpgrade) btnUpgrade->onClick.Add(ember::Lifetime(*this), [this] { OnClickUpgrade(); });
}

void UIUpgradeStarHero::SetData(std::string hero_id) {
  // The base call comes first because Refresh takes the hero from uiData.
  UIViewOf<std::string>::SetData(std::move(hero_id));
  if (IsShown()) Refresh();
}

bool UIUpgradeStarHero::IsHeroUnlocked() const { return !uiData.empty() && IsHeroOwned(uiData); }

int UIUpgradeStarHero::GetCurrentStar() const {
  LegionSaveDataPtr record = IsHeroUnlocked() ? HeroRecord(uiData) : nullptr;
  return record ? record->star : 0;
}

bool UIUpgradeStarHero::IsMaxStar() const {
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  LegionSaveDataPtr record = IsHeroUnlocked() ? HeroRecord(uiData) : nullptr;
  // The top star depends on the record's tier. With a top of 5, stars 5 and 6 both count as the
  // maximum; without a cost table the answer is false.
  return record && costs && record->star >= costs->GetHeroMaxStar(record->tier);
}

void UIUpgradeStarHero::Refresh() {
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  LegionSaveDataPtr record = HeroRecord(uiData);
  // Without an id, a record or the cost table only the next-star panel is hidden; the other
  // widgets keep their last state.
  if (uiData.empty() || !record || !costs) {
    if (uiHeroStarInfoNext) uiHeroStarInfoNext->GetNode().SetActive(false);
    return;
  }
  bool owned = IsHeroUnlocked();
  // A hero with a record but no ownership is drawn at star 0: the price is shown, while the button
  // and both affordability marks stay hidden.
  int star = GetCurrentStar();
  int max_star = costs->GetHeroMaxStar(record->tier);
  bool at_max = IsMaxStar();

  if (goMaxStar) goMaxStar->SetActive(at_max);
  if (goNotMaxStar) goNotMaxStar->SetActive(!at_max);
  if (uiStars) uiStars->Show(UIStarsData{star, max_star, 0}, true);
  if (btnUpgrade) btnUpgrade->GetNode().SetActive(owned && !at_max);
  if (goGameResourceRequires) goGameResourceRequires->SetActive(!at_max);

  GameResourceList cost = at_max ? GameResourceList{} : costs->GetHeroUpgradeResourcesByStar(uiData, star);
  // The price is empty at the top star, so at_max is tested first and an empty list never counts
  // as affordable.
  bool enough = !at_max && UserResource::IsEnoughResources(cost);
  if (goEnough) goEnough->SetActive(owned && enough);
  if (goNotEnough) goNotEnough->SetActive(owned && !at_max && !enough);

  GameResourcePtr pieces = FirstHeroPieceItem(cost);
  if (UIGameResourceRequire* cell = uiGameResourceHeroPieceRequire.Get()) {
    if (pieces) {
      cell->Show(pieces, false);
    } else {
      cell->Hide(true);
    }
  }
  SetBarProgress(slider.Get(), pieces ? PieceProgress(*record, cost) : 0);
  if (slider) slider->GetNode().SetActive(pieces != nullptr);
  GameResourceList others;
  for (const GameResourcePtr& item : cost) {
    // Pointers are compared, so just the item already shown in the piece cell is left out.
    if (item != pieces) others.push_back(item);
  }
  ShowCost(uiGameResourceRequires, others);
  SetHeroStarInfoNext(star);
  if (uiStarBonusStats) uiStarBonusStats->Show(uiData, true);
}

void UIUpgradeStarHero::SetHeroStarInfoNext(int star) {
  UIHeroStarInfo* panel = uiHeroStarInfoNext.Get();
  if (!panel) return;
  std::optional<UIHeroStarInfoData> next = NextStarUpgrade(uiData, star);
  panel->GetNode().SetActive(next.has_value());
  if (next) panel->Show(*next, true);
}

void UIUpgradeStarHero::OnClickUpgrade() {
  HeroUpgradeOutcome outcome = UpgradeHeroStar(uiData);
  AudioMixerManager* audio = AudioMixerManager::Find();
  if (outcome.result == EHeroUpgradeResult::NotEnough && audio)
    audio->PlayAudioOneShot(EButtonAudioType::Click);
  if (outcome.result == EHeroUpgradeResult::Upgraded) {
    if (audio) audio->PlayAudioOneShot(EAudioType::StarAdded);
    if (fbUpgrade) fbUpgrade->Play();
  }
  CanvasHeroInfo* owner = owner_.Get();
  // The redraws run whatever the outcome was; the notifications come last, after both star
  // displays have been refreshed.
  if (owner) owner->RefreshStars();
  Refresh();
  if (owner) owner->RefreshUpgradeNotifications();
}

}  // namespace emberwall
