/*
 * Builds the board from its template files and checks what the board code relies on: cells in id
 * order with their places and markers, layer orders that follow the id, and an input whose
 * references are set.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/hero_board_manager.h"
#include "battle/board/slot_manager.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/space/collider.h"

namespace emberwall {
namespace {

// Walks up from the working directory, so the test also runs from a build folder inside the
// project. The loop ends at the root, which is its own parent, and the relative path is then the
// fallback.
std::filesystem::path TemplatesFolder() {
  for (auto dir = std::filesystem::current_path(); dir != dir.parent_path(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "assets/templates")) return dir / "assets/templates";
  }
  return "assets/templates";
}

TEST(BoardTemplatesTest, TheBoardComesWithEighteenCellsInIdOrderAndItsInputWired) {
  (void)ember::TypeOf<SlotManager>();
  (void)ember::TypeOf<CharacterGroupGrid>();
  (void)ember::TypeOf<CharacterGroup>();
  (void)ember::TypeOf<CharacterGroupAnimationController>();
  (void)ember::TypeOf<HeroBoardManager>();
  ember::Engine engine;
  ember::Templates templates(TemplatesFolder().string());
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& board = templates.Instantiate("Prefabs/Board", scene);
  HeroBoardManager* input = board.GetComponentInChildren<HeroBoardManager>();
  // Stops the test here, as the next lines go through this pointer.
  ASSERT_NE(input, nullptr);
  // No art is baked here: the ray and the circle keep their unit size.
  input->sprRay->sprite.clear();
  input->sprPreviewAttack->sprite.clear();
  // One frame lets the components set themselves up, so the sprites must be cleared before it and
  // the cells read after it.
  engine.Frame(0.02);

  SlotManager* slots = board.GetComponent<SlotManager>();
  ASSERT_NE(slots, nullptr);
  ASSERT_EQ(slots->CharacterGroups().size(), 18u);
  ASSERT_NE(slots->Grid(), nullptr);
  for (int id = 0; id < 18; ++id) {
    CharacterGroup& cell = *slots->CharacterGroups()[static_cast<std::size_t>(id)];
    EXPECT_EQ(cell.GroupId(), id);
    EXPECT_EQ(cell.posToPutChar.size(), 6u);
    EXPECT_TRUE(cell.goPreSelect && cell.goSelectedBg && cell.goLock && cell.tfCharacterContainer);
    // Cells are ten orders apart: cell 0 starts at 100 and cell 17 at 270.
    EXPECT_EQ(cell.StartingHeroLayerOrder(), 100 + 10 * id);
  }
  EXPECT_EQ(slots->Grid()->GetById(7), slots->CharacterGroups()[7].Get());
  const ember::Vec2 first = slots->CharacterGroups()[0]->WorldPosition();
  // With six columns, cell 7 lies one column right (7 % 6 = 1) and one row down (7 / 6 = 1) from
  // cell 0, so this pair tests both directions.
  const ember::Vec2 next = slots->CharacterGroups()[7]->WorldPosition();
  EXPECT_GT(next.x, first.x) << "columns run to the right";
  EXPECT_LT(next.y, first.y) << "rows run down, away from the wall";
  EXPECT_TRUE(input->tfRay && input->tfTemp && input->tfPreviewAttack && input->sprRay);
}

}  // namespace
}  // namespace emberwall
