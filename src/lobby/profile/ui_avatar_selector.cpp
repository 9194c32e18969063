/*
 * Builds the Avatar tab by cloning one selector per table row, and carries a tap from the
 * selector's button through OnAvatarSelector to the tab's OnAvatarSelect. The tab clears all marks
 * on the way, which keeps at most one avatar marked.
 */
#include "lobby/profile/ui_avatar_selector.h"

#include "config/global_data_config_loader.h"
#include "config/user_profile_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace emberwall {

void UIAvatarSelector::Setup(const UserProfileAvatarDataConfig* row, bool isOwned) {
  static_cast<void>(isOwned);  // every avatar of the table may be worn
  // Drops the previous owner's callback, so a caller has to assign its own after Setup.
  OnAvatarSelector = nullptr;
  // The pointer is kept and read at each tap, so the row must outlive this selector.
  _data = row;
  const UserProfileGlobalDataConfig* table = GlobalDataConfigLoader::Ins().UserProfileConfig();
  if (imgAvatar && table && row) imgAvatar->SetSprite(table->GetAvatarById(row->id));
  if (!btnSelect) return;
  btnSelect->onClick.Clear();
  btnSelect->onClick.Add(ember::Lifetime(*this), [this] {
    // The callback goes first because the tab's handler clears every mark; in the other order the
    // tapped avatar would lose its own.
    if (OnAvatarSelector && _data) OnAvatarSelector(*_data);
    ToggleSelection(true);
  });
}

void UIAvatarSelector::ToggleSelection(bool isSelected) {
  if (select) select->SetActive(isSelected);
}

// The mark node itself holds the state, so a selector without one is never selected.
bool UIAvatarSelector::IsSelected() const { return select && select->ActiveSelf(); }

ember::Task<> UITabAvatar::Setup() {
  Clear();
  const UserProfileGlobalDataConfig* table = GlobalDataConfigLoader::Ins().UserProfileConfig();
  if (!table || !rectTfContainer || !uiSelectorPrefab) co_return;
  for (const UserProfileAvatarDataConfig& row : table->GetAllAvatar()) {
    ember::Node& node = ember::Clone(uiSelectorPrefab->GetNode(), *rectTfContainer);
    node.SetName(row.id);
    node.SetActive(true);
    auto* selector = node.GetComponent<UIAvatarSelector>();
    if (!selector) continue;
    selector->Setup(&row, false);
    selector->ToggleSelection(false);
    selector->OnAvatarSelector = [this](const UserProfileAvatarDataConfig& picked) {
      DisableAllSelector();
      if (OnAvatarSelect) OnAvatarSelect(picked);
    };
    _selectors.push_back(selector);
  }
  co_await ember::NextFrame();
  // The container is tested again because it may have gone during the frame's wait.
  if (auto* rect = rectTfContainer ? rectTfContainer->GetComponent<ember::ui::Rect>() : nullptr)
    rect->Rebuild();
}

void UITabAvatar::DisableAllSelector() {
  for (const auto& selector : _selectors) {
    if (selector) selector->ToggleSelection(false);
  }
}

void UITabAvatar::Clear() {
  OnAvatarSelect = nullptr;
  if (rectTfContainer) {
    // Counting down keeps the remaining indices valid even if a child leaves the list at once:
    // three children go as 2, 1, 0.
    for (std::size_t i = rectTfContainer->ChildCount(); i-- > 0;) rectTfContainer->Child(i).Destroy();
  }
  _selectors.clear();
}

ember::Task<> UITabFrame::Setup() {
  if (rectTfContainer) {
    for (std::size_t i = rectTfContainer->ChildCount(); i-- > 0;) rectTfContainer->Child(i).Destroy();
  }
  co_await ember::NextFrame();
}

}  // namespace emberwall
