// Small tables of the tests' own, under tests/fixtures/tables/NAME, loaded by a loader on a fresh engine.
#pragma once

#include <string>

#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"

namespace emberwall::testing {

inline std::string FixtureTables(const std::string& name) {
  std::string here = __FILE__;
  return here.substr(0, here.rfind("/tests/")) + "/tests/fixtures/tables/" + name;
}

class TableFixture {
 public:
  explicit TableFixture(const std::string& name) {
    engine_.CreateScene("SceneLoading");
    loader_ = &GlobalDataConfigLoader::Ins();
    loader_->SetFolder(FixtureTables(name));
    loader_->Init();
  }
  GlobalDataConfigLoader& Loader() { return *loader_; }
  ember::Engine& Engine() { return engine_; }

 private:
  ember::Engine engine_;
  GlobalDataConfigLoader* loader_;
};

}  // namespace emberwall::testing
