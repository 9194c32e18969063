// The stage that enemy growth reads in the level being played (Formula::GetCurrentPowerUpChapter).
#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/modes/blood_path_level_manager.h"
#include "config/blood_path_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "player/blood_path_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

int PowerUpChapterOfLevel() {
  GameManager* game = GameManager::Find();
  LevelManager* level = game ? game->GetLevelManager() : nullptr;
  if (const auto* campaign = dynamic_cast<const CampaignLevelManager*>(level)) {
    auto [chapter, sub_chapter] = campaign->GetCurrentChapterAndSubChapter();
    return Formula::GetChapterFromSub(chapter, sub_chapter);
  }
  if (dynamic_cast<const BloodPathLevelManager*>(level)) {
    // The blood path replays a campaign stage: the one the player picked, if the mode's table has it.
    UserDataManager* save = UserDataManager::Find();
    const UserData* data = save ? save->GetUserData() : nullptr;
    const BloodPathGlobalDataConfig* table = GlobalDataConfigLoader::Ins().BloodPathConfig();
    if (!data || !data->BloodPathData || !table) return 1;
    const int chapter = data->BloodPathData->SelectedChapter.Value();
    const int sub_chapter = data->BloodPathData->SelectedSubChapter.Value();
    if (!table->GetBloodPathSubChapterDataConfig(chapter, sub_chapter)) return 1;
    return Formula::GetChapterFromSub(chapter, sub_chapter);
  }
  return 1;
}

[[maybe_unused]] const bool kProvidesPowerUpChapter =
    (CurrentPowerUpChapter::Provide(&PowerUpChapterOfLevel), true);

}  // namespace
}  // namespace emberwall
