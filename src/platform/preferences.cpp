/*
 * Keeps preferences as a map of names to whole numbers or strings, with a form that loads the map
 * from a JSON file and writes it back whole on Save. Getters read memory alone.
 */
#include "platform/preferences.h"

#include <iostream>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/data/json.h"

namespace ember::platform {

// A key stored as a string gives the fallback, just like a missing one; the text is not converted.
std::int64_t MemoryPreferences::GetInt(std::string_view key, std::int64_t fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const auto* value = std::get_if<std::int64_t>(&found->second);
  return value ? *value : fallback;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const auto* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

// Changes the map alone; the file keeps the key until Save.
void MemoryPreferences::DeleteKey(std::string_view key) {
  if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FilePreferences::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  try {
    Json root = LoadJsonFile(file_.string());
    if (!root.IsObject()) throw ContentError(file_.string(), "/", "expected an object of names and values");
    for (const auto& [key, value] : root.AsObject()) {
      if (value.GetKind() == Json::Kind::Int) {
        values_[key] = value.AsInt();
      } else if (value.IsString()) {
        values_[key] = value.AsString();
      } else {
        // One value of another kind, such as true or 1.5, rejects the whole file.
        throw ContentError(file_.string(), "/" + key, "expected a whole number or a string");
      }
    }
  } catch (const std::exception& failure) {
    // Drops the entries read before the failure, so defaults are not mixed with half a file.
    values_.clear();
    std::filesystem::path aside = file_;
    aside += ".damaged";
    // Moving the file aside keeps a later Save from overwriting it. The call also resets `error`,
    // which then decides what the message says.
    std::filesystem::rename(file_, aside, error);
    std::cerr << failure.what() << "; the preferences start again from defaults"
              << (error ? std::string() : " and the old file is kept as " + aside.filename().string())
              << "\n";
  }
}

// Writes the same two kinds that Load accepts, so a saved file can be read back.
bool FilePreferences::Save() {
  Json root = Json::MakeObject();
  for (const auto& [key, value] : values_) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      root.Set(key, *number);
    } else {
      root.Set(key, std::get<std::string>(value));
    }
  }
  return SaveJsonFile(file_.string(), root, {.indent = 2, .replace_invalid_utf8 = true});
}

}  // namespace ember::platform
