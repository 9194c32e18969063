// The run's side of the wallet facade: coins and spirit held only for the current run.
#include "player/user_resource.h"

namespace emberwall {

// TODO(run-resources): the run's own wallet; until a run keeps one there is nothing to spend or read.
void UserResource::ConsumeInGameResource(EInGameResourceType, const BigNumber&) {}
InGameResource* UserResource::GetInGameResource(EInGameResourceType) { return nullptr; }

}  // namespace emberwall
