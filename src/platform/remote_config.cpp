#include "platform/remote_config.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace ember::platform {

void FileRemoteConfig::Fetch(std::function<void(FetchResult)> done) {
  fetched_.clear();
  last_fetch_ok_ = true;
  std::error_code missing;
  if (std::filesystem::exists(file_, missing)) {
    try {
      std::ifstream in(file_, std::ios::binary);
      if (!in) throw std::runtime_error("cannot be read");
      nlohmann::json root = nlohmann::json::parse(in);
      if (!root.is_object()) throw std::runtime_error("expected an object of names and values");
      for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
          fetched_[key] = {Value::Kind::String, value.get<std::string>()};
        } else if (value.is_boolean()) {
          fetched_[key] = {Value::Kind::Bool, value.get<bool>() ? "true" : "false"};
        } else if (value.is_number()) {
          fetched_[key] = {Value::Kind::Number, value.dump()};
        } else {
          throw std::runtime_error("\"" + key + "\": expected a string, true, false or a number");
        }
      }
    } catch (const std::exception& error) {
      fetched_.clear();
      last_fetch_ok_ = false;
      std::cerr << file_.string() << ": " << error.what() << "; the built-in settings are used\n";
    }
  }
  if (done) done(last_fetch_ok_ ? FetchResult::Success : FetchResult::Failed);
}

const RemoteConfig::Value* FileRemoteConfig::Find(std::string_view key) const {
  if (auto found = active_.find(key); found != active_.end()) return &found->second;
  if (auto found = defaults_.find(key); found != defaults_.end()) return &found->second;
  return nullptr;
}

std::string FileRemoteConfig::GetString(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->text : std::string();
}

bool FileRemoteConfig::GetBool(std::string_view key) const {
  const Value* value = Find(key);
  if (!value) return false;
  if (value->kind != Value::Kind::Bool)
    throw std::runtime_error(file_.string() + ": \"" + std::string(key) + "\": expected true or false, got " +
                             value->text);
  return value->text == "true";
}

}  // namespace ember::platform
