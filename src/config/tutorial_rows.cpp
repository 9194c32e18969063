/*
 * Searches the shared tutorial rows for the two tables that hold them, front to back, stopping at
 * the first match.
 */
#include "config/tutorial_rows.h"

namespace emberwall {

// Returns the address of the caller's row, so the vector must outlive the result; the two searches
// below return copies instead.
const TutorialSpriteHighlightDataConfig* HighlightBySession(
    const std::vector<TutorialSpriteHighlightDataConfig>& rows, ETutorialSession session) {
  for (const TutorialSpriteHighlightDataConfig& row : rows) {
    if (row.session == session) return &row;
  }
  return nullptr;
}

ember::Vec2 TutorPositionById(const std::vector<TutorialTutorPositionDataConfig>& rows, int id) {
  for (const TutorialTutorPositionDataConfig& row : rows) {
    if (row.id == id) return row.position;
  }
  return {0, 0};
}

ember::Vec2 HandPlacementById(const std::vector<TutorialHandPlacementDataConfig>& rows, int id) {
  for (const TutorialHandPlacementDataConfig& row : rows) {
    if (row.id == id) return row.offset;
  }
  return {0, 0};
}

}  // namespace emberwall
