#include "engine/audio/sound_manifest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ember {

using nlohmann::json;

std::string_view BusName(Bus bus) { return bus == Bus::kMusic ? "music" : "effects"; }

namespace {

[[noreturn]] void Fail(const std::string& source, const std::string& place, const std::string& what) {
  throw std::runtime_error(source + ": " + place + ": " + what);
}

SoundInfo ReadEntry(const json& entry, const std::string& source, const std::string& place) {
  if (!entry.is_object()) Fail(source, place, "expected an object");
  for (const auto& [key, value] : entry.items()) {
    if (key != "id" && key != "seconds" && key != "loop" && key != "bus") {
      Fail(source, place, "unknown field \"" + key + "\" (expected id, seconds, loop, bus)");
    }
  }
  auto field = [&](const char* name) -> const json& {
    auto it = entry.find(name);
    if (it == entry.end()) Fail(source, place, std::string("missing field \"") + name + "\"");
    return *it;
  };
  SoundInfo info;
  const json& id = field("id");
  const json& seconds = field("seconds");
  const json& loop = field("loop");
  const json& bus = field("bus");
  if (!id.is_string() || id.get<std::string>().empty())
    Fail(source, place, "\"id\" must be a non-empty string");
  if (!seconds.is_number() || seconds.get<double>() <= 0) {
    Fail(source, place, "\"seconds\" must be a positive number");
  }
  if (!loop.is_boolean()) Fail(source, place, "\"loop\" must be true or false");
  if (bus != "music" && bus != "effects") Fail(source, place, "\"bus\" must be \"music\" or \"effects\"");
  info.id = id.get<std::string>();
  info.seconds = seconds.get<double>();
  info.loop = loop.get<bool>();
  info.bus = bus == "music" ? Bus::kMusic : Bus::kEffects;
  return info;
}

}  // namespace

SoundManifest SoundManifest::Parse(std::string_view text, const std::string& source) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) Fail(source, "top", "not valid JSON");
  if (!root.is_object() || root.size() != 1 || !root.contains("sounds") || !root["sounds"].is_array()) {
    Fail(source, "top", "expected an object with one field \"sounds\", a list");
  }
  SoundManifest manifest;
  const json& sounds = root["sounds"];
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    std::string place = "sounds[" + std::to_string(i) + "]";
    SoundInfo info = ReadEntry(sounds[i], source, place);
    if (manifest.Find(info.id)) Fail(source, place, "sound \"" + info.id + "\" is listed twice");
    manifest.Add(std::move(info));
  }
  return manifest;
}

SoundManifest SoundManifest::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open the sound manifest");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

std::string SoundManifest::ToJson() const {
  json sounds = json::array();
  for (const SoundInfo& info : sounds_) {
    sounds.push_back(
        {{"id", info.id}, {"seconds", info.seconds}, {"loop", info.loop}, {"bus", BusName(info.bus)}});
  }
  return json{{"sounds", sounds}}.dump(1) + "\n";
}

void SoundManifest::Add(SoundInfo info) {
  auto it = std::lower_bound(sounds_.begin(), sounds_.end(), info.id,
                             [](const SoundInfo& a, const std::string& id) { return a.id < id; });
  if (it != sounds_.end() && it->id == info.id) {
    throw std::invalid_argument("sound \"" + info.id + "\" is listed twice");
  }
  sounds_.insert(it, std::move(info));
}

const SoundInfo* SoundManifest::Find(std::string_view id) const {
  auto it = std::lower_bound(sounds_.begin(), sounds_.end(), id,
                             [](const SoundInfo& a, std::string_view key) { return a.id < key; });
  return it != sounds_.end() && it->id == id ? &*it : nullptr;
}

const SoundInfo& SoundManifest::Get(std::string_view id) const {
  const SoundInfo* info = Find(id);
  if (!info)
    throw std::out_of_range("unknown sound \"" + std::string(id) + "\" (not in sounds/manifest.json)");
  return *info;
}

}  // namespace ember
