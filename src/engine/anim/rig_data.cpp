/*
 * Turns a rig's JSON into bones that refer to each other by index. Parse collects the bones and,
 * beside them, their parents' names, and resolves those names once all bones are known, so a part
 * may stand before its parent in the file. Index then rebuilds the name table and works out an
 * order with parents first, failing on a cycle. The lookups further down use that table or walk
 * the bones in drawing order, so bones changed after Parse leave the table and the parent-first
 * order out of date.
 */
#include "engine/anim/rig_data.h"

#include <fstream>
#include <sstream>

#include "engine/core/error.h"
#include "engine/data/json.h"

namespace ember::anim {

namespace {
// Reads one JSON document strictly: every failure names the file and the JSON pointer of the place.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  [[noreturn]] void Fail(const std::string& place, const std::string& what) const {
    throw ContentError(source_ + ": " + (place.empty() ? "/" : place) + ": " + what);
  }
  const Json& Field(const Json& object, const std::string& place, const char* key) const {
    const Json* found = object.Find(key);
    if (!found) Fail(place, std::string("missing field \"") + key + "\"");
    return *found;
  }
  std::string String(const Json& value, const std::string& place) const {
    if (!value.IsString()) Fail(place, "expected a string");
    return value.AsString();
  }
  float Number(const Json& value, const std::string& place) const {
    if (!value.IsNumber()) Fail(place, "expected a number");
    return static_cast<float>(value.AsDouble());
  }
  // Catches a misspelt optional field, which would otherwise pass for an absent one: "slott" would
  // leave a part always drawn. It is also the test that the value is an object, so it runs before
  // Field or Find looks into the same value.
  void OnlyFields(const Json& object, const std::string& place,
                  std::initializer_list<const char*> known) const {
    if (!object.IsObject()) Fail(place, "expected an object");
    for (const auto& [key, value] : object.AsObject()) {
      bool found = false;
      for (const char* k : known) found = found || key == k;
      if (!found) Fail(place + "/" + key, "unknown field");
    }
  }

 private:
  std::string source_;
};

}  // namespace

RigData RigData::Parse(std::string_view text, const std::string& source) {
  Reader read(source);
  Json doc = ParseJson(text, source);
  read.OnlyFields(doc, "", {"name", "atlas", "plan", "size", "parts"});
  RigData rig;
  rig.name = read.String(read.Field(doc, "", "name"), "/name");
  rig.atlas = read.String(read.Field(doc, "", "atlas"), "/atlas");
  if (const Json* plan = doc.Find("plan")) rig.plan = read.String(*plan, "/plan");
  const Json& size = read.Field(doc, "", "size");
  if (!size.IsArray() || size.Size() != 2) read.Fail("/size", "expected [width, height]");
  rig.size = {read.Number(size.AsArray()[0], "/size/0"), read.Number(size.AsArray()[1], "/size/1")};
  const Json& parts = read.Field(doc, "", "parts");
  if (!parts.IsArray()) read.Fail("/parts", "expected an array of parts");
  // Holds one parent name per bone, at the bone's own index, until the name table is complete.
  std::vector<std::string> parents;
  for (std::size_t i = 0; i < parts.Size(); ++i) {
    std::string place = "/parts/" + std::to_string(i);
    const Json& part = parts.AsArray()[i];
    read.OnlyFields(part, place, {"name", "parent", "x", "y", "sprite", "skin", "slot"});
    BoneData bone;
    bone.name = read.String(read.Field(part, place, "name"), place + "/name");
    if (bone.name.empty()) read.Fail(place + "/name", "a part needs a name");
    parents.push_back(read.String(read.Field(part, place, "parent"), place + "/parent"));
    bone.setup = {read.Number(read.Field(part, place, "x"), place + "/x"),
                  read.Number(read.Field(part, place, "y"), place + "/y")};
    bone.sprite = read.String(read.Field(part, place, "sprite"), place + "/sprite");
    if (const Json* skin = part.Find("skin")) bone.skin = read.String(*skin, place + "/skin");
    if (const Json* slot = part.Find("slot")) bone.slot = read.String(*slot, place + "/slot");
    rig.bones.push_back(std::move(bone));
  }
  // A duplicate has to be caught before its name is entered, since the table would keep only the
  // later index and children would hang on that one. The inner loop compares with earlier bones,
  // so the error points at the second of the two.
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (rig.bones[j].name == rig.bones[i].name) {
        read.Fail("/parts/" + std::to_string(i) + "/name",
                  "part \"" + rig.bones[i].name + "\" appears twice");
      }
    }
    rig.by_name_[rig.bones[i].name] = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    // An empty parent name marks a root and leaves the bone's parent at -1. A part that names
    // itself passes this loop and is reported by Index as a cycle.
    if (parents[i].empty()) continue;
    int parent = rig.Find(parents[i]);
    if (parent < 0) read.Fail("/parts/" + std::to_string(i) + "/parent", "no part \"" + parents[i] + "\"");
    rig.bones[i].parent = parent;
  }
  rig.Index(source);
  return rig;
}

RigData RigData::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

// Climbs from each bone to a root or to a bone already placed, then places the climbed chain in
// reverse. With bone 0 under 1, 1 under 2, and 2 a root, the first climb collects 0, 1, 2 and
// parent_first_ becomes 2, 1, 0; the climbs from 1 and 2 end at once. A bone joins one chain only,
// so the work grows linearly with the number of bones.
void RigData::Index(const std::string& source) {
  by_name_.clear();
  for (std::size_t i = 0; i < bones.size(); ++i) by_name_[bones[i].name] = static_cast<int>(i);
  // Depth-first from the roots; a bone not reached hangs on a cycle.
  std::vector<int> state(bones.size(), 0);  // 0 unvisited, 1 on the path, 2 placed
  parent_first_.clear();
  for (std::size_t start = 0; start < bones.size(); ++start) {
    std::vector<int> chain;
    int at = static_cast<int>(start);
    while (at >= 0 && state[at] == 0) {
      state[at] = 1;
      chain.push_back(at);
      at = bones[at].parent;
    }
    // A finished climb turns all its bones to 2, so a 1 found here was set by this same climb: the
    // chain has closed on itself, as when A's parent is B and B's is A.
    if (at >= 0 && state[at] == 1) {
      throw ContentError(source + ": part \"" + bones[at].name + "\" is its own ancestor");
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      state[*it] = 2;
      parent_first_.push_back(*it);
    }
  }
}

int RigData::Find(std::string_view bone) const {
  auto it = by_name_.find(std::string(bone));
  return it == by_name_.end() ? -1 : it->second;
}

int RigData::Require(std::string_view bone) const {
  int index = Find(bone);
  if (index < 0) throw ContentError("rig " + name + ": no bone \"" + std::string(bone) + "\"");
  return index;
}

// The view points into the bone's own name and lasts only while the rig's bones stay unchanged.
// Empty means that no part has the slot, which HasSlot relies on; Parse refuses empty part names,
// so a parsed part cannot be mistaken for that.
std::string_view RigData::DefaultAttachment(std::string_view slot) const {
  if (slot.empty()) return {};
  for (const BoneData& bone : bones) {
    if (bone.slot == slot) return bone.name;
  }
  return {};
}

std::string_view RigData::DefaultSkin() const {
  for (const BoneData& bone : bones) {
    if (!bone.skin.empty()) return bone.skin;
  }
  return {};
}

}  // namespace ember::anim
