#include "battle/flow/game_manager.h"

#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {

std::pair<int, int> GameManager::GetCampaignChapterSelection() const {
  // TODO(crown-missions): a crown mission with both of its ids above 0 plays its own pair.
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data || !data->CampaignData) return {0, 0};
  const UserCampaignData& campaign = *data->CampaignData;
  return {campaign.SelectedChapter ? campaign.SelectedChapter->Value() : 0,
          campaign.SelectedSubChapter.Value()};
}

}  // namespace emberwall
