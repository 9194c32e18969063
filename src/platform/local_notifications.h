// Notifications the device shows the player while the game is in the background: energy full again,
// recon rewards at their limit. The game registers channels, schedules one notification at a local time
// and cancels it by the id it got back. On the desktop nothing pops up: the schedule is kept in
// notifications.json in the data folder, written whole on every change, so it can be seen and tested.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ember::platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's default level
};

struct ScheduledNotification {
  int id = -1;
  std::string channel;
  std::string title;
  std::string text;
  std::int64_t fire_local_ticks = 0;  // 100 ns ticks since 0001-01-01, device-local time
  bool auto_cancel = true;            // gone once tapped
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void RequestPermission() = 0;
  // Answers the notification's id, 0 or more.
  virtual int Send(ScheduledNotification notification) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void RemoveShown(int id) = 0;
};

class FileNotifications final : public LocalNotifications {
 public:
  // Reads the file when it is there; a damaged one is reported on standard error and started afresh.
  explicit FileNotifications(std::filesystem::path file);

  void RegisterChannel(const NotificationChannel& channel) override;
  void RequestPermission() override {}
  int Send(ScheduledNotification notification) override;
  void CancelScheduled(int id) override;
  void RemoveShown(int) override {}  // nothing is ever shown on the desktop

  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

 private:
  void Load();
  void Write() const;

  std::filesystem::path file_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  int next_id_ = 1;
};

}  // namespace ember::platform
