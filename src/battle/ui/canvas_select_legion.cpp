#include "battle/ui/canvas_select_legion.h"

#include <fmt/format.h>

#include <utility>

#include "battle/flow/game_manager.h"
#include "battle/flow/game_mode_controller.h"
#include "battle/flow/modes/boss_raid_manager.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "player/legion_queries.h"
#include "presentation/widgets/ui_stars.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/rewarded_ad.h"

namespace emberwall {

namespace {

void Paint(const ember::Ref<ember::ui::Image>& image, EButtonColor color) {
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  if (ember::ui::Image* live = image.Get(); live && sprites)
    live->SetSprite(sprites->GetButtonByColor(color));
}

}  // namespace

// ---- A candidate

void UIPreSelectLegion::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIPreSelectLegion;
  info.fields.push_back(MakeField<&C::goTick>("goTick"));
  info.fields.push_back(MakeField<&C::imgFrame>("imgFrame"));
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::imgElementType>("imgElementType"));
  info.fields.push_back(MakeField<&C::btnSelect>("btnSelect"));
  info.fields.push_back(MakeField<&C::txtName>("txtName"));
  info.fields.push_back(MakeField<&C::txtLevel>("txtLevel"));
  info.fields.push_back(MakeField<&C::uiStars>("uiStars"));
}

void UIPreSelectLegion::Awake() {
  UIComponent::Awake();
  if (ember::ui::Button* select = btnSelect.Get())
    select->onClick.Add(*this, &UIPreSelectLegion::OnClickSelect);
}

void UIPreSelectLegion::ShowName(ember::ui::Label& label, std::string name) {
  label.SetText(std::move(name));
  // A screen built this frame has not been laid out yet.
  if (label.GetRect().Size().x <= 0) label.GetRect().Rebuild();
  const float width = label.GetRect().Size().x;
  if (width <= 0 || label.min_size <= 0) return;
  // Measured at the smallest size the name may take: a long compound then shrinks on one line rather than
  // breaking in its middle, and only a name that even that cannot hold takes two lines.
  const float full = label.font_size;
  label.font_size = label.min_size;
  const float one_line = label.PreferredSize(0).x;
  label.font_size = full;
  label.wrap = one_line > width;
}

void UIPreSelectLegion::Setup(const std::string& id) {
  _id = id;
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  const HeroBasicStatDataConfig* row = heroes ? heroes->GetBasicStatById(id) : nullptr;
  const HeroTier tier = row ? row->tier : HeroTier::Common;
  // A hero the player does not own shows the default record's level and stars.
  LegionSaveDataPtr record = HeroRecord(id);
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded()) {
    if (ember::ui::Image* icon = imgIcon.Get()) {
      const std::string& sprite = sprites->GetHeroIconById(id);
      icon->SetSprite(sprite.empty() ? sprites->DefaultHeroIcon() : sprite);
    }
    if (ember::ui::Image* frame = imgFrame.Get()) frame->SetSprite(sprites->GetFrameBackgroundFull(tier));
    if (ember::ui::Image* element = imgElementType.Get(); element && row)
      element->SetSprite(sprites->GetElementIcon(row->element));
  }
  if (ember::ui::Label* level = txtLevel.Get())
    level->SetText(fmt::format("Lv.{}", record ? record->level : 1));
  if (ember::ui::Label* name = txtName.Get())
    ShowName(*name, HeroBasicStatGlobalDataConfig::GetHeroNameById(id));
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (UIStars* stars = uiStars.Get(); stars && costs)
    stars->Show(UIStarsData{record ? record->star : 0, costs->GetHeroMaxStar(tier), 0}, true);
}

void UIPreSelectLegion::OnClickSelect() {
  BossRaidManager* raid = BossRaidManager::Find();
  if (!raid || _id.empty()) return;
  if (raid->IsMaxSelectedLegion() && !_isSelected) return;
  _isSelected = !_isSelected;
  if (ember::Node* tick = goTick.Get()) tick->SetActive(_isSelected);
  if (_isSelected) {
    raid->AddSelectedLegion(_id);
  } else {
    raid->RemoveSelectedLegion(_id);
  }
}

void UIPreSelectLegion::NextStage() {
  _isSelected = false;
  if (ember::Node* tick = goTick.Get()) tick->SetActive(false);
}

// ---- A round's marker

void UISelectLegionStage::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UISelectLegionStage::imgBg>("imgBg"));
  info.fields.push_back(MakeField<&UISelectLegionStage::txtStage>("txtStage"));
}

void UISelectLegionStage::Setup(int stage) {
  _stage = stage;
  if (ember::ui::Label* text = txtStage.Get()) text->SetText(std::to_string(stage));
}

void UISelectLegionStage::SetCurrentStage(bool current) {
  if (ember::ui::Image* bg = imgBg.Get()) bg->SetSprite(current ? sprCurrent : sprPending);
}

// ---- The screen

void CanvasSelectLegion::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasSelectLegion;
  info.fields.push_back(MakeField<&C::uiPreSelectLegions>("uiPreSelectLegions"));
  info.fields.push_back(MakeField<&C::uiPreSelectLegionRoundPrefab>("uiPreSelectLegionRoundPrefab"));
  info.fields.push_back(MakeField<&C::tfContainer>("tfContainer"));
  info.fields.push_back(MakeField<&C::txtSelectRemain>("txtSelectRemain"));
  info.fields.push_back(MakeField<&C::sliderSelectRemain>("sliderSelectRemain"));
  info.fields.push_back(MakeField<&C::btnRefresh>("btnRefresh"));
  info.fields.push_back(MakeField<&C::btnConfirm>("btnConfirm"));
  info.fields.push_back(MakeField<&C::btnBattle>("btnBattle"));
  info.fields.push_back(MakeField<&C::imgConfirm>("imgConfirm"));
  info.fields.push_back(MakeField<&C::imgRefresh>("imgRefresh"));
}

void CanvasSelectLegion::OnInit() {
  UICanvas::OnInit();
  if (ember::ui::Button* refresh = btnRefresh.Get()) {
    refresh->onClick.Clear();
    refresh->onClick.Add(*this, &CanvasSelectLegion::OnClickRefresh);
  }
  if (ember::ui::Button* confirm = btnConfirm.Get()) {
    confirm->onClick.Clear();
    confirm->onClick.Add(*this, &CanvasSelectLegion::OnClickConfirm);
  }
  if (ember::ui::Button* battle = btnBattle.Get()) {
    battle->onClick.Clear();
    battle->onClick.Add(*this, &CanvasSelectLegion::OnClickBattle);
  }
  SetupSelectionRounds();
  if (BossRaidManager* raid = BossRaidManager::Find()) {
    ember::Lifetime life(*this);
    raid->roundSelectedCount.Subscribe(life, [this](int count) { SetSelectedLegionCount(count); });
    raid->currentRefresh.Subscribe(life, [this](int refreshes) { SetRefresh(refreshes); });
    raid->currentSelectionRound.Subscribe(life, [this](int round) { SetSelectionRound(round); });
  }
  PendingNextRound();
}

void CanvasSelectLegion::SetupSelectionRounds() {
  const BossRaidManager* raid = BossRaidManager::Find();
  if (!_uiPreSelectLegionRounds.empty() || !raid || !uiPreSelectLegionRoundPrefab || !tfContainer) return;
  for (int round = 1; round <= raid->SelectionRoundCount(); ++round) {
    ember::Node& made = ember::Clone(*uiPreSelectLegionRoundPrefab, *tfContainer);
    made.SetActive(true);
    if (auto* marker = made.GetComponent<UISelectLegionStage>()) {
      marker->Setup(round);
      marker->SetCurrentStage(false);
      _uiPreSelectLegionRounds.emplace_back(marker);
    }
  }
}

void CanvasSelectLegion::SetupPreSelectLegion() {
  const BossRaidManager* raid = BossRaidManager::Find();
  if (!raid) return;
  // The raid fills the screen in the frame it opens it, before the screen's own start subscribes to the
  // raid: the rounds' markers and the pick counter show the raid's own from that first frame.
  SetupSelectionRounds();
  SetSelectionRound(raid->currentSelectionRound.Value());
  SetSelectedLegionCount(raid->roundSelectedCount.Value());
  const std::vector<std::string>& ids = raid->RoundRandomLegionIds();
  for (std::size_t i = 0; i < uiPreSelectLegions.size(); ++i) {
    UIPreSelectLegion* cell = uiPreSelectLegions[i].Get();
    if (!cell) continue;
    // The template holds one card per candidate; a round short of candidates hides the rest.
    cell->GetNode().SetActive(i < ids.size());
    if (i < ids.size()) cell->Setup(ids[i]);
    cell->NextStage();
  }
  PendingNextRound();
}

void CanvasSelectLegion::PendingNextRound() {
  SetActionButtonsVisible();
  SetInteractable(btnConfirm, false);
  SetInteractable(btnBattle, false);
  Paint(imgConfirm, EButtonColor::Grey);
}

void CanvasSelectLegion::ReadyToNextRound() {
  SetActionButtonsVisible();
  const BossRaidManager* raid = BossRaidManager::Find();
  const bool last = raid && raid->IsLastSelectionRound();
  const bool full = raid && raid->IsMaxSelectedLegion();
  SetInteractable(btnConfirm, !last);
  SetInteractable(btnBattle, last && full && !_isBattleStarted);
  Paint(imgConfirm, EButtonColor::Yellow);
}

void CanvasSelectLegion::SetSelectedLegionCount(int count) {
  const BossRaidManager* raid = BossRaidManager::Find();
  const int quota = raid ? raid->MaxSelectedLegionPerRound() : 0;
  if (ember::ui::Label* text = txtSelectRemain.Get()) text->SetText(fmt::format("{}/{}", count, quota));
  if (ember::ui::Slider* slider = sliderSelectRemain.Get()) {
    slider->min_value = 0;
    slider->max_value = static_cast<float>(quota);
    slider->SetValue(static_cast<float>(count), true);
  }
}

void CanvasSelectLegion::SetRefresh(int) {
  const BossRaidManager* raid = BossRaidManager::Find();
  Paint(imgRefresh, raid && raid->CanRefresh() ? EButtonColor::Blue : EButtonColor::Grey);
}

void CanvasSelectLegion::SetSelectionRound(int round) {
  if (UISelectLegionStage* previous = _currentRound.Get()) previous->SetCurrentStage(false);
  _currentRound = {};
  if (UISelectLegionStage* marker = GetSelectRound(round)) {
    marker->SetCurrentStage(true);
    _currentRound = marker;
  }
  SetActionButtonsVisible();
}

void CanvasSelectLegion::SetActionButtonsVisible() {
  const BossRaidManager* raid = BossRaidManager::Find();
  const bool battle = raid && raid->IsLastSelectionRound() && raid->IsMaxSelectedLegion();
  SetShown(btnConfirm, !battle);
  SetShown(btnBattle, battle);
}

void CanvasSelectLegion::SetPreSelectLegionNextRound() {
  for (const ember::Ref<UIPreSelectLegion>& cell : uiPreSelectLegions) {
    if (cell) cell->NextStage();
  }
}

UISelectLegionStage* CanvasSelectLegion::GetSelectRound(int round) const {
  for (const ember::Ref<UISelectLegionStage>& marker : _uiPreSelectLegionRounds) {
    if (marker && marker->IsStage(round)) return marker.Get();
  }
  return nullptr;
}

void CanvasSelectLegion::OnClickConfirm() {
  BossRaidManager* raid = BossRaidManager::Find();
  if (!raid || !raid->IsMaxSelectedLegion() || raid->IsLastSelectionRound()) return;
  raid->NextSelectionRoundInternal();
  PendingNextRound();
  SetPreSelectLegionNextRound();
}

void CanvasSelectLegion::OnClickBattle() {
  BossRaidManager* raid = BossRaidManager::Find();
  if (_isBattleStarted || !raid || !raid->IsMaxSelectedLegion()) return;
  _isBattleStarted = true;
  SetInteractable(btnBattle, false);
  raid->BattleInternal();
  if (GameManager* game = GameManager::Find()) {
    if (GameModeController* controller = game->GetGameModeController()) controller->StartGame();
  }
}

void CanvasSelectLegion::OnClickRefresh() {
  const BossRaidManager* raid = BossRaidManager::Find();
  if (!raid || !raid->CanRefresh()) return;
  ember::Ref<CanvasSelectLegion> self(this);
  ShowRewardedAd(self, _isShowingRefreshAd, "boss_raid_refresh", [self] {
    if (self) self->RefreshLegions();
  });
}

void CanvasSelectLegion::RefreshLegions() {
  BossRaidManager* raid = BossRaidManager::Find();
  if (!raid || !raid->TryConsumeRefresh()) return;
  SetupPreSelectLegion();
  PendingNextRound();
  SetPreSelectLegionNextRound();
}

}  // namespace emberwall
