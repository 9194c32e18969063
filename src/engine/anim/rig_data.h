// A figure's rig as the bake writes it: cut-out parts (bones) in drawing order, each with its parent, its
// setup position and the sprite that draws it. Plain data, loaded once per figure and shared by every
// instance; a posed figure is a Pose over this (clip_data.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/error.h"  // bad rig or clip data is a ContentError
#include "engine/core/math.h"

namespace ember::anim {

struct BoneData {
  std::string name;
  int parent = -1;     // index into RigData::bones; -1 for a part placed relative to the figure's origin
  Vec2 setup{0, 0};    // pivot relative to the parent's pivot, pixels, y up
  std::string sprite;  // sprite id in the rig's atlas
  std::string skin;    // empty: drawn with every skin
  std::string slot;    // empty: always drawn; else one of the slot's alternatives
};

class RigData {
 public:
  // Reads rigs/NAME.json. Throws ContentError naming `source` and the place.
  static RigData Parse(std::string_view json, const std::string& source);
  static RigData Load(const std::filesystem::path& file);

  // Index of the bone, or -1.
  int Find(std::string_view bone) const;
  // Index of the bone, or throws ContentError naming the rig.
  int Require(std::string_view bone) const;
  // The part a slot shows before any clip switches it: its first part in drawing order.
  std::string_view DefaultAttachment(std::string_view slot) const;
  // The skin a figure shows unless told otherwise: the first one its parts name, or empty.
  std::string_view DefaultSkin() const;
  bool HasSlot(std::string_view slot) const { return !DefaultAttachment(slot).empty(); }
  // Every bone's index comes after its parent's in this order, so world transforms compose in one pass.
  const std::vector<int>& ParentFirstOrder() const { return parent_first_; }

  std::string name;
  std::string atlas;
  std::string plan;             // body plan whose clips this figure shares; empty for none
  Vec2 size{0, 0};              // the SVG's size in pixels
  std::vector<BoneData> bones;  // drawing order

 private:
  void Index(const std::string& source);

  std::unordered_map<std::string, int> by_name_;
  std::vector<int> parent_first_;
};

}  // namespace ember::anim
