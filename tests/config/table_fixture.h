// Small tables of the tests' own, under tests/fixtures/tables/NAME, loaded by a loader on a fresh engine.
#pragma once

#include <filesystem>
#include <string>

#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"

namespace emberwall::testing {

// Found from the working folder upwards, as tests run from inside the build tree.
inline std::string FixtureTables(const std::string& name) {
  for (auto dir = std::filesystem::current_path(); dir != dir.parent_path(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "tests/fixtures/tables"))
      return (dir / "tests/fixtures/tables" / name).string();
  }
  return "tests/fixtures/tables/" + name;
}

class TableFixture {
 public:
  explicit TableFixture(const std::string& name) {
    // The tables are a start-up service: placed on their own node, as the start-up places them.
    loader_ = &engine_.CreateScene("SceneLoading").AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    loader_->SetFolder(FixtureTables(name));
    loader_->Init();
  }
  GlobalDataConfigLoader& Loader() { return *loader_; }
  // A process-wide service of class T, placed on the persistent node as the start-up places them.
  template <typename T>
  T& PlaceService() {
    if (!services_) services_ = &engine_.Persistent().AddChild("Services");
    return services_->AddComponent<T>();
  }
  ember::Engine& Engine() { return engine_; }

 private:
  ember::Engine engine_;
  GlobalDataConfigLoader* loader_;
  ember::Node* services_ = nullptr;
};

}  // namespace emberwall::testing
