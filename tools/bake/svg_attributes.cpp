/*
 * Reads the bake's settings from SVG text and can produce a copy of a picture with chosen elements
 * hidden. Both readers parse into a Doc and take size, scale, pivot and slice from the root
 * element; ReadRigAttributes goes on to check ids, collect the parts and verify their parent
 * links. The checks depend on that order, as looking a part up by name needs unique ids. The
 * readers throw an SvgError naming the file at the first problem, so a returned result has passed
 * all their checks.
 */
#include "svg_attributes.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace bake {

namespace {
// Reads exactly `count` numbers separated by spaces or commas.
template <std::size_t N>
std::optional<std::array<double, N>> Numbers(const char* text) {
  // A missing attribute arrives here as an empty text and gives nullopt, just like a malformed
  // one. "0,0 64 32" is read as four numbers.
  std::string s(text);
  for (char& c : s) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(s);
  std::array<double, N> values{};
  for (double& v : values) {
    if (!(in >> v)) return std::nullopt;
  }
  // Anything left over makes the whole text invalid, so a fifth number or a unit such as "px" is
  // refused.
  std::string rest;
  if (in >> rest) return std::nullopt;
  return values;
}

// svg is only a handle into the tree that xml owns, so the two are kept together and the node must
// not be used after the Doc is gone.
struct Doc {
  pugi::xml_document xml;
  pugi::xml_node svg;
};

void Load(Doc& doc, const std::string& text, const std::string& file) {
  pugi::xml_parse_result parsed = doc.xml.load_buffer(text.data(), text.size());
  if (!parsed) {
    throw SvgError(file + ": byte " + std::to_string(parsed.offset) +
                   ": not well-formed XML: " + parsed.description());
  }
  doc.svg = doc.xml.document_element();
  if (std::strcmp(doc.svg.name(), "svg") != 0) throw SvgError(file + ": the root element must be <svg>");
}

SpriteAttributes RootAttributes(const pugi::xml_node& svg, const std::string& file) {
  SpriteAttributes a;
  // "10 20 64 32" gives width 64 and height 32; the corner is not used here, and the pivot is
  // returned as written. Without a readable viewBox the size comes from width and height, where
  // atof accepts "64px" as 64 and turns a missing value into 0.
  auto box = Numbers<4>(svg.attribute("viewBox").value());
  if (box) {
    a.width = (*box)[2];
    a.height = (*box)[3];
  } else {
    a.width = std::atof(svg.attribute("width").value());
    a.height = std::atof(svg.attribute("height").value());
  }
  // Written as a negated test so that a NaN is refused along with zero and negative sizes.
  if (!(a.width > 0 && a.height > 0))
    throw SvgError(file + ": <svg>: expected a viewBox=\"0 0 W H\" with an area");
  if (auto scale = svg.attribute("data-scale")) {
    auto v = Numbers<1>(scale.value());
    if (!v || !((*v)[0] > 0 && (*v)[0] <= 16))
      throw SvgError(file + ": <svg data-scale>: expected a number from 0 to 16");
    a.scale = (*v)[0];
  }
  if (auto pivot = svg.attribute("data-pivot")) {
    a.pivot = Numbers<2>(pivot.value());
    if (!a.pivot) throw SvgError(file + ": <svg data-pivot>: expected \"X Y\"");
  }
  if (auto slice = svg.attribute("data-slice")) {
    a.slice = Numbers<4>(slice.value());
    if (!a.slice) throw SvgError(file + ": <svg data-slice>: expected \"LEFT TOP RIGHT BOTTOM\"");
    const auto& s = *a.slice;
    // Opposite borders may meet but not overlap: in a width of 64, left 32 and right 32 pass,
    // while 40 and 30 do not. Zero borders are accepted.
    if (s[0] < 0 || s[1] < 0 || s[2] < 0 || s[3] < 0 || s[0] + s[2] > a.width || s[1] + s[3] > a.height) {
      throw SvgError(file + ": <svg data-slice>: the borders must be positive and fit inside the picture");
    }
  }
  return a;
}

// Containers whose content is not drawn where it stands, so ids inside them are not parts.
bool IsResource(const pugi::xml_node& node) {
  static const std::set<std::string> kResources = {"defs",   "clipPath",       "mask",
                                                   "symbol", "pattern",        "marker",
                                                   "filter", "linearGradient", "radialGradient"};
  return kResources.count(node.name()) > 0;
}

// Walks the tree in document order and appends each part it finds. `inside` is the name of the
// enclosing part, or null outside of one.
void CollectParts(const pugi::xml_node& node, const std::string& file, const std::string* inside,
                  std::vector<RigPart>& parts) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element || IsResource(child)) continue;
    std::string id = child.attribute("id").value();
    // A part is a group with an id, or any element with the id "shadow". An id on another shape,
    // such as a path, does not make it a part.
    bool part = !id.empty() && (std::strcmp(child.name(), "g") == 0 || id == "shadow");
    if (part && inside) {
      throw SvgError(file + ": part \"" + id + "\" is inside part \"" + *inside +
                     "\"; parts are siblings and data-parent makes the hierarchy");
    }
    if (!part) {
      // Plain groups are transparent: a part wrapped in a group without an id is still found, and
      // `inside` is handed on unchanged.
      CollectParts(child, file, inside, parts);
      continue;
    }
    RigPart p;
    p.name = id;
    p.parent = child.attribute("data-parent").value();
    p.skin = child.attribute("data-skin").value();
    p.slot = child.attribute("data-slot").value();
    if (auto pivot = child.attribute("data-pivot")) {
      p.pivot = Numbers<2>(pivot.value());
      if (!p.pivot) throw SvgError(file + ": part \"" + id + "\": data-pivot: expected \"X Y\"");
    } else if (id != "shadow") {
      throw SvgError(file + ": part \"" + id + "\": missing data-pivot=\"X Y\"");
    }
    parts.push_back(std::move(p));
    // Descends only to refuse nested parts. The pointer into the vector stays valid because a part
    // found below throws before anything is appended.
    CollectParts(child, file, &parts.back().name, parts);
  }
}

// Covers all elements below the root, including those in resource containers that CollectParts
// skips.
void CheckIdsUnique(const pugi::xml_node& node, const std::string& file, std::set<std::string>& seen) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string id = child.attribute("id").value();
    if (!id.empty() && !seen.insert(id).second) throw SvgError(file + ": id \"" + id + "\" is used twice");
    CheckIdsUnique(child, file, seen);
  }
}

// Requires exactly one root, apart from a shadow without a parent, and parent chains that end.
void CheckHierarchy(const RigAttributes& rig, const std::string& file) {
  const RigPart* root = nullptr;
  for (const RigPart& part : rig.parts) {
    if (part.parent.empty()) {
      if (part.name == "shadow") continue;
      if (root) {
        throw SvgError(file + ": part \"" + part.name + "\": missing data-parent (\"" + root->name +
                       "\" is already the root)");
      }
      root = &part;
    } else if (rig.Find(part.parent) < 0) {
      throw SvgError(file + ": part \"" + part.name + "\": data-parent \"" + part.parent + "\" is no part");
    }
  }
  if (!root) throw SvgError(file + ": no root part (a <g id> without data-parent)");
  for (const RigPart& part : rig.parts) {
    const RigPart* at = &part;
    // Without a cycle, a chain among n parts reaches its end in at most n - 1 steps. With 3 parts
    // two steps are enough, so a third step that still finds a parent, followed by another round,
    // proves a loop.
    for (std::size_t steps = 0; !at->parent.empty(); ++steps) {
      if (steps >= rig.parts.size()) {
        throw SvgError(file + ": part \"" + part.name + "\": data-parent makes a cycle");
      }
      // Find cannot return -1 here, since the first loop has established that every named parent
      // exists.
      at = &rig.parts[rig.Find(at->parent)];
    }
  }
}
}  // namespace

int RigAttributes::Find(const std::string& name) const {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

SpriteAttributes ReadSpriteAttributes(const std::string& text, const std::string& file) {
  Doc doc;
  Load(doc, text, file);
  SpriteAttributes a = RootAttributes(doc.svg, file);
  auto box = Numbers<4>(doc.svg.attribute("viewBox").value());
  // Moves the pivot to count from the viewBox corner: with "10 20 64 32" a pivot of 42 36 becomes
  // 32 16.
  if (box && a.pivot) {
    (*a.pivot)[0] -= (*box)[0];
    (*a.pivot)[1] -= (*box)[1];
  }
  return a;
}

RigAttributes ReadRigAttributes(const std::string& text, const std::string& file) {
  Doc doc;
  Load(doc, text, file);
  RigAttributes rig;
  rig.root = RootAttributes(doc.svg, file);
  rig.plan = doc.svg.attribute("data-plan").value();
  std::set<std::string> ids;
  CheckIdsUnique(doc.svg, file, ids);
  CollectParts(doc.svg, file, nullptr, rig.parts);
  if (rig.parts.empty()) throw SvgError(file + ": a figure needs parts (<g id=\"PART\" data-pivot=\"X Y\">)");
  // Pivots are written in the document's coordinates; the rest of the bake counts from the viewBox corner.
  if (auto box = Numbers<4>(doc.svg.attribute("viewBox").value())) {
    for (RigPart& part : rig.parts) {
      // A shadow may have no pivot, so the optional is tested before it is changed.
      if (part.pivot) (*part.pivot)[0] -= (*box)[0], (*part.pivot)[1] -= (*box)[1];
    }
  }
  CheckHierarchy(rig, file);
  return rig;
}

std::string WithHidden(const std::string& text, const std::vector<std::string>& ids) {
  // Returns the text byte for byte, without the reformatting that parsing and saving would bring.
  if (ids.empty()) return text;
  pugi::xml_document xml;
  xml.load_buffer(text.data(), text.size());
  std::set<std::string> hide(ids.begin(), ids.end());
  std::vector<pugi::xml_node> stack{xml.document_element()};
  while (!stack.empty()) {
    pugi::xml_node node = stack.back();
    stack.pop_back();
    if (hide.count(node.attribute("id").value())) {
      // An existing display value is replaced, not duplicated. The children are then skipped,
      // because display="none" already removes the whole subtree from the drawing.
      if (!node.attribute("display")) node.append_attribute("display");
      node.attribute("display") = "none";
      continue;
    }
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) stack.push_back(child);
    }
  }
  std::ostringstream out;
  xml.save(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace bake
