/*
 * Holds the channels and the schedule in memory and mirrors them to one JSON file. The constructor
 * loads that file, and each change to the lists ends in Write, which saves the whole state again.
 * Load checks every member through Fields, whose errors carry the file and the place within it;
 * one bad member discards the whole file's content. Nothing here acts on the fire time, so an
 * entry stays in the schedule until it is cancelled.
 */
#include "platform/local_notifications.h"

#include <algorithm>
#include <iostream>

#include "engine/core/error.h"
#include "engine/data/json.h"

namespace ember::platform {

namespace {

// The member at `key` of `object` (at `place` in `file`), required to be of the kind `check` accepts.
class Fields {
 public:
  explicit Fields(const std::string& file) : file_(file) {}

  // Checks from the outside in: the object, then the member, then its kind. The place grows into a
  // path for the error, so "/channels/0" and "id" give "/channels/0/id"; an empty place means the
  // root. The result is a reference to the value found, not a copy.
  const Json& Get(const Json& object, const std::string& place, std::string_view key,
                  bool (Json::*check)() const, std::string_view expected) const {
    if (!object.IsObject()) throw ContentError(file_, place.empty() ? "/" : place, "expected an object");
    const Json* value = object.Find(key);
    std::string at = place + "/" + std::string(key);
    if (!value) throw ContentError(file_, at, "missing");
    if (!((*value).*check)()) throw ContentError(file_, at, "expected " + std::string(expected));
    return *value;
  }
  std::string String(const Json& object, const std::string& place, std::string_view key) const {
    return Get(object, place, key, &Json::IsString, "a string").AsString();
  }
  std::int64_t Integer(const Json& object, const std::string& place, std::string_view key, std::int64_t least,
                       std::int64_t most) const {
    const Json& value = Get(object, place, key, &Json::IsInteger, "a whole number");
    // Both bounds are allowed values. The kind is tested first, so AsInt is called only on a value
    // stored as Int.
    if (value.GetKind() != Json::Kind::Int || value.AsInt() < least || value.AsInt() > most)
      throw ContentError(file_, place + "/" + std::string(key), "a whole number out of range");
    return value.AsInt();
  }
  // The range check comes before the cast, so 3000000000 is refused rather than cut down to a
  // different int.
  int Int(const Json& object, const std::string& place, std::string_view key) const {
    return static_cast<int>(Integer(object, place, key, INT32_MIN, INT32_MAX));
  }
  bool Bool(const Json& object, const std::string& place, std::string_view key) const {
    return Get(object, place, key, &Json::IsBool, "true or false").AsBool();
  }
  const Json::Array& Array(const Json& object, std::string_view key) const {
    return Get(object, "", key, &Json::IsArray, "an array").AsArray();
  }

 private:
  // A reference, so the string given to the constructor must outlive this reader; in Load both are
  // locals of the same block.
  const std::string& file_;
};

}  // namespace

FileNotifications::FileNotifications(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FileNotifications::Load() {
  std::error_code error;
  // A failed look-up also counts as a missing file, and the members keep their initial values.
  if (!std::filesystem::exists(file_, error)) return;
  try {
    std::string file = file_.string();
    Json root = LoadJsonFile(file);
    Fields read(file);
    next_id_ = read.Int(root, "", "next_id");
    const Json::Array& channels = read.Array(root, "channels");
    for (std::size_t i = 0; i < channels.size(); ++i) {
      std::string at = "/channels/" + std::to_string(i);
      const Json& item = channels[i];
      channels_.push_back({read.String(item, at, "id"), read.String(item, at, "name"),
                           read.String(item, at, "description"), read.Int(item, at, "importance")});
    }
    const Json::Array& scheduled = read.Array(root, "scheduled");
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
      std::string at = "/scheduled/" + std::to_string(i);
      const Json& item = scheduled[i];
      scheduled_.push_back({read.Int(item, at, "id"), read.String(item, at, "channel"),
                            read.String(item, at, "title"), read.String(item, at, "text"),
                            read.Integer(item, at, "fire_local_ticks", INT64_MIN, INT64_MAX),
                            read.Bool(item, at, "auto_cancel")});
    }
  } catch (const std::exception& failure) {
    // A bad entry may come after good ones: if the third channel is damaged, two are already in
    // the list. The id counter is read before both lists, so it has to go back as well.
    channels_.clear();
    scheduled_.clear();
    next_id_ = 1;
    // The damaged file itself is left in place here; the next change writes over it.
    std::cerr << failure.what() << "; the notification schedule starts empty\n";
  }
}

void FileNotifications::Write() const {
  // Members in name order, as the file has always been written.
  Json channels = Json::MakeArray();
  for (const NotificationChannel& channel : channels_) {
    channels.PushBack(Json::Object{{"description", channel.description},
                                   {"id", channel.id},
                                   {"importance", channel.importance},
                                   {"name", channel.name}});
  }
  Json scheduled = Json::MakeArray();
  for (const ScheduledNotification& item : scheduled_) {
    scheduled.PushBack(Json::Object{{"auto_cancel", item.auto_cancel},
                                    {"channel", item.channel},
                                    {"fire_local_ticks", item.fire_local_ticks},
                                    {"id", item.id},
                                    {"text", item.text},
                                    {"title", item.title}});
  }
  // The counter is saved beside the lists so that ids are not reused after a restart. If id 5 is
  // sent and cancelled, the file still holds 6 as the next one.
  Json root = Json::Object{{"channels", channels}, {"next_id", next_id_}, {"scheduled", scheduled}};
  SaveJsonFile(file_.string(), root, {.indent = 2, .replace_invalid_utf8 = true});
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& known) { return known.id == channel.id; });
  // A known id is overwritten in place, so registering the same channels at every start adds no
  // duplicates.
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Write();
}

int FileNotifications::Send(ScheduledNotification notification) {
  // Replaces whatever id the caller filled in. The counter moves on before Write, so the file
  // already holds the next free id.
  notification.id = next_id_++;
  scheduled_.push_back(std::move(notification));
  Write();
  return scheduled_.back().id;
}

void FileNotifications::CancelScheduled(int id) {
  // An unknown id removes nothing and leaves the file untouched.
  auto removed = std::erase_if(scheduled_, [id](const ScheduledNotification& item) { return item.id == id; });
  if (removed) Write();
}

}  // namespace ember::platform
