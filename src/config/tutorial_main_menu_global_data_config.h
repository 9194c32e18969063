// The scripted data of the four lobby tutorials: the tutor's bubbles and positions, the hand's offsets, the
// highlights, the hero the tutorial upgrades and the artifact it shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "config/tutorial_rows.h"
#include "engine/core/type_info.h"

namespace emberwall {

// The row types and search functions are shared with the gameplay tutorial's table through
// tutorial_rows, so a change to a row struct or to the first-match rule affects both tables. Its
// rows are its own, though: an id or session here has no link to the same one there.
class TutorialMainMenuGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::vector<TutorialSpriteHighlightDataConfig> spriteHighlights;
  std::vector<TutorialTutorPositionDataConfig> tutorPositions;
  std::vector<TutorialHandPlacementDataConfig> handPlacements;
  std::vector<std::string> witchSprites;
  std::string dialogStep11;
  std::string dialogStep12;
  std::string dialogStep13;
  std::string dialogStep14;
  std::string dialogStep15;
  std::string dialogStep51;
  std::string dialogStep52;
  std::string dialogStep53;
  std::string dialogStep54;
  std::string dialogStep55;
  // SecondTutorialPaysLessonUpgrade reads this id, takes the hero's tier and expects the second
  // gameplay tutorial's reward to cover that tier's level-1 upgrade. Choosing another hero can
  // therefore call for a different reward in the gameplay table.
  std::string heroId;
  std::string dialogStep61;
  std::string dialogStep62;
  std::string dialogStep65;
  std::string dialogStep66;
  std::string dialogStep31;
  int artifactId = 0;
  std::string dialogStep32;
  std::string dialogStep41;

  std::string_view SheetLoadName() const override { return "TutorialMainMenuGlobalDataConfig"; }

  // Null when the session has no row; otherwise a pointer into spriteHighlights, owned by this
  // table.
  const TutorialSpriteHighlightDataConfig* GetSpriteHighlightBySession(ETutorialSession session) const {
    return HighlightBySession(spriteHighlights, session);
  }
  ember::Vec2 GetTutorPositionById(int id) const { return TutorPositionById(tutorPositions, id); }
  ember::Vec2 GetHandPlacementById(int id) const { return HandPlacementById(handPlacements, id); }

  // Follows declaration order, in which the step numbers do not ascend: 51 to 66 come before 31 to
  // 41.
  DESCRIBE(TutorialMainMenuGlobalDataConfig, void, spriteHighlights, tutorPositions, handPlacements,
           witchSprites, dialogStep11, dialogStep12, dialogStep13, dialogStep14, dialogStep15, dialogStep51,
           dialogStep52, dialogStep53, dialogStep54, dialogStep55, heroId, dialogStep61, dialogStep62,
           dialogStep65, dialogStep66, dialogStep31, artifactId, dialogStep32, dialogStep41)
};

}  // namespace emberwall
