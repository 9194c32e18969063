/*
 * Draws a hero's cell in the Legion grids and handles its tap. Refresh reads the config tables and
 * the player's record, then splits the work: RefreshLook for art and name, RefreshStarPieces and
 * RefreshUnlockPieces for the two piece bars, RefreshDots for stars and notifications. A tap first
 * tries to unlock the hero with its pieces and opens the info screen only when that does not
 * happen. SpawnHeroCell makes new cells from a prefab.
 */
#include "lobby/legion/ui_legion_hero_selector.h"

#include <fmt/format.h>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/data/clone.h"
#include "foundation/localization.h"
#include "lobby/legion/canvas_hero_info.h"
#include "player/legion_queries.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_stars.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

namespace {

// Pieces held over pieces needed, such as "12/20"; empty when there is no cost to compare with.
std::string PiecesText(const LegionSaveData& record, const GameResourcePtr& cost) {
  return cost ? fmt::format("{}/{}", record.pieces, cost->GetAmount().ToStringUI()) : std::string();
}

}  // namespace

// Maps progress onto the bar's own range: a bar from 2 to 10 at 0.25 is set to 2 + 0.25 * 8 = 4.
// Values outside 0..1 are clamped, and a null bar is ignored.
void SetBarProgress(ember::ui::Slider* bar, float progress) {
  if (!bar) return;
  progress = std::clamp(progress, 0.0f, 1.0f);
  bar->SetValue(bar->min_value + progress * (bar->max_value - bar->min_value), /*quietly=*/true);
}

// The static local makes one event shared by all cells, created on first use.
ember::Event<const std::string&>& UILegionHeroSelector::OnViewedHero() {
  static ember::Event<const std::string&> event;
  return event;
}

void UILegionHeroSelector::Initialization() {
  UIView::Initialization();
  if (btnSelect) btnSelect->onClick.Add(ember::Lifetime(*this), [this] { OnClickSelect(); });
  // This subscription is not tied to a Lifetime, so its handle is kept for OnDestroy to remove,
  // and the handler checks its Ref before using the cell.
  upgraded_ =
      GameEvents::OnHeroUpgraded().Add([self = ember::Ref<UILegionHeroSelector>(this)](HeroUpgradedSignal) {
        if (UILegionHeroSelector* cell = self.Get()) cell->Refresh();
      });
  LocalizeManager::OnLanguageChanged().Add(ember::Lifetime(*this), [this](ELanguage) {
    if (txtName) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(HeroId()));
  });
}

void UILegionHeroSelector::OnDestroy() {
  GameEvents::OnHeroUpgraded().Remove(upgraded_);
  UIView::OnDestroy();
}

void UILegionHeroSelector::Refresh() {
  // RefreshLook dereferences HeroTable() without a check of its own and relies on this one.
  if (HeroId().empty() || !HeroTable()) return;
  RefreshLook();
  LegionSaveDataPtr record = HeroRecord(HeroId());
  bool owned = IsHeroOwned(HeroId());
  if (imgIcon) imgIcon->greyscale = !owned;
  SetShown(goOwner, owned);
  SetShown(goNotOwner, !owned);
  RefreshStarPieces(owned);
  RefreshUnlockPieces(owned);
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (txtLevel && record && costs) {
    // A hero not owned shows the highest level of its tier instead of the level in its record.
    int level = owned ? record->level : costs->GetHeroMaxLevel(record->tier);
    txtLevel->SetText(fmt::format("Lv.{}", level));
  }
  RefreshDots(owned);
}

void UILegionHeroSelector::RefreshLook() {
  const HeroBasicStatDataConfig* row = HeroTable()->GetBasicStatById(HeroId());
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (row && sprites) {
    if (imgIconElement) imgIconElement->SetSprite(sprites->GetElementIcon(row->element));
    if (imgFrame) imgFrame->SetSprite(sprites->GetFrameBackground(row->tier));
    if (imgIcon) {
      // A hero without an icon of its own gets the default one, so a reused cell does not keep
      // another hero's portrait.
      const std::string& icon = sprites->GetHeroIconById(HeroId());
      imgIcon->SetSprite(icon.empty() ? sprites->DefaultHeroIcon() : icon);
    }
  }
  if (txtName) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(HeroId()));
}

void UILegionHeroSelector::RefreshStarPieces(bool owned) {
  LegionSaveDataPtr record =
      PlayerLegion() ? PlayerLegion()->GetLegionSaveDataByIdNoFallback(HeroId()) : nullptr;
  // The pieces are set only when the record exists, which is what lets the lines below dereference
  // the record after testing pieces alone. Without a next star cost, the text empties and the bar
  // hides.
  GameResourcePtr pieces = owned && record ? NextStarPieces(*record) : nullptr;
  if (txtStarPieces) txtStarPieces->SetText(pieces ? PiecesText(*record, pieces) : "");
  SetBarProgress(slider.Get(), pieces ? PieceProgress(*record, {pieces}) : 0);
  if (slider) slider->GetNode().SetActive(pieces != nullptr);
}

void UILegionHeroSelector::RefreshUnlockPieces(bool owned) {
  LegionSaveDataPtr record = HeroRecord(HeroId());
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  GameResourcePtr unlock = !owned && costs ? costs->GetHeroUnlockResourceById(HeroId()) : nullptr;
  // Collecting means not owned, with a known unlock cost and at least one piece. With a cost of
  // 20, a locked hero with 0 pieces shows the lock and the empty mark; with 5 it shows the bar,
  // "5/20" and the progress mark. The enough mark joins them once the resource check passes.
  bool collecting = unlock && record && record->pieces > 0;
  if (txtUnlockPieces) txtUnlockPieces->SetText(collecting ? PiecesText(*record, unlock) : "");
  SetBarProgress(sliderUnlockHeroPieceRequire.Get(), collecting ? PieceProgress(*record, {unlock}) : 0);
  if (sliderUnlockHeroPieceRequire) sliderUnlockHeroPieceRequire->GetNode().SetActive(collecting);
  SetShown(goLock, !collecting);
  SetShown(goUnlockPieceEmpty, !owned && !collecting);
  SetShown(goUnlockPieceProgress, collecting);
  SetShown(goUnlockPieceEnough, collecting && UserResource::IsEnoughResource(unlock));
}

void UILegionHeroSelector::RefreshDots(bool owned) {
  LegionSaveDataPtr record = HeroRecord(HeroId());
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  bool star_ready = owned && record && HasUpgradeStar(*record);
  if (owned && record && costs && uiStars) {
    // The third value names the star that is ready to be gained, or 0 for none: a hero at star 2
    // with an upgrade ready passes 3.
    uiStars->Show(
        UIStarsData{record->star, costs->GetHeroMaxStar(record->tier), star_ready ? record->star + 1 : 0},
        true);
  }
  if (uiNotificationUpgrade) {
    // One dot serves both upgrades, and a ready star takes precedence over a ready level.
    if (star_ready) {
      uiNotificationUpgrade->SetNotification(ENotificationType::New);
    } else if (owned && record && HasUpgradeLevel(*record)) {
      uiNotificationUpgrade->SetNotification(ENotificationType::Upgrade);
    } else {
      uiNotificationUpgrade->HideNotification();
    }
  }
  if (uiNotificationNew) {
    LegionSaveDataPtr stored =
        PlayerLegion() ? PlayerLegion()->GetLegionSaveDataByIdNoFallback(HeroId()) : nullptr;
    uiNotificationNew->ShowNotification(stored && stored->isNew);
  }
}

void UILegionHeroSelector::OnClickSelect() {
  // An unlock uses up the tap; the info screen then needs another one.
  if (!TryUnlockHeroOnSelect()) OpenHeroInfo();
}

bool UILegionHeroSelector::TryUnlockHeroOnSelect() {
  UserLegionData* legion = PlayerLegion();
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  // The order matters: TryUnlockHeroWithPieces carries out the unlock, so it comes last, after the
  // checks for an owned hero and for enough pieces. If any step fails, no signal fires and the tap
  // goes on to open the info screen.
  if (!legion || !costs || legion->HasUnlockHero(HeroId()) ||
      !legion->CanUnlockHeroWithPieces(HeroId(), *costs) ||
      !legion->TryUnlockHeroWithPieces(HeroId(), *costs))
    return false;
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal(HeroId()));
  Refresh();
  return true;
}

void UILegionHeroSelector::OpenHeroInfo() {
  UIManager* screens = UIManager::Find();
  if (CanvasHeroInfo* info = screens ? screens->OpenUI<CanvasHeroInfo>() : nullptr) info->Setup(HeroId());
  // The hero is marked as viewed before the event goes out, so a listener that reads the legion
  // data finds the mark already made.
  if (UserLegionData* legion = PlayerLegion()) legion->SetViewedHero(HeroId());
  OnViewedHero().Invoke(HeroId());
  // No Refresh runs on this path, so the dot is hidden directly.
  if (uiNotificationNew) uiNotificationNew->HideNotification();
}

void UILegionHeroSelector::PlayUpgradeLevelFeedback() {
  // A cell that is inactive, or sits under an inactive parent, plays nothing.
  if (fbUpgradeLevel && GetNode().ActiveInHierarchy()) fbUpgradeLevel->Play();
}

}  // namespace emberwall

namespace emberwall {

UILegionHeroSelector* SpawnHeroCell(const UILegionHeroSelector& prefab, ember::Node& parent,
                                    const std::string& hero_id) {
  // The clone is switched on explicitly because the prefab it copies is kept off. The result is
  // null when the cloned node carries no selector.
  ember::Node& node = ember::Clone(prefab.GetNode(), parent);
  node.SetName(hero_id);
  node.SetActive(true);
  auto* cell = node.GetComponent<UILegionHeroSelector>();
  if (cell) cell->Show(hero_id, false);
  return cell;
}

}  // namespace emberwall
