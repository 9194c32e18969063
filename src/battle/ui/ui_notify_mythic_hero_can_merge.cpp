/*
 * Shows one hero's merge state and lets the player act on it. Setup stores the hero id and
 * progress, then fixes _canMergeCurrent, the flag that later decides both the light sweep and what
 * a press of the button does. A mergeable hero is summoned through HeroManager; otherwise the
 * press toggles a recipe panel, filled with pooled cells and widened by a tween. One cancellation
 * source guards the timed fold, so opening, folding and disabling each cancel the wait before it.
 */
#include "battle/ui/ui_notify_mythic_hero_can_merge.h"

#include <algorithm>

#include "battle/run/hero_manager.h"
#include "battle/ui/ui_hero_material.h"
#include "config/audio_global_data_config.h"
#include "engine/anim/animation_state.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/ui_input.h"
#include "foundation/object_pool.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/camera/haptic_manager.h"
#include "presentation/ui_anim/ui_ease.h"
#include "presentation/widgets/ui_light_sweep.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

void SetSprite(const ember::Ref<ember::ui::Image>& image, const std::string& sprite) {
  // An empty sprite name keeps the picture already shown instead of blanking it.
  if (ember::ui::Image* found = image.Get(); found && !sprite.empty()) found->SetSprite(sprite);
}

}  // namespace

void UINotifyMythicHeroCanMerge::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UINotifyMythicHeroCanMerge;
  info.fields.push_back(MakeField<&C::imgHeroAvatar>("imgHeroAvatar", true));
  info.fields.push_back(MakeField<&C::imgBackground>("imgBackground", true));
  info.fields.push_back(MakeField<&C::goCanMerge>("goCanMerge", true));
  info.fields.push_back(MakeField<&C::goBanner>("goBanner", true));
  info.fields.push_back(MakeField<&C::goProgressContainer>("goProgressContainer", true));
  info.fields.push_back(MakeField<&C::goFavoriteMark>("goFavoriteMark", true));
  info.fields.push_back(MakeField<&C::progressFillAmount>("progressFillAmount", true));
  info.fields.push_back(MakeField<&C::txtProgressPercent>("txtProgressPercent", true));
  info.fields.push_back(MakeField<&C::anim>("anim", true));
  // The one field here not marked optional: Awake uses the button without a null check, while the
  // others are tested before use.
  info.fields.push_back(MakeField<&C::btnSummon>("btnSummon"));
  info.fields.push_back(MakeField<&C::uiLightSweep>("uiLightSweep", true));
  info.fields.push_back(MakeField<&C::goRecipeContainer>("goRecipeContainer", true));
  info.fields.push_back(MakeField<&C::rectTfRecipeContainer>("rectTfRecipeContainer", true));
  info.fields.push_back(MakeField<&C::uiHeroMaterialPool>("uiHeroMaterialPool", true));
  info.fields.push_back(MakeField<&C::uiHeroMaterialPrefab>("uiHeroMaterialPrefab", true));
  info.fields.push_back(MakeField<&C::rectTfContainer>("rectTfContainer", true));
}

void UINotifyMythicHeroCanMerge::Awake() {
  CachedBehaviour::Awake();
  btnSummon->onClick.Add(*this, &UINotifyMythicHeroCanMerge::OnClickSummon);
  GameObjectPoolController* pool = uiHeroMaterialPool.Get();
  // The pool needs its prefab and its row before SetupRecipe first asks it for a cell.
  if (pool && uiHeroMaterialPrefab) {
    pool->SetPrefab(uiHeroMaterialPrefab->GetNode());
    if (ember::Node* row = rectTfRecipeContainer.Get()) pool->SetContainer(*row);
  }
}

void UINotifyMythicHeroCanMerge::OnDisable() {
  // Stops everything that could still act on a hidden notice: the width tween, the shown cells and
  // the pending fold.
  if (widthTween_.Active()) widthTween_.Kill();
  ReleaseMaterials();
  CancelAutoClose();
  CachedBehaviour::OnDisable();
}

bool UINotifyMythicHeroCanMerge::ReadMergeable() const {
  HeroManager* heroes = HeroManager::Find();
  auto progress = heroes ? heroes->TryGetMythicRecipeProgress(_heroId) : std::nullopt;
  // The manager's answer wins over the stored progress, which counts only when there is no manager
  // or no recipe progress for this hero. The threshold leaves room for float rounding: 0.99995
  // passes, 0.75 does not. Setup must therefore store _heroId and _progress01 before calling this.
  return progress ? progress->canMerge : _progress01 >= kMergeableAt;
}

void UINotifyMythicHeroCanMerge::Setup(const std::string& heroId, const std::string& avatar, float progress01,
                                       bool isFavorite) {
  GetNode().SetActive(true);
  SetShown(goRecipeContainer, false);
  _heroId = heroId;
  _progress01 = std::clamp(progress01, 0.f, 1.f);
  SetSprite(imgBackground, normalState);
  SetSprite(imgHeroAvatar, avatar);
  _canMergeCurrent = ReadMergeable();
  SetShown(goCanMerge, _canMergeCurrent);
  // Without a fill image there is no progress to draw, so the banner stands in for it even when
  // the hero can't merge yet. Banner and progress container are never shown together.
  const bool banner = _canMergeCurrent || !progressFillAmount;
  SetShown(goBanner, banner);
  SetShown(goProgressContainer, !banner);
  if (!banner) SetProgressFillAmount();
  SetShown(goFavoriteMark, isFavorite);
  RefreshMergeLook();
  if (_canMergeCurrent) {
    if (ember::ui::SkeletonGraphic* rig = anim.Get(); rig && rig->HasRig()) {
      auto entry = rig->Play(ANIM_OPEN, false, 0);
      ember::Ref<UINotifyMythicHeroCanMerge> self(this);
      // The event's name is not checked, so any event of the open animation refreshes the light.
      // The handler tests its own Ref, as the notice may be gone when the event arrives.
      entry->on_event.Add(*this, [self](ember::anim::TrackEntry&, const ember::anim::EventData&) {
        if (self) self->RefreshMergeLook();
      });
      _animEventRegistered = true;
    }
    // A mergeable hero stops here, keeping the normal background and the hidden recipe container;
    // the lines below are the in-progress look.
    return;
  }
  if (UILightSweep* light = uiLightSweep.Get()) light->StopLightSweep();
  SetShown(goRecipeContainer, true);
  SetSprite(imgBackground, highlightState);
}

// Counts the recipe's slots afresh rather than using _progress01, so the bar and the text agree: 3
// owned of 4 slots gives a fill of 0.75 and "3/4". With no manager or no slots it shows an empty
// bar and "0/0", and the division by zero is avoided.
void UINotifyMythicHeroCanMerge::SetProgressFillAmount() {
  int owned = 0;
  int slots = 0;
  if (HeroManager* heroes = HeroManager::Find()) {
    for (const HeroManager::RecipeSlotInfo& slot : heroes->BuildRecipeSlotsById(_heroId)) {
      ++slots;
      owned += slot.owned ? 1 : 0;
    }
  }
  if (ember::ui::Image* fill = progressFillAmount.Get())
    fill->fill_amount = slots > 0 ? static_cast<float>(owned) / static_cast<float>(slots) : 0.f;
  if (ember::ui::Label* text = txtProgressPercent.Get()) {
    text->GetNode().SetActive(!_canMergeCurrent);
    text->SetText(std::to_string(owned) + "/" + std::to_string(slots));
  }
}

void UINotifyMythicHeroCanMerge::RefreshMergeLook() {
  UILightSweep* light = uiLightSweep.Get();
  if (!light) return;
  if (_canMergeCurrent) {
    light->PlayLightSweep();
  } else {
    light->StopLightSweep();
  }
}

// Enabling does not force the light on; it follows _canMergeCurrent, so an unfinished recipe stays
// dark.
void UINotifyMythicHeroCanMerge::EnableContent(bool enable) {
  if (enable) {
    RefreshMergeLook();
  } else if (UILightSweep* light = uiLightSweep.Get()) {
    light->StopLightSweep();
  }
}

void UINotifyMythicHeroCanMerge::OnClickSummon() {
  if (_heroId.empty()) return;
  if (!_canMergeCurrent) {
    ToggleOpenRecipeContainer(!_isRecipeOpen);
    return;
  }
  HeroManager* heroes = HeroManager::Find();
  auto progress = heroes ? heroes->TryGetMythicRecipeProgress(_heroId) : std::nullopt;
  // Asks the manager again, because the flag dates from Setup and the board may have changed
  // since. Unlike ReadMergeable there is no fallback to the stored progress: without a live yes,
  // nothing is summoned. Past this line heroes can't be null, since progress came from it.
  if (!progress || !progress->canMerge) return;
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioOneShot(EAudioType::SummonMythicHero);
  heroes->SummonMythicHeroInGame(_heroId);
  if (HapticManager* haptic = HapticManager::Find()) haptic->PlayHaptic();
  if (UILightSweep* light = uiLightSweep.Get()) light->StopLightSweep();
}

void UINotifyMythicHeroCanMerge::TweenWidth(float width) {
  auto* rect = rectTfContainer ? rectTfContainer->GetComponent<ember::ui::Rect>() : nullptr;
  if (!rect) return;
  // The old tween has to go first, or two would write the same width. The new one starts from the
  // present width, so folding at 120 on the way to 300 runs from 120 to 0 without a jump.
  if (widthTween_.Active()) widthTween_.Kill();
  ember::Ref<ember::ui::Rect> kept(rect);
  widthTween_ = ember::TweenFloat(*this, rect->size.x, width, recipeTweenDuration,
                                  [kept](float at) {
                                    if (kept) kept->size.x = at;
                                  })
                    .SetEase(EaseNamed(GetNode(), "recipeEase", recipeEase))
                    .SetRealtime();
}

void UINotifyMythicHeroCanMerge::ToggleOpenRecipeContainer(bool open) {
  _isRecipeOpen = open;
  if (!open) {
    TweenWidth(recipeCloseWidth);
    // The cells are hidden at once, while the panel is still narrowing.
    ReleaseMaterials();
    CancelAutoClose();
    return;
  }
  SetupRecipe();
  TweenWidth(recipeOpenWidth);
  // The earlier wait is cancelled before its source is replaced; afterwards nothing could reach
  // it, and it would fold the newly opened recipe too early.
  CancelAutoClose();
  cts = ember::CancellationSource();
  AutoCloseAsync(cts.Token()).WithCancellation(cts.Token());
}

// 5 s of game time, or the next press of the pointer anywhere, folds the recipe back.
ember::Task<void> UINotifyMythicHeroCanMerge::AutoCloseAsync(ember::CancellationToken token) {
  const double until = ember::Engine::Current().Time().time + kAutoCloseSeconds;
  ember::ui::UiInput& input = ember::Engine::Current().Service<ember::ui::UiInput>();
  // Compares against a snapshot, so only presses counted after this point fold the recipe: with 7
  // here, the wait ends at 8.
  const std::uint64_t presses = input.PressCount();
  co_await ember::WaitUntil([&input, presses, until] {
    return input.PressCount() != presses || ember::Engine::Current().Time().time >= until;
  });
  // A wait cancelled in the meantime must not fold a recipe that was opened after it.
  if (token.IsCancelled()) co_return;
  ToggleOpenRecipeContainer(false);
}

void UINotifyMythicHeroCanMerge::CancelAutoClose() { cts.Cancel(); }

void UINotifyMythicHeroCanMerge::SetupRecipe() {
  // Clears the earlier cells first, so opening twice does not fill the row twice. Without a
  // manager or pool the row stays empty, though the panel still widens.
  ReleaseMaterials();
  HeroManager* heroes = HeroManager::Find();
  GameObjectPoolController* pool = uiHeroMaterialPool.Get();
  if (!heroes || !pool) return;
  const std::vector<HeroManager::RecipeSlotInfo> slots = heroes->BuildRecipeSlotsById(_heroId);
  for (const HeroManager::RecipeSlotInfo& slot : slots) {
    auto* cell = pool->GetObjectFromPool<UIHeroMaterialGamePlay>();
    if (!cell) continue;
    cell->SetupSlot(slot);
    cell->GetNode().SetActive(true);
    uiHeroMaterials.push_back(cell);
  }
  // The layout is rebuilt once, after all cells are in and active.
  if (auto* row = rectTfRecipeContainer ? rectTfRecipeContainer->GetComponent<ember::ui::Rect>() : nullptr)
    row->Rebuild();
}

// Cells are deactivated, not destroyed, and ones already gone are skipped. Clearing the list makes
// a second call harmless, which matters because folding, refilling and disabling all come through
// here.
void UINotifyMythicHeroCanMerge::ReleaseMaterials() {
  for (const auto& cell : uiHeroMaterials) {
    if (UIHeroMaterialGamePlay* live = cell.Get()) live->GetNode().SetActive(false);
  }
  uiHeroMaterials.clear();
}

}  // namespace emberwall
