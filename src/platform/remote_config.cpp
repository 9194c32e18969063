/*
 * Reads named settings from a JSON file and looks them up in layers. Fetch fills fetched_ only;
 * readers see those values once Activate has copied them to active_. Find tries active_ first,
 * then defaults_.
 */
#include "platform/remote_config.h"

#include <iostream>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/data/json.h"

namespace ember::platform {

void FileRemoteConfig::Fetch(std::function<void(FetchResult)> done) {
  fetched_.clear();
  last_fetch_ok_ = true;
  std::error_code missing;
  // A missing file counts as a successful fetch of nothing. The error_code overload keeps exists
  // from throwing, so a path that cannot be examined is treated as missing too.
  if (std::filesystem::exists(file_, missing)) {
    try {
      Json root = LoadJsonFile(file_.string());
      if (!root.IsObject()) throw ContentError(file_.string(), "/", "expected an object of names and values");
      for (const auto& [key, value] : root.AsObject()) {
        if (value.IsString()) {
          fetched_[key] = {Value::Kind::String, value.AsString()};
        } else if (value.IsBool()) {
          fetched_[key] = {Value::Kind::Bool, value.AsBool() ? "true" : "false"};
        } else if (value.IsNumber()) {
          fetched_[key] = {Value::Kind::Number, WriteJsonText(value)};
        } else {
          throw ContentError(file_.string(), "/" + key, "expected a string, true, false or a number");
        }
      }
    } catch (const std::exception& error) {
      // Drops the entries read before the bad one, so a file is taken whole or not at all;
      // activating now leaves just the defaults.
      fetched_.clear();
      last_fetch_ok_ = false;
      std::cerr << error.what() << "; the built-in settings are used\n";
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
  // The kind decides, not the text: a JSON string "true" throws here, while a JSON true passes.
  if (value->kind != Value::Kind::Bool)
    throw std::runtime_error(file_.string() + ": \"" + std::string(key) + "\": expected true or false, got " +
                             value->text);
  return value->text == "true";
}

}  // namespace ember::platform
