// Included by a table's .cpp only: how EMBER_TABLE reads the table's file. Keeps the data codecs out of
// the tables' headers.
#pragma once

#include <memory>
#include <string>

#include "config/global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/content_check.h"
#include "engine/data/codecs.h"

namespace emberwall::detail {

template <typename T>
std::shared_ptr<GlobalDataConfig> ReadTable(const std::string& path) {
  auto table = std::make_shared<T>();
  ember::LoadTableFile(path, *table);
  table->OnLoaded();
  return table;
}

}  // namespace emberwall::detail
