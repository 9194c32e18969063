/*
 * Reads the list of sounds from JSON, checks it strictly and keeps it sorted by id for binary
 * search. Parse and Load differ in where the text comes from; both go through FromJson, which has
 * ReadEntry check an entry and then adds it. Bad content ends in a ContentError naming the source
 * and the place. ToJson writes the same shape back, so its field and bus names must stay in step
 * with what ReadEntry accepts.
 */
#include "engine/audio/sound_manifest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/data/json.h"

namespace ember {

std::string_view BusName(Bus bus) { return bus == Bus::kMusic ? "music" : "effects"; }

namespace {

// Being noreturn, it lets callers go on after a failed check without a return, as the field lookup
// below does before it dereferences its pointer.
[[noreturn]] void Fail(const std::string& source, const std::string& place, const std::string& what) {
  throw ContentError(source, place, what);
}

SoundInfo ReadEntry(const Json& entry, const std::string& source, const std::string& place) {
  if (!entry.IsObject()) Fail(source, place, "expected an object");
  // Unknown names are looked for first, so a misspelt \"second\" is reported as such and not as a
  // missing \"seconds\".
  for (const auto& [key, value] : entry.AsObject()) {
    if (key != "id" && key != "seconds" && key != "loop" && key != "bus") {
      Fail(source, place, "unknown field \"" + key + "\" (expected id, seconds, loop, bus)");
    }
  }
  auto field = [&](const char* name) -> const Json& {
    const Json* found = entry.Find(name);
    if (!found) Fail(source, place, std::string("missing field \"") + name + "\"");
    return *found;
  };
  SoundInfo info;
  // All four fields are fetched before their types are checked, so a missing field is reported
  // ahead of a wrong value in another.
  const Json& id = field("id");
  const Json& seconds = field("seconds");
  const Json& loop = field("loop");
  const Json& bus = field("bus");
  if (!id.IsString() || id.AsString().empty()) Fail(source, place, "\"id\" must be a non-empty string");
  if (!seconds.IsNumber() || seconds.AsDouble() <= 0) {
    Fail(source, place, "\"seconds\" must be a positive number");
  }
  if (!loop.IsBool()) Fail(source, place, "\"loop\" must be true or false");
  if (!bus.IsString() || (bus.AsString() != "music" && bus.AsString() != "effects")) {
    Fail(source, place, "\"bus\" must be \"music\" or \"effects\"");
  }
  info.id = id.AsString();
  info.seconds = seconds.AsDouble();
  info.loop = loop.AsBool();
  // The check above let through just two names, so whatever is not music must be effects.
  info.bus = bus.AsString() == "music" ? Bus::kMusic : Bus::kEffects;
  return info;
}

SoundManifest FromJson(const Json& root, const std::string& source) {
  // Anything but an object with exactly one field gives null here, so stray top-level fields are
  // refused too.
  const Json* sounds = root.IsObject() && root.Size() == 1 ? root.Find("sounds") : nullptr;
  if (!sounds || !sounds->IsArray())
    Fail(source, "top", "expected an object with one field \"sounds\", a list");
  SoundManifest manifest;
  for (std::size_t i = 0; i < sounds->Size(); ++i) {
    // Places count from zero: the third entry is reported as sounds[2].
    std::string place = "sounds[" + std::to_string(i) + "]";
    SoundInfo info = ReadEntry(sounds->AsArray()[i], source, place);
    // Add would refuse a duplicate as well, but with an invalid_argument that lacks the source and
    // place; looking first gives the content error.
    if (manifest.Find(info.id)) Fail(source, place, "sound \"" + info.id + "\" is listed twice");
    manifest.Add(std::move(info));
  }
  return manifest;
}

}  // namespace

// Here source is just a label for error messages; Load uses the file's path for it.
SoundManifest SoundManifest::Parse(std::string_view text, const std::string& source) {
  return FromJson(ParseJson(text, source), source);
}

SoundManifest SoundManifest::Load(const std::filesystem::path& file) {
  return FromJson(LoadJsonFile(file.string()), file.string());
}

std::string SoundManifest::ToJson() const {
  Json sounds = Json::MakeArray();
  // Entries come out in id order, whatever order they were added in, so equal manifests give equal
  // text.
  for (const SoundInfo& info : sounds_) {
    Json entry = Json::MakeObject();
    entry.Set("id", info.id);
    entry.Set("seconds", info.seconds);
    entry.Set("loop", info.loop);
    entry.Set("bus", BusName(info.bus));
    sounds.PushBack(std::move(entry));
  }
  Json root = Json::MakeObject();
  root.Set("sounds", std::move(sounds));
  return WriteJsonText(root, {.indent = 1}) + "\n";
}

// Inserts at the first id that is not smaller, which keeps the list sorted: adding b to a, c puts
// it between them. An equal id would sit at that very spot, so one comparison finds duplicates.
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
  // The search stops at the first id not below the one asked for, which may be a larger one or the
  // end, so both are ruled out before the entry is returned.
  return it != sounds_.end() && it->id == id ? &*it : nullptr;
}

// For callers that need the sound to exist: where Find answers null, this throws with the id in
// the message.
const SoundInfo& SoundManifest::Get(std::string_view id) const {
  const SoundInfo* info = Find(id);
  if (!info)
    throw std::out_of_range("unknown sound \"" + std::string(id) + "\" (not in sounds/manifest.json)");
  return *info;
}

}  // namespace ember
