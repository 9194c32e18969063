#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace ember::platform {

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

void MemoryPreferences::DeleteKey(std::string_view key) {
  if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FilePreferences::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  try {
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    nlohmann::json root = nlohmann::json::parse(in);
    if (!root.is_object()) throw std::runtime_error("expected an object of names and values");
    for (const auto& [key, value] : root.items()) {
      if (value.is_number_integer()) {
        values_[key] = value.get<std::int64_t>();
      } else if (value.is_string()) {
        values_[key] = value.get<std::string>();
      } else {
        throw std::runtime_error("\"" + key + "\": expected a whole number or a string");
      }
    }
  } catch (const std::exception& failure) {
    values_.clear();
    std::filesystem::path aside = file_;
    aside += ".damaged";
    std::filesystem::rename(file_, aside, error);
    std::cerr << file_.string() << ": " << failure.what() << "; the preferences start again from defaults"
              << (error ? std::string() : " and the old file is kept as " + aside.filename().string())
              << "\n";
  }
}

bool FilePreferences::Save() {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      root[key] = *number;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // Written beside and renamed over, so a crash mid-write leaves the old file whole.
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) return false;
  }
  std::filesystem::rename(temporary, file_, error);
  return !error;
}

}  // namespace ember::platform
