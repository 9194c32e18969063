// A clock, a seeded generator and a host that records what sections ask of the game, for the tests of the
// save's sections; and the save's own way of writing and reading one section.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/data/codecs.h"
#include "foundation/date_time.h"
#include "player/section_host.h"
#include "player/user_data_compatibility.h"

namespace emberwall::testing {

class RecordingHost : public SectionHost {
 public:
  void SaveUserData(std::string_view reason) override { saves.emplace_back(reason); }
  bool IsEnoughResource(const GameResourcePtr&) override { return wallet_pays; }
  bool TryConsume(const GameResourcePtr& cost) override {
    if (wallet_pays && cost) charged.push_back(cost->StackKey());
    return wallet_pays;
  }
  void NotifyAchievement(EAchievementTarget target, int amount, bool) override {
    achievements.push_back(EnumText(target) + " " + std::to_string(amount));
  }
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& fields) override {
    std::string line(name);
    for (const auto& [key, value] : fields) line += " " + key + "=" + value;
    events.push_back(line);
  }
  std::shared_ptr<const UserLegionData> HeldLegionData() override { return held_legion; }

  bool wallet_pays = false;
  std::shared_ptr<const UserLegionData> held_legion;
  std::vector<std::string> saves, charged, achievements, events;
};

inline std::int64_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s).ticks;
}

class SectionTest : public ::testing::Test {
 protected:
  SectionTest() { SectionHost::Install(host); }
  ~SectionTest() override { SectionHost::Install(nullptr); }

  void SetNow(std::int64_t ticks) { clock->Set(ticks); }

  // Wednesday 2025-01-15 18:00 UTC.
  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>(At(2025, 1, 15, 18));
  ember::Engine engine{{.seed = 7, .utc = clock}};
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

// A section alone, written and read as the save writes and reads it.
template <typename T>
std::string SaveText(const T& section) {
  ember::WriteContext write = UserDataCompatibility::WriteSettings();
  return ember::WriteJsonText(ember::WriteJson(section, write));
}

template <typename T>
void ReadSave(const std::string& text, T& section) {
  ember::ReadContext read = UserDataCompatibility::ReadSettings("userdata.json");
  ember::ReadJson(ember::ParseJson(text, "userdata.json"), section, read);
}

template <typename T>
std::string Reread(const std::string& text) {
  T section;
  ReadSave(text, section);
  return SaveText(section);
}

}  // namespace emberwall::testing
