/*
 * Fills the chapter head from two sources: the chapter table gives the picture, number and name,
 * and the player's campaign data decides whether the lock and dimming show.
 */
#include "lobby/map/ui_campaign_chapter_info.h"

#include <string>

#include "config/campaign_chapter_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

void UICampaignChapterInfo::Setup(int chapterId) {
  const CampaignChapterGlobalDataConfig* table = GlobalDataConfigLoader::Ins().CampaignChapterConfig();
  const CampaignChapterDataConfig* row = table ? table->GetChapterDataConfig(chapterId) : nullptr;
  if (row && imgChapterBg) imgChapterBg->SetSprite(row->sprBg);
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  // Having an entry for the chapter is what counts as reached. With no save or campaign data the
  // chapter shows as locked.
  const bool reached = data && data->CampaignData && data->CampaignData->GetCampaignChapterData(chapterId);
  if (imgLock) imgLock->SetActive(!reached);
  if (imgDimed) imgDimed->SetActive(!reached);
  // Without a table row the requested id is shown and the name is emptied, while the picture stays
  // as it was.
  UpdateTextChapterId(row ? row->id : chapterId);
  if (txtChapterName) txtChapterName->SetText(row ? row->GetName() : std::string());
}

// The localised text wins when it is set. Otherwise the label is filled from a template: "Chapter
// {0}" with 7 reads "Chapter 7".
void UICampaignChapterInfo::UpdateTextChapterId(int chapterId) {
  if (txtChapterIdLse) {
    txtChapterIdLse->SetArguments({std::to_string(chapterId)});
    txtChapterIdLse->RefreshString();
  } else if (txtChapterId) {
    txtChapterId->SetText(
        FillArguments(ExtensionLocalization::GetString("Map", "ChapterNumber", "Chapter {0}"),
                      {std::to_string(chapterId)}));
  }
}

}  // namespace emberwall
