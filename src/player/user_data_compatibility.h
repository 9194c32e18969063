// The one way the save is turned into text and back. Writing: one line of UTF-8 JSON, enums as numbers,
// observable values as whole observable objects whose "Value" holds the value, a class's own members before
// its base's, computed values (an item's StackKey) beside the fields, and "$type" first in an object whose
// class is a subclass of the declared one. Reading takes an observable value as either that object or the
// plain value that older builds wrote. Reading: strict JSON (bounded
// depth), keys matched exactly or else ignoring case, unknown keys ignored, "$type" honoured only as the
// first member and only for a registered subclass of the member's type. Then the repair: missing sections
// are made and initialised, missing members defaulted, null entries dropped from every list, and the
// version migrations run. Repairs only add what is missing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ember {
class Json;
struct ReadContext;
struct WriteContext;
}  // namespace ember

namespace emberwall {

class UserData;

struct UserDataDeserializeResult {
  std::shared_ptr<UserData> Data;  // null for an empty text
  bool Changed = false;            // the repair or a migration changed something
};

class UserDataCompatibility {
 public:
  static constexpr std::string_view kTypeSuffix = "GameScripts";

  // The one set of settings the save is written and read with (a section alone too, in tests).
  static ember::WriteContext WriteSettings();
  static ember::ReadContext ReadSettings(std::string_view file_name);

  static std::string Serialize(const UserData& data);
  // Throws "[UserDataCompatibility] Failed at stage 'STAGE': FILE: PLACE: what was expected".
  static UserDataDeserializeResult DeserializeWithResult(std::string_view text, std::string_view file_name);
  // Makes and initialises what the file lacks; `save_object` tells which section keys it had (exactly).
  static bool PrepareForRuntime(UserData& data, const ember::Json* save_object);
  // Fills what a section's constructor leaves out and drops null list entries; idempotent.
  static bool NormalizeRuntimeFields(UserData& data);
};

}  // namespace emberwall
