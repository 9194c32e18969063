#include "platform/local_notifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace ember::platform {

FileNotifications::FileNotifications(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FileNotifications::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  try {
    std::ifstream in(file_, std::ios::binary);
    nlohmann::json root = nlohmann::json::parse(in);
    next_id_ = root.at("next_id").get<int>();
    for (const auto& item : root.at("channels")) {
      channels_.push_back({item.at("id").get<std::string>(), item.at("name").get<std::string>(),
                           item.at("description").get<std::string>(), item.at("importance").get<int>()});
    }
    for (const auto& item : root.at("scheduled")) {
      scheduled_.push_back({item.at("id").get<int>(), item.at("channel").get<std::string>(),
                            item.at("title").get<std::string>(), item.at("text").get<std::string>(),
                            item.at("fire_local_ticks").get<std::int64_t>(),
                            item.at("auto_cancel").get<bool>()});
    }
  } catch (const std::exception& failure) {
    channels_.clear();
    scheduled_.clear();
    next_id_ = 1;
    std::cerr << file_.string() << ": " << failure.what() << "; the notification schedule starts empty\n";
  }
}

void FileNotifications::Write() const {
  nlohmann::json channels = nlohmann::json::array();
  for (const NotificationChannel& channel : channels_) {
    channels.push_back({{"id", channel.id},
                        {"name", channel.name},
                        {"description", channel.description},
                        {"importance", channel.importance}});
  }
  nlohmann::json scheduled = nlohmann::json::array();
  for (const ScheduledNotification& item : scheduled_) {
    scheduled.push_back({{"id", item.id},
                         {"channel", item.channel},
                         {"title", item.title},
                         {"text", item.text},
                         {"fire_local_ticks", item.fire_local_ticks},
                         {"auto_cancel", item.auto_cancel}});
  }
  nlohmann::json root = {{"next_id", next_id_}, {"channels", channels}, {"scheduled", scheduled}};
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  }
  std::filesystem::rename(temporary, file_, error);
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& known) { return known.id == channel.id; });
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Write();
}

int FileNotifications::Send(ScheduledNotification notification) {
  notification.id = next_id_++;
  scheduled_.push_back(std::move(notification));
  Write();
  return scheduled_.back().id;
}

void FileNotifications::CancelScheduled(int id) {
  auto removed = std::erase_if(scheduled_, [id](const ScheduledNotification& item) { return item.id == id; });
  if (removed) Write();
}

}  // namespace ember::platform
