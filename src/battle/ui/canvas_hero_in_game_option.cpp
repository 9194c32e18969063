/*
 * Shows sell, merge and special-ability buttons over a selected board cell and carries out the
 * taps on them. SetHeroInfo stores the cell in currentCg, places the panel and decides which
 * buttons appear, and the click handlers then act on that stored cell. Update watches the input's
 * press counter for taps outside the panel and looks at the merge again while heroes are still on
 * their way. Closing hides the buttons and removes the special option but keeps currentCg, which
 * is forgotten here only when a sale empties the cell.
 */
#include "battle/ui/canvas_hero_in_game_option.h"

#include <string>

#include "battle/board/character_group.h"
#include "battle/board/hero_board_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/modifiers/legion_sold_modifier_pipeline.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/battlefield_to_ui.h"
#include "battle/ui/ui_hero_in_game_special_option.h"
#include "config/game_resource.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_input.h"
#include "presentation/screens/canvas_tooltip.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

bool IsTutorialMode() {
  const GameManager* game = GameManager::Find();
  return game && game->IsTutorial();
}

ember::ui::UiInput& Input() { return ember::Engine::Current().Service<ember::ui::UiInput>(); }

// A summoned hero stays hidden until its trail lands in its cell.
bool AllHeroesLanded(const CharacterGroup& cell) {
  // Null references are passed over and an empty queue passes as landed, so callers test the cell
  // itself first.
  for (const ember::Ref<HeroBase>& hero : cell.HeroInGroupQueue()) {
    if (hero && !hero->GetNode().ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

void CanvasHeroInGameOption::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasHeroInGameOption;
  info.fields.push_back(MakeField<&C::tfContent>("tfContent"));
  info.fields.push_back(MakeField<&C::rectTfCloseOutClickArea>("rectTfCloseOutClickArea", true));
  info.fields.push_back(MakeField<&C::btnSell>("btnSell"));
  info.fields.push_back(MakeField<&C::tfBtnSell>("tfBtnSell", true));
  info.fields.push_back(MakeField<&C::txtSellAmount>("txtSellAmount"));
  info.fields.push_back(MakeField<&C::imgIconSellCurrency>("imgIconSellCurrency", true));
  info.fields.push_back(MakeField<&C::btnMerge>("btnMerge"));
  info.fields.push_back(MakeField<&C::tfSpecialOptionContainer>("tfSpecialOptionContainer", true));
  info.fields.push_back(MakeField<&C::tfButtonRow>("tfButtonRow", true));
  info.fields.push_back(MakeField<&C::buttonsCeiling>("buttonsCeiling", true));
  info.fields.push_back(
      MakeField<&C::uiHeroInGameSpecialOptionPrefabs>("uiHeroInGameSpecialOptionPrefabs", true));
}

void CanvasHeroInGameOption::OnInit() {
  UICanvas::OnInit();
  if (ember::ui::Button* sell = btnSell.Get())
    sell->onClick.Add(*this, &CanvasHeroInGameOption::OnClickSellHero);
  if (ember::ui::Button* merge = btnMerge.Get())
    merge->onClick.Add(*this, &CanvasHeroInGameOption::OnClickMergeHero);
}

ember::Node* CanvasHeroInGameOption::TfButtonMerge() const {
  return btnMerge ? &btnMerge->GetNode() : nullptr;
}

bool CanvasHeroInGameOption::IsTheSameCharacterGroup(const CharacterGroup* cell) const {
  // The null test matters: with no cell stored, a null argument would otherwise compare equal.
  return cell && currentCg.Get() == cell;
}

void CanvasHeroInGameOption::SetHeroInfo(CharacterGroup& cell) {
  // The representative is dereferenced below and in SetSellInfo and SetMergeInfo without another
  // test, so a cell lacking one leaves before any state changes.
  if (cell.IsEmpty() || !cell.HeroRepresentative()) return;
  currentCg = &cell;
  // The tap that selected the cell counts as already seen. Otherwise the next Update would take it
  // for a new one and might close the panel at once.
  _seenPresses = Input().PressCount();
  if (auto* rect = tfContent ? tfContent->GetComponent<ember::ui::Rect>() : nullptr) {
    const ember::Vec2 ui = BattlefieldToUi(ember::scene::Camera::Main(), cell.GetNode().WorldPosition());
    if (auto* parent = tfContent->Parent() ? tfContent->Parent()->GetComponent<ember::ui::Rect>() : nullptr) {
      // Over the cell, slid sideways as far as the edge columns need to keep both buttons on the screen.
      CanvasTooltip::PlaceBubble(*rect, *parent, ui, {0, 0});
      // Reads the panel's offset after PlaceBubble, because the choice between above and below
      // depends on where the panel ended up.
      PlaceButtons(rect->offset.y);
    }
  }
  if (cell.HeroRepresentative()->IsTier(HeroTier::Mythic)) {
    SetShown(btnSell, false);
    SetShown(btnMerge, false);
  } else {
    SetSellInfo(cell);
    SetMergeInfo(cell);
  }
  // Runs for every tier: for a hero that is not mythic it still removes the option left by the
  // cell shown before.
  SetSpecialOption(cell);
}

void CanvasHeroInGameOption::PlaceButtons(float cell_y) {
  auto* content = tfContent ? tfContent->GetComponent<ember::ui::Rect>() : nullptr;
  auto* row = tfButtonRow ? tfButtonRow->GetComponent<ember::ui::Rect>() : nullptr;
  if (!content || !row) return;
  // The template's offset is taken once, before the first write below. Read again later, it could
  // be the below-the-cell value and be mistaken for the place above.
  if (!_buttonsAboveKnown) {
    _buttonsAboveY = row->offset.y;
    _buttonsAboveKnown = true;
  }
  constexpr float kGap =
      56;  // from the cell's centre to the top of the buttons hung below it, clear of its foot
  // The rows stand on the panel's top edge, and the panel's foot is on the cell's centre.
  bool above = cell_y + content->size.y + _buttonsAboveY <= buttonsCeiling;
  // With a panel 200 high, a template offset of 10 and a cell at 300, the sum is 510. A ceiling of
  // 520 keeps the offset at 10, while a ceiling of 500 gives -(200 + 56) = -256, which is 56 under
  // the cell's centre.
  float y = above ? _buttonsAboveY : -(content->size.y + kGap);
  row->offset.y = y;
  // The special option gets the same offset as the row, so both change sides together.
  if (auto* special =
          tfSpecialOptionContainer ? tfSpecialOptionContainer->GetComponent<ember::ui::Rect>() : nullptr)
    special->offset.y = y;
}

void CanvasHeroInGameOption::SetSellInfo(CharacterGroup& cell) {
  if (IsTutorialMode()) {
    SetShown(btnSell, false);
    return;
  }
  SetShown(btnSell, true);
  // Selling starts as allowed and the pipeline may turn it down; the button then stays visible but
  // cannot be pressed.
  EnableButtonSell(LegionSoldModifierPipeline::Modify(true));
  HeroBasicStatModifier* stats = cell.HeroRepresentative()->StatModifier();
  const InGameResource* sells = stats ? stats->GetSellResource() : nullptr;
  const SpriteGlobalDataConfig* sprites =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().SpriteConfig() : nullptr;
  // With no sell resource, sprite table or icon name the image keeps its present sprite; the
  // amount is written regardless.
  if (ember::ui::Image* icon = imgIconSellCurrency.Get(); icon && sells && sprites) {
    if (const std::string& sprite = sprites->GetInGameResourceIcon(sells->GetResourceType()); !sprite.empty())
      icon->SetSprite(sprite);
  }
  if (ember::ui::Label* amount = txtSellAmount.Get())
    amount->SetText("+" + std::to_string(cell.GetSellAmount()));
}

// The merge takes the heroes the player sees: while a summon's heroes still fly to the cell the button
// is not offered, and it shows as soon as the last of them lands (Update looks again each frame).
void CanvasHeroInGameOption::SetMergeInfo(CharacterGroup& cell) {
  HeroBase* head = cell.HeroRepresentative();
  const auto next = static_cast<HeroTier>(static_cast<int>(head->GetTier()) + 1);
  HeroManager* heroes = HeroManager::Find();
  // The next tier is the enum value plus one, so tiers must be numbered in merge order. Mythic is
  // ruled out before that value is looked up, and a tier with no hero left to summon offers no
  // merge.
  const bool mergeable =
      !head->IsTier(HeroTier::Mythic) && cell.CanMerge() && heroes && heroes->HasHeroToSummonByTier(next);
  // True only when landing is the one thing missing. Each call works it out anew, so the call
  // Update makes after the last landing also ends the waiting.
  _mergeAwaitsLanding = mergeable && !AllHeroesLanded(cell);
  const bool merge = mergeable && !_mergeAwaitsLanding;
  SetShown(btnMerge, merge);
  if (ember::ui::Button* button = btnMerge.Get(); button && merge) button->SetInteractable(true);
}

void CanvasHeroInGameOption::ClearSpecialOption() {
  if (UIHeroInGameSpecialOption* old = uiHeroInGameSpecialOption.Get()) old->GetNode().Destroy();
  uiHeroInGameSpecialOption = {};
}

void CanvasHeroInGameOption::SetSpecialOption(CharacterGroup& cell) {
  ClearSpecialOption();
  auto* mythic = dynamic_cast<MythicHeroBase*>(cell.HeroRepresentative());
  ember::Node* container = tfSpecialOptionContainer.Get();
  if (!mythic || !container) return;
  for (const auto& prefab : uiHeroInGameSpecialOptionPrefabs) {
    const UIHeroInGameSpecialOption* made = prefab.Get();
    // The first prefab with the hero's id is used; without a match the hero simply has no special
    // option.
    if (!made || made->heroId != mythic->id) continue;
    ember::Node& node = ember::Clone(made->GetNode(), *container);
    node.SetActive(true);
    uiHeroInGameSpecialOption = node.GetComponent<UIHeroInGameSpecialOption>();
    uiHeroInGameSpecialOption->Setup(mythic);
    return;
  }
}

void CanvasHeroInGameOption::OnClickSellHero() {
  CharacterGroup* cell = currentCg.Get();
  HeroManager* heroes = HeroManager::Find();
  HeroBoardManager* board = HeroBoardManager::Find();
  if (!cell || !heroes || !board) return;
  heroes->SellHeroAtGroup(cell);
  board->DeselectHero();
  // While heroes remain in the cell, currentCg is kept. Once it is empty, the stored cell, the
  // board's selection and the attack preview are all dropped with the panel.
  if (!cell->IsEmpty()) return;
  currentCg = {};
  board->SetSelectCg(nullptr);
  CloseDirectly();
  board->EnablePreviewAttack(false);
}

void CanvasHeroInGameOption::OnClickMergeHero() {
  CharacterGroup* cell = currentCg.Get();
  // Tested again at the tap, since the cell may have changed after the button was shown.
  if (!cell || !cell->CanMerge() || !AllHeroesLanded(*cell)) return;
  HeroManager::Ins().MergeHeroAtGroup(cell);
  if (HeroBoardManager* board = HeroBoardManager::Find()) board->DeselectHero();
}

void CanvasHeroInGameOption::EnableButtonSell(bool enable) {
  if (ember::ui::Button* sell = btnSell.Get()) sell->SetInteractable(enable);
}

void CanvasHeroInGameOption::CloseDirectly() {
  UICanvas::CloseDirectly();
  // currentCg outlives the close, so a flag left set could let Update bring the merge button back.
  _mergeAwaitsLanding = false;
  SetShown(btnSell, false);
  SetShown(btnMerge, false);
  ClearSpecialOption();
}

void CanvasHeroInGameOption::Update() {
  if (CharacterGroup* cell = currentCg.Get(); _mergeAwaitsLanding && cell && !cell->IsEmpty()) {
    if (AllHeroesLanded(*cell)) SetMergeInfo(*cell);
  }
  const ember::ui::UiInput& input = Input();
  // However far the counter has moved since the last frame, the tap is handled once.
  if (input.PressCount() == _seenPresses) return;
  _seenPresses = input.PressCount();
  OnPointerClick();
}

// A tap on the panel is the panel's own; a tap outside the close-out area closes it.
void CanvasHeroInGameOption::OnPointerClick() {
  const ember::Vec2 at = Input().PressPosition();
  const auto* content = tfContent ? tfContent->GetComponent<ember::ui::Rect>() : nullptr;
  if (content && content->ContainsUi(at)) return;
  const auto* area =
      rectTfCloseOutClickArea ? rectTfCloseOutClickArea->GetComponent<ember::ui::Rect>() : nullptr;
  // Without a close-out area, a tap outside the panel closes nothing.
  if (!area) return;
  if (!area->ContainsUi(at)) CloseDirectly();
}

}  // namespace emberwall
