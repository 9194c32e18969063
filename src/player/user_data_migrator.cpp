/*
 * Keeps the registered migrations sorted by target version and runs on a save those whose target
 * it has not yet reached.
 */
#include "player/user_data_migrator.h"

#include <algorithm>

#include "player/user_data.h"

namespace emberwall {

std::vector<std::shared_ptr<IUserDataMigration>>& UserDataMigrator::Registry() {
  // Built on first use, so a migration may register during static initialisation in whatever order
  // the files are initialised.
  static std::vector<std::shared_ptr<IUserDataMigration>> registry;
  return registry;
}

void UserDataMigrator::Register(std::shared_ptr<IUserDataMigration> migration) {
  if (!migration) return;
  auto& registry = Registry();
  for (const auto& known : registry) {
    if (known->TargetVersion() == migration->TargetVersion()) return;
  }
  registry.push_back(std::move(migration));
  std::stable_sort(registry.begin(), registry.end(),
                   [](const auto& a, const auto& b) { return a->TargetVersion() < b->TargetVersion(); });
}

void UserDataMigrator::Migrate(UserData& data) {
  for (const auto& migration : Registry()) {
    if (data.Version < migration->TargetVersion()) {
      migration->Migrate(data);
      // Raised after each step: version 1 with targets 2 and 4 runs both and ends at 4.
      data.Version = migration->TargetVersion();
    }
  }
  if (data.Version < 1) data.Version = 1;
}

}  // namespace emberwall
