// What a save section asks of the rest of the game when one of its operations reaches past the section: a
// save with the operation's name as its reason, the save's hero collection, the wallet's check, charge and
// grant, an achievement report and an analytics event. The save manager installs the live host once the
// game's services run; until then, and in tests that install none, the quiet host asks for nothing and
// answers that nothing can be paid.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "config/game_resource.h"
#include "config/quest_enums.h"

namespace emberwall {

class UserLegionData;

class SectionHost {
 public:
  virtual ~SectionHost() = default;

  virtual void SaveUserData(std::string_view reason) { static_cast<void>(reason); }
  virtual bool IsEnoughResource(const GameResourcePtr& cost) {
    static_cast<void>(cost);
    return false;
  }
  virtual bool TryConsume(const GameResourcePtr& cost) {
    static_cast<void>(cost);
    return false;
  }
  virtual void AddGameResource(const GameResourcePtr& reward) { static_cast<void>(reward); }
  virtual void NotifyAchievement(EAchievementTarget target, int amount, bool save_data) {
    static_cast<void>(target);
    static_cast<void>(amount);
    static_cast<void>(save_data);
  }
  // The collection of the save the manager holds; none while it holds no save (a new player's first fill).
  virtual std::shared_ptr<const UserLegionData> HeldLegionData() { return nullptr; }
  // Field values are already text: analytics fields are written as text whatever their kind.
  virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& fields) {
    static_cast<void>(name);
    static_cast<void>(fields);
  }

  // The installed host, or the quiet one.
  static SectionHost& Current();
  // Null installs the quiet host again.
  static void Install(std::shared_ptr<SectionHost> host);
};

}  // namespace emberwall
