// What the loaded tables hand to the layers below them once GlobalDataConfigLoader::Init has run: the save's
// energy, recon and starting-wallet rules, a new player's starting features and avatar, the campaign's
// layout, the quest rules' rows and the sound tables. Each reads only the live loader's tables; a table
// that is missing leaves what it would fill at its defaults.
#pragma once

#include <memory>

namespace emberwall {

class GlobalDataConfigLoader;
struct AudioClipTable;
struct QuestTables;

// MetaRules, UserTutorialData::StartingFeatures, UserProfileData::DefaultAvatarId and the campaign layout.
// The layout stays installed until the next call or ClearLoadedTables.
void InstallTableRules(GlobalDataConfigLoader& loader);
void ClearLoadedTables();

std::shared_ptr<const QuestTables> BuildQuestTables(GlobalDataConfigLoader& loader);
// The daily, weekly and achievement sections of a new player (or of a file that lacks them) from `tables`.
void RegisterQuestSectionSetups(std::shared_ptr<const QuestTables> tables);
std::shared_ptr<const AudioClipTable> BuildAudioClipTable(GlobalDataConfigLoader& loader);

}  // namespace emberwall
