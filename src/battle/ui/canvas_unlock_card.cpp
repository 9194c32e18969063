/*
 * Reduces the rows of newly unlocked cards to one entry per card type and presents them as cards
 * that pop in one after another. SetupCards builds the entries, gives entry i to widget i through
 * Setup, and starts ShowCardsAsync, which calls OnShow on the widgets in turn. Setup leaves a
 * widget's root at zero scale and OnShow grows it to full size, so Setup has to come first. The
 * entries keep plain pointers to the caller's config rows, which must outlive the screen's use of
 * them.
 */
#include "battle/ui/canvas_unlock_card.h"

#include <algorithm>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_card_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/extension_text.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void UIInGameCardUnlock::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIInGameCardUnlock;
  info.fields.push_back(MakeField<&C::tfRoot>("tfRoot"));
  info.fields.push_back(MakeField<&C::goCommon>("goCommon"));
  info.fields.push_back(MakeField<&C::goRare>("goRare"));
  info.fields.push_back(MakeField<&C::goEpic>("goEpic"));
  info.fields.push_back(MakeField<&C::goLegendary>("goLegendary"));
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::imgTitle>("imgTitle"));
  info.fields.push_back(MakeField<&C::txtName>("txtName"));
  info.fields.push_back(MakeField<&C::txtDescription>("txtDescription"));
}

void UIInGameCardUnlock::OnDisable() {
  _showTween.Kill();
  CachedBehaviour::OnDisable();
}

void UIInGameCardUnlock::DisableAllTiers() {
  for (const auto* mark : {&goCommon, &goRare, &goEpic, &goLegendary}) {
    if (ember::Node* node = mark->Get()) node->SetActive(false);
  }
}

void UIInGameCardUnlock::Setup(const CardUnlockType& cardUnlockType) {
  dataConfig = cardUnlockType.config;
  tfRoot->SetScale({0, 0});
  // Without a config row the icon, title colour and texts keep what they held, while the tier
  // marks below are still rebuilt.
  if (dataConfig) {
    imgIcon->SetSprite(dataConfig->sprIcon);
    if (const ColorGlobalDataConfig* colors = GlobalDataConfigLoader::Ins().ColorConfig())
      imgTitle->color = colors->GetColorByCardTier(dataConfig->tier);
    std::string description = dataConfig->GetDescription();
    txtDescription->SetText(description.empty() ? std::string()
                                                : FormatTierDescription(description, dataConfig->value));
    txtName->SetText(dataConfig->GetName());
  }
  // Clearing first matters when a widget is set up again: the loop only switches marks on, so a
  // tier from the earlier card would stay lit.
  DisableAllTiers();
  for (HeroTier tier : cardUnlockType.tiers) {
    const ember::Ref<ember::Node>* mark = nullptr;
    switch (tier) {
      case HeroTier::Common: mark = &goCommon; break;
      case HeroTier::Rare: mark = &goRare; break;
      case HeroTier::Epic: mark = &goEpic; break;
      case HeroTier::Legend: mark = &goLegendary; break;
      // A tier with no mark of its own leaves the pointer null, and the test after the switch
      // skips it.
      default: break;
    }
    if (ember::Node* node = mark ? mark->Get() : nullptr) node->SetActive(true);
  }
}

void UIInGameCardUnlock::OnShow() {
  // An earlier tween is stopped first, so that two of them never drive the same scale.
  _showTween.Kill();
  ember::Ease ease = ember::Ease::OutBack;
  ember::ParseEase(animShowEase, ease);
  _showTween = ember::ScaleTo(*tfRoot, {1, 1}, animShowDuration, ease).SetRealtime();
}

void CanvasUnlockCard::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasUnlockCard::cards>("cards"));
  info.fields.push_back(MakeField<&CanvasUnlockCard::btnClosed>("btnClosed", true));
}

CanvasUnlockCard* CanvasUnlockCard::OpenScreen() {
  UIManager* screens = UIManager::Find();
  return screens ? screens->OpenUI<CanvasUnlockCard>() : nullptr;
}

void CanvasUnlockCard::OnInit() {
  UICanvas::OnInit();
  if (ember::ui::Button* close = btnClosed.Get()) close->onClick.Add(*this, [this] { CloseDirectly(); });
}

bool CanvasUnlockCard::SetupCards(const std::vector<const InGameCardDataConfig*>& dataConfigs) {
  if (dataConfigs.empty() || cards.empty()) return false;
  // The entries keep the order in which their types first appear in the input, and that is also
  // the order of the cards on screen.
  _cardUnlockTypes.clear();
  for (const InGameCardDataConfig* row : dataConfigs) {
    if (!row) continue;
    // Reading seen.config without a test is sound because null rows are skipped before they can
    // become an entry.
    auto kind = std::find_if(_cardUnlockTypes.begin(), _cardUnlockTypes.end(),
                             [&](const CardUnlockType& seen) { return seen.config->type == row->type; });
    if (kind == _cardUnlockTypes.end()) {
      _cardUnlockTypes.push_back({row, {row->cardTier}});
      continue;
    }
    // Tiers are kept once each, in the order met. If Common sorts below Rare, the rows Rare,
    // Common, Rare of one type give the tiers {Rare, Common} and the Common row as config.
    if (std::find(kind->tiers.begin(), kind->tiers.end(), row->cardTier) == kind->tiers.end())
      kind->tiers.push_back(row->cardTier);
    if (row->cardTier < kind->config->cardTier) kind->config = row;
  }
  if (_cardUnlockTypes.empty()) return false;
  // Types beyond the number of widgets get no card. With five widgets and three types, widgets 0
  // to 2 are filled and 3 and 4 are switched off.
  _shownCardCount = std::min(static_cast<int>(cards.size()), static_cast<int>(_cardUnlockTypes.size()));
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    UIInGameCardUnlock* card = cards[i].Get();
    if (!card) continue;
    card->GetNode().SetActive(i < _shownCardCount);
    if (i < _shownCardCount) card->Setup(_cardUnlockTypes[i]);
  }
  // The task is not awaited, so true can come back while cards are still appearing;
  // IsShowedAllCards tells when the sequence is through.
  ShowCardsAsync();
  return true;
}

ember::Task<> CanvasUnlockCard::ShowCardsAsync() {
  _isShowedAllCards = false;
  for (int i = 0; i < _shownCardCount; ++i) {
    UIInGameCardUnlock* card = cards[i].Get();
    if (!card) continue;
    card->OnShow();
    // The pause also follows the last card. At the default 0.2 seconds, three cards start at about
    // 0, 0.2 and 0.4, and the flag turns true at about 0.6. An unset widget costs no pause.
    co_await ember::DelayRealtime(timeDelayShowCard);
  }
  _isShowedAllCards = true;
}

}  // namespace emberwall
