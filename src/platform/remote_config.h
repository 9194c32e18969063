// Values that the game's operators can change without a new build, such as the oldest version that may
// still be played. The game sets defaults, fetches, activates and reads typed values. On the desktop the
// source is remote_config.json in the data folder, when it is there: an object of strings, booleans and
// numbers. A damaged file is a failed fetch, so the defaults hold and the player gets in; the reason goes
// to standard error.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ember::platform {

class RemoteConfig {
 public:
  enum class FetchResult { Success, Failed };
  struct Value {
    enum class Kind { String, Bool, Number } kind = Kind::String;
    std::string text;  // a string as it is; a number as written; a boolean as "true" or "false"
  };

  virtual ~RemoteConfig() = default;
  // Whether the service can be used at all.
  virtual bool Available() = 0;
  virtual void SetDefaults(std::map<std::string, Value, std::less<>> defaults) = 0;
  // Fetches the newest values, keeping them apart until Activate. `done` may run inside the call or later,
  // on the main thread.
  virtual void Fetch(std::function<void(FetchResult)> done) = 0;
  virtual bool LastFetchSucceeded() const = 0;
  virtual void Activate() = 0;
  // The active value, else the default, else empty or false. Throws std::runtime_error naming the source
  // and the key when the value has another type.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
};

class FileRemoteConfig final : public RemoteConfig {
 public:
  explicit FileRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

  bool Available() override { return true; }
  void SetDefaults(std::map<std::string, Value, std::less<>> defaults) override {
    defaults_ = std::move(defaults);
  }
  void Fetch(std::function<void(FetchResult)> done) override;
  bool LastFetchSucceeded() const override { return last_fetch_ok_; }
  void Activate() override { active_ = fetched_; }
  std::string GetString(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;

 private:
  const Value* Find(std::string_view key) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> defaults_;
  std::map<std::string, Value, std::less<>> fetched_;
  std::map<std::string, Value, std::less<>> active_;
  bool last_fetch_ok_ = false;
};

}  // namespace ember::platform
