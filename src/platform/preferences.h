// The small key-value store beside the save: whether the player rated the game, when the rating prompt was
// last shown, the ids of scheduled notifications. On the desktop it is preferences.json in the data folder,
// written whole on Save. A damaged file is reported on standard error, set aside as
// preferences.json.damaged and replaced by defaults: it never stops the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ember::platform {

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  // The stored value, or `fallback` when the key is missing or holds another type.
  virtual std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, std::int64_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes what changed; false when it could not be written.
  virtual bool Save() = 0;
};

// Held in memory only: a game without a data folder, and tests.
class MemoryPreferences : public Preferences {
 public:
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, std::int64_t value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void DeleteKey(std::string_view key) override;
  bool Save() override { return true; }

 protected:
  std::map<std::string, std::variant<std::int64_t, std::string>, std::less<>> values_;
};

class FilePreferences final : public MemoryPreferences {
 public:
  // Reads the file at once; see the header for a damaged one.
  explicit FilePreferences(std::filesystem::path file);
  bool Save() override;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();

  std::filesystem::path file_;
};

}  // namespace ember::platform
