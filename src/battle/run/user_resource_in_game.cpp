// The wallet's run side: UserResource's in-run operations work on the current run's resources.
#include "battle/run/user_in_game_data.h"
#include "battle/run/user_in_game_data_manager.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

UserInGameData* RunData() {
  UserInGameDataManager* manager = UserInGameDataManager::Find();
  return manager ? manager->GetUserInGameData() : nullptr;
}

}  // namespace

void UserResource::AddInGameResource(EInGameResourceType type, const BigNumber& amount) {
  if (UserInGameData* data = RunData()) data->GetInGameResource(type).Add(BigNumber(amount.ToInt()));
}

void UserResource::AddInGameResource(const InGameResource& resource) {
  if (UserInGameData* data = RunData())
    data->GetInGameResource(resource.GetResourceType()).Add(resource.GetAmount());
}

void UserResource::AddInGameResource(const std::vector<InGameResource>& resources) {
  for (const InGameResource& resource : resources) AddInGameResource(resource);
}

void UserResource::ConsumeInGameResource(EInGameResourceType type, const BigNumber& amount) {
  if (UserInGameData* data = RunData()) data->GetInGameResource(type).Consume(BigNumber(amount.ToInt()));
}

bool UserResource::IsInGameEnoughResource(EInGameResourceType type, const BigNumber& amount) {
  UserInGameData* data = RunData();
  return data && data->GetInGameResource(type).IsEnough(amount);
}

InGameResource* UserResource::GetInGameResource(EInGameResourceType type) {
  UserInGameData* data = RunData();
  return data ? &data->GetInGameResource(type) : nullptr;
}

}  // namespace emberwall
