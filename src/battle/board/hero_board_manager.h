// Turns presses on the board into selections and moves. A press on a cell with heroes selects it at once:
// its options open and a circle shows its representative's attack range. Held and dragged over another cell
// that takes heroes, the selected cell's heroes stop casting, every cell shows its drop background, the
// hovered cell its marker, and a ray joins the two. Released there, the heroes walk into it (empty) or the
// two cells exchange their heroes; released on the selected cell its options open again; released off the
// board the selection ends. Whenever a drag ends without a move, the selected cell's heroes are enabled
// again and the ray and the hover marker go. Merging is never done by dragging.
//
// Presses over interactive UI, or over any screen but the gameplay screen and the in-run notices, never
// reach the board. Tutorials switch the input off with `IsBlocked`.
#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/singleton.h"

namespace ember::scene {
class Camera;
}  // namespace ember::scene

namespace emberwall {

class CharacterGroup;

class HeroBoardManager final : public Singleton<HeroBoardManager> {
 public:
  static constexpr float ARRIVAL_THRESHOLD_SQR = 0.01f;

  // ---- Scene fields
  ember::Ref<ember::Node> tfRay;            // from the selected cell to the hovered one
  ember::Ref<ember::Node> tfTemp;           // travels to the cell the heroes were moved to
  ember::Ref<ember::Node> tfPreviewAttack;  // the attack-range circle
  ember::Ref<ember::scene::SpriteRenderer> sprPreviewAttack;
  ember::Ref<ember::scene::SpriteRenderer> sprRay;
  float moveSpeed = 10;  // world units a second of game time
  float rayRate = 1;     // ray width per world unit of distance

  bool IsBlocked = false;

  CharacterGroup* SelectCg() const;
  void SetSelectCg(CharacterGroup* cell);
  CharacterGroup* HoveringCg() const;
  bool IsMarkerMoving() const { return _isMoving; }

  void Init() override;
  void DeselectHero();
  void EnablePreviewAttack(bool enable);

  // The three steps of a frame's input, at a world point; `overUi` says whether the finger is over UI that
  // blocks the board. Update calls them from the finger's state.
  void HandleInputDown(ember::Vec2 world, bool overUi);
  void HandleInputDrag(ember::Vec2 world, bool overUi);
  void HandleInputUp(ember::Vec2 world, bool overUi);

  // The cell whose collider lies under a world point.
  static CharacterGroup* TryGetCharacterGroup(ember::Vec2 world);
  // Whether UI that blocks the board lies under a point of the window.
  static bool IsPointerOverUI(ember::Vec2 windowPx);

 protected:
  void Start() override;
  void Update() override;

 private:
  void CheckInput();
  void MoveMarker();
  ember::Vec2 PointerWorldPosition() const;
  void ShowHeroOption(CharacterGroup* cell);
  void HideHeroOption();
  void SetPreviewAttackRange(float range);
  void UpdateRayLength(ember::Vec2 start, ember::Vec2 end);
  void HideRay();
  void ForgetHovered();
  void SwapCharacterGroup(CharacterGroup& from, CharacterGroup& to);
  static void SwapFull(CharacterGroup& from, CharacterGroup& to);
  // A drag that ended without a move: the selected heroes fight again, the ray and marker go.
  void EndDragWithoutMove();
  static bool Accepts(const CharacterGroup& cell);
  ember::Task<void> FindCamera();

  ember::Ref<CharacterGroup> selectedCg;
  ember::Ref<CharacterGroup> hoveringCg;
  ember::Ref<CharacterGroup> _pendingShowOptionCg;
  ember::Ref<ember::scene::Camera> _mainCamera;
  ember::Vec2 _to{0, 0};
  float _spriteWorldSize = 1;
  float _rayWorldSize = 1;
  bool _isMoving = false;
  bool _initialised = false;
  std::uint64_t _pressCount = 0;
  std::uint64_t _releaseCount = 0;

 public:
  DESCRIBE(HeroBoardManager, ember::Component, tfRay, tfTemp, tfPreviewAttack, sprPreviewAttack, sprRay,
           moveSpeed, rayRate)
};

}  // namespace emberwall
