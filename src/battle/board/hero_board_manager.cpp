/*
 * Turns pointer presses, drags and releases into selecting a cell, moving its heroes to an empty
 * cell or swapping them with another's. Update first reads the input, then moves the marker. A
 * press sets selectedCg, which dragging and releasing both need; a drag tracks hoveringCg and
 * draws the ray; a release swaps, cancels or deselects. After a swap the marker glides to the
 * target cell, and its arrival opens the option panel for the cell held in _pendingShowOptionCg.
 */
#include "battle/board/hero_board_manager.h"

#include <cmath>

#include "battle/board/character_group.h"
#include "battle/board/slot_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_hero_in_game_info.h"
#include "battle/ui/canvas_hero_in_game_option.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/space/collider.h"
#include "engine/space/space.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

constexpr float kPixelsPerUnit = 64;

bool GamePlayTutorial1Complete() {
  // Without save or tutorial data the tutorial counts as complete, so only a save that says
  // otherwise turns on the tutorial behaviour.
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return !data || !data->TutorialData || data->TutorialData->isCompletedGamePlayTutorial1.Value();
}

// The width of a renderer's sprite in world units; 1 for a renderer without a baked sprite.
float SpriteWorldWidth(ember::scene::SpriteRenderer* renderer) {
  if (!renderer || renderer->sprite.empty()) return 1;
  const float width = renderer->Resolve().size.x / kPixelsPerUnit;
  // SetPreviewAttackRange and UpdateRayLength divide by this width, so zero must not get through.
  // A sprite 128 pixels wide gives 2 units.
  return width > 0 ? width : 1;
}

}  // namespace

CharacterGroup* HeroBoardManager::SelectCg() const { return selectedCg.Get(); }
void HeroBoardManager::SetSelectCg(CharacterGroup* cell) { selectedCg = cell; }
CharacterGroup* HeroBoardManager::HoveringCg() const { return hoveringCg.Get(); }

void HeroBoardManager::Start() { Init(); }

void HeroBoardManager::Init() {
  if (_initialised) return;
  _initialised = true;
  _spriteWorldSize = SpriteWorldWidth(sprPreviewAttack.Get());
  _rayWorldSize = SpriteWorldWidth(sprRay.Get());
  ember::ui::UiInput& input = ember::Engine::Current().Service<ember::ui::UiInput>();
  // The current counts are the starting point, so presses made before this moment are not taken
  // for new ones.
  _pressCount = input.PressCount();
  _releaseCount = input.ReleaseCount();
  FindCamera();
}

ember::Task<void> HeroBoardManager::FindCamera() {
  // Until the camera is found, PointerWorldPosition returns (0, 0) for any pointer position.
  co_await ember::Frames(10);
  _mainCamera = ember::scene::Camera::Main();
}

void HeroBoardManager::Update() {
  // Input comes first so that a swap released in this frame has set its target, and its pending
  // cell, before the marker takes its first step.
  CheckInput();
  MoveMarker();
}

void HeroBoardManager::CheckInput() {
  ember::ui::UiInput& input = ember::Engine::Current().Service<ember::ui::UiInput>();
  // Comparing counters shows a press and a release even when both fall within one frame; they are
  // then handled in that order. The counters are also updated while input is blocked, so blocked
  // presses are not replayed later.
  const bool pressed = input.PressCount() != _pressCount;
  const bool released = input.ReleaseCount() != _releaseCount;
  _pressCount = input.PressCount();
  _releaseCount = input.ReleaseCount();
  if (IsBlocked) {
    // A drag that a tutorial step cuts short still ends: its heroes must not stay disabled.
    if (released && selectedCg) {
      SlotManager::Ins().ToggleCgPreSelect(false);
      EndDragWithoutMove();
    }
    return;
  }
  if (!pressed && !released && !(input.PointerHeld() && selectedCg)) return;
  const ember::Vec2 window = input.PointerWindowPosition();
  const ember::Vec2 world = PointerWorldPosition();
  const bool overUi = IsPointerOverUI(window);
  if (pressed) HandleInputDown(world, overUi);
  if (input.PointerHeld() && selectedCg) HandleInputDrag(world, overUi);
  if (released && selectedCg) HandleInputUp(world, overUi);
}

void HeroBoardManager::MoveMarker() {
  if (!_isMoving || !tfTemp) return;
  const ember::Vec2 at = tfTemp->WorldPosition();
  const ember::Vec2 toward = _to - at;
  const float distance = std::sqrt(toward.x * toward.x + toward.y * toward.y);
  const float step = moveSpeed * static_cast<float>(Time().delta);
  // Moves at most one step towards the target. With 3 units left and a step of 0.5, it covers a
  // sixth of the way; with 0.4 left it lands exactly on the target, so it can't overshoot.
  const ember::Vec2 next = distance <= step || distance <= 0 ? _to : at + toward * (step / distance);
  tfTemp->SetWorldPosition(next);
  if (tfPreviewAttack) tfPreviewAttack->SetWorldPosition(next);
  const ember::Vec2 left = _to - next;
  if (left.x * left.x + left.y * left.y > ARRIVAL_THRESHOLD_SQR) return;
  _isMoving = false;
  tfTemp->SetWorldPosition(_to);
  if (tfPreviewAttack) tfPreviewAttack->SetWorldPosition(_to);
  if (CharacterGroup* pending = _pendingShowOptionCg.Get()) {
    // Cleared before the panel opens, so that one arrival opens it once.
    _pendingShowOptionCg.Reset();
    ShowHeroOption(pending);
  }
}

ember::Vec2 HeroBoardManager::PointerWorldPosition() const {
  ember::scene::Camera* camera = _mainCamera.Get();
  if (!camera) return {0, 0};
  ember::Engine& engine = ember::Engine::Current();
  const ember::Vec2 window = engine.Service<ember::ui::UiInput>().PointerWindowPosition();
  return camera->WindowToWorld(window, engine.Service<ember::ui::UiSystem>().Space());
}

CharacterGroup* HeroBoardManager::TryGetCharacterGroup(ember::Vec2 world) {
  // Returns null both when no collider is under the point and when the collider has no cell above
  // it.
  ember::Ref<ember::Collider> hit = ember::Space::Current().Pick(world);
  return hit ? hit->GetNode().GetComponentInParent<CharacterGroup>() : nullptr;
}

bool HeroBoardManager::IsPointerOverUI(ember::Vec2 windowPx) {
  ember::Node* hit = ember::Engine::Current().Service<ember::ui::UiInput>().HitTest(windowPx);
  if (!hit || !hit->ActiveInHierarchy()) return false;
  // Walks from the hit node to the root. An enabled control on the way blocks the board at once;
  // otherwise the nearest screen decides, and only the game-play and notification screens let the
  // press through to the cells.
  for (ember::Node* node = hit; node; node = node->Parent()) {
    // Any control that answers a finger (a button, a toggle, a slider...) keeps the press for itself.
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
      auto* control = dynamic_cast<ember::ui::PointerTarget*>(&node->ComponentAt(i));
      if (control && control->IsActiveAndEnabled()) return true;
    }
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
      auto* screen = dynamic_cast<UICanvas*>(&node->ComponentAt(i));
      if (!screen) continue;
      return !dynamic_cast<CanvasGamePlay*>(screen) && !dynamic_cast<CanvasNotificationInGame*>(screen);
    }
  }
  return true;  // under no screen at all
}

bool HeroBoardManager::Accepts(const CharacterGroup& cell) {
  return !cell.IsLocked() && !cell.IsStatusLocked();
}

// ---- Press, drag, release

void HeroBoardManager::HandleInputDown(ember::Vec2 world, bool overUi) {
  if (overUi) return;
  CharacterGroup* cell = TryGetCharacterGroup(world);
  if (cell && !cell->IsEmpty() && Accepts(*cell)) {
    // Pressing another cell replaces the selection without DeselectHero, so the former cell's
    // heroes must be enabled here.
    if (CharacterGroup* was = selectedCg.Get(); was && was != cell) was->DisableHeroes(false);
    selectedCg = cell;
    // Stops a glide left from an earlier swap; otherwise its arrival would open the panel for the
    // old target instead of this cell.
    _pendingShowOptionCg.Reset();
    _isMoving = false;
    // The marker starts from the picked cell, so a later swap glides from there to the target.
    if (tfTemp) tfTemp->SetWorldPosition(cell->WorldPosition());
    ShowHeroOption(cell);
    EnablePreviewAttack(true);
    const HeroBase* head = cell->HeroRepresentative();
    const HeroBasicStatModifier* stats = head ? head->StatModifier() : nullptr;
    SetPreviewAttackRange(stats ? stats->AttackRange() : 0);
    if (tfPreviewAttack) tfPreviewAttack->SetWorldPosition(cell->WorldPosition());
    return;
  }
  // A press on bare ground with nothing selected does nothing. A press on an empty or locked cell,
  // or beside the cells while one is selected, ends the selection.
  if (!cell && !selectedCg) return;
  DeselectHero();
}

void HeroBoardManager::HandleInputDrag(ember::Vec2 world, bool overUi) {
  if (overUi) return;
  CharacterGroup* selected = selectedCg.Get();
  CharacterGroup* cell = TryGetCharacterGroup(world);
  // Only a different, unlocked cell counts as a target. Going back to the own cell or onto a
  // locked one clears the hover mark and the ray, but the heroes stay disabled until the release.
  if (selected && cell && cell != selected && Accepts(*cell)) {
    selected->DisableHeroes(true);
    SlotManager::Ins().ToggleCgPreSelect(true);
    HideHeroOption();
    // The mark changes only when the finger enters another cell, while the ray is redrawn on each
    // pass.
    if (hoveringCg.Get() != cell) {
      if (CharacterGroup* was = hoveringCg.Get()) was->EnablePreSelect(false);
      hoveringCg = cell;
      cell->EnablePreSelect(true);
    }
    UpdateRayLength(selected->WorldPosition(), cell->WorldPosition());
  } else if (CharacterGroup* was = hoveringCg.Get()) {
    was->EnablePreSelect(false);
    hoveringCg.Reset();
    HideRay();
  }
  if (sprRay) sprRay->SetEnabled(true);
}

void HeroBoardManager::HandleInputUp(ember::Vec2 world, bool overUi) {
  // Runs before the early returns, so every way a drag can end turns the drop marks off.
  SlotManager::Ins().ToggleCgPreSelect(false);
  CharacterGroup* selected = selectedCg.Get();
  if (!selected) return;
  if (overUi) {
    EndDragWithoutMove();
    return;
  }
  CharacterGroup* cell = TryGetCharacterGroup(world);
  if (!cell) {
    DeselectHero();
    return;
  }
  // The selected cell is tested again because its state may have changed since the press.
  if (!Accepts(*cell) || !Accepts(*selected)) {
    EndDragWithoutMove();
    return;
  }
  if (cell != selected) {
    SwapCharacterGroup(*selected, *cell);
    // The panel waits for the marker: MoveMarker opens it for the target cell on arrival.
    _pendingShowOptionCg = cell;
    return;
  }
  EndDragWithoutMove();
  // A drag may have closed the panel before the finger came back, so it is opened again.
  ShowHeroOption(selected);
}

void HeroBoardManager::EndDragWithoutMove() {
  // Unlike DeselectHero, this keeps selectedCg and the range preview, so the cell remains selected
  // after a cancelled drag.
  if (CharacterGroup* selected = selectedCg.Get()) selected->DisableHeroes(false);
  ForgetHovered();
  HideRay();
}

void HeroBoardManager::SwapCharacterGroup(CharacterGroup& from, CharacterGroup& to) {
  if (!Accepts(to)) {
    from.DisableHeroes(false);
    return;
  }
  _to = to.WorldPosition();
  _isMoving = true;
  // Set before the two cases split, so a move to an empty cell counts for the tutorial as well as
  // a swap.
  if (!GamePlayTutorial1Complete()) {
    if (TutorialGamePlay1Manager* tutorial = TutorialGamePlay1Manager::Find()) tutorial->IsSwappedHero = true;
  }
  if (to.IsEmpty()) {
    from.SwapToEmptyCharacterGroup(to);
    from.ResetEmptyRuntimeState();
  } else {
    SwapFull(from, to);
    if (tfPreviewAttack) tfPreviewAttack->SetWorldPosition(to.WorldPosition());
  }
  // Both cells are refreshed only after their heroes have changed places.
  from.RefreshStatusLock();
  to.RefreshStatusLock();
  HideRay();
  if (CharacterGroup* hovered = hoveringCg.Get()) hovered->EnablePreSelect(false);
}

void HeroBoardManager::SwapFull(CharacterGroup& from, CharacterGroup& to) {
  // Both queues are taken before either cell is written; otherwise the first SetHeroList would
  // replace heroes that the second still needs.
  const CharacterGroup::HeroQueue fromHeroes = from.HeroInGroupQueue();
  const CharacterGroup::HeroQueue toHeroes = to.HeroInGroupQueue();
  to.SetHeroList(fromHeroes);
  from.SetHeroList(toHeroes);
  to.HeroesMoveToPos();
  from.HeroesMoveToPos();
}

void HeroBoardManager::DeselectHero() {
  if (CharacterGroup* selected = selectedCg.Get()) {
    selected->CancelHeroesAbility();
    selected->DisableHeroes(false);
  }
  selectedCg.Reset();
  ForgetHovered();
  // The marker may still finish its glide, but with no pending cell its arrival opens nothing.
  _pendingShowOptionCg.Reset();
  HideRay();
  EnablePreviewAttack(false);
  HideHeroOption();
}

void HeroBoardManager::ForgetHovered() {
  if (CharacterGroup* hovered = hoveringCg.Get()) hovered->EnablePreSelect(false);
  hoveringCg.Reset();
}

// ---- Markers and screens

void HeroBoardManager::EnablePreviewAttack(bool enable) { SetShown(tfPreviewAttack, enable); }

void HeroBoardManager::SetPreviewAttackRange(float range) {
  if (!tfPreviewAttack) return;
  // The range is a radius, so the sprite must span twice that. With range 3 and a sprite 2 units
  // wide, the scale is 3 and the circle is 6 units across.
  const float scale = 2 * range / _spriteWorldSize;
  tfPreviewAttack->SetScale({scale, scale});
}

void HeroBoardManager::UpdateRayLength(ember::Vec2 start, ember::Vec2 end) {
  if (!tfRay) return;
  tfRay->SetActive(true);
  const ember::Vec2 span = end - start;
  const float distance = std::sqrt(span.x * span.x + span.y * span.y);
  // The ray is centred between the cells, turned and stretched along x only. From (0, 0) to (3, 4)
  // the centre is (1.5, 2), the angle about 53 degrees and the length 5; with rayRate 1 and a
  // sprite 2 units wide, the x scale is 2.5.
  tfRay->SetWorldPosition((start + end) * 0.5f);
  tfRay->SetRotation(std::atan2(span.y, span.x) * 180.f / 3.14159265f);
  const ember::Vec2 scale = tfRay->Scale();
  tfRay->SetScale({distance * rayRate / _rayWorldSize, scale.y});
}

void HeroBoardManager::HideRay() { SetShown(tfRay, false); }

void HeroBoardManager::ShowHeroOption(CharacterGroup* cell) {
  if (!cell || cell->IsEmpty() || !cell->HeroRepresentative()) return;
  if (auto* options = OpenRunScreen<CanvasHeroInGameOption>()) options->SetHeroInfo(*cell);
  // During the tutorial only the option panel opens; the info screen is held back.
  if (!GamePlayTutorial1Complete()) return;
  if (auto* info = OpenRunScreen<CanvasHeroInGameInfo>()) info->Setup(cell->HeroRepresentative()->id, *cell);
}

void HeroBoardManager::HideHeroOption() {
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasHeroInGameOption>();
}

}  // namespace emberwall
