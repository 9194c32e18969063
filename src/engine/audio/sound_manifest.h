// The list of every baked sound the game may play: its id, length, whether it loops and which bus it plays
// on. The bake writes it as sounds/manifest.json beside the Ogg files; the player reads it at start-up and
// refuses to play an id it does not list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

enum class Bus { kMusic, kEffects };

std::string_view BusName(Bus bus);

struct SoundInfo {
  std::string id;      // file name under sounds/ without extension
  double seconds = 0;  // length of one play (of one loop pass for loops)
  bool loop = false;   // loops seamlessly when played as music or with looping on
  Bus bus = Bus::kEffects;

  friend bool operator==(const SoundInfo&, const SoundInfo&) = default;
};

class SoundManifest {
 public:
  // Reads a manifest strictly: a missing or unknown field, a bad bus or a repeated id is an error that names
  // the file and the entry. `source` names the text in messages.
  static SoundManifest Parse(std::string_view json, const std::string& source);
  static SoundManifest Load(const std::filesystem::path& file);

  std::string ToJson() const;
  void Add(SoundInfo info);  // throws on a repeated id
  // Throws std::out_of_range naming the id when the manifest does not list it.
  const SoundInfo& Get(std::string_view id) const;
  const SoundInfo* Find(std::string_view id) const;
  const std::vector<SoundInfo>& Sounds() const { return sounds_; }

 private:
  std::vector<SoundInfo> sounds_;  // sorted by id
};

}  // namespace ember
