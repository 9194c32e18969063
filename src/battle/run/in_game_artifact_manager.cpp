#include "battle/run/in_game_artifact_manager.h"

namespace emberwall {

// TODO(in-run-artifacts): read the owned artifacts of the save and value them by the artifact table.
BigNumber InGameArtifactManager::GetArtifactOwnedValue(EArtifactType) const { return BigNumber(); }

// TODO(in-run-artifacts): the addition value of the kind's row of the artifact table.
float InGameArtifactManager::GetArtifactAdditionValue(EArtifactType) const { return 0; }

}  // namespace emberwall
