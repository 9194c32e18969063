// Version migrations of the save, run after the repair: each brings a file below its target version up to
// it, in ascending order. None exists yet; the only effect today is raising a version below 1 to 1.
#pragma once

#include <memory>
#include <vector>

namespace emberwall {

class UserData;

class IUserDataMigration {
 public:
  virtual ~IUserDataMigration() = default;
  virtual int TargetVersion() const = 0;
  virtual void Migrate(UserData& data) = 0;
};

class UserDataMigrator {
 public:
  // Ignores null and a second migration to a version already registered.
  static void Register(std::shared_ptr<IUserDataMigration> migration);
  static void Migrate(UserData& data);
  static std::vector<std::shared_ptr<IUserDataMigration>>& Registry();
};

}  // namespace emberwall
