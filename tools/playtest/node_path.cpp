/*
 * Resolves a slash-separated path to live nodes by narrowing a set one segment at a time. The path
 * is cut into segments, the first is tried against the scenes, and later ones are searched below
 * the nodes found so far. Nodes are tested by name or component class, and hidden ones are passed
 * over. Nothing is cached, so a call reflects the tree as it stands.
 */
#include "node_path.h"

#include <deque>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"

namespace ember::playtest {
namespace {

bool Visible(const Node& node) { return node.ActiveInHierarchy() && !node.IsDestroying(); }

// Matches among the children, or else anywhere below, shallowest first.
void Step(const Node& from, std::string_view segment, std::vector<Node*>& out) {
  // `out` may already hold matches from another start node, so success is judged by growth, not by
  // emptiness.
  std::size_t before = out.size();
  for (std::size_t i = 0; i < from.ChildCount(); ++i) {
    Node& child = from.Child(i);
    if (Visible(child) && SegmentMatches(child, segment)) out.push_back(&child);
  }
  if (out.size() > before) return;
  std::deque<const Node*> queue;
  for (std::size_t i = 0; i < from.ChildCount(); ++i) queue.push_back(&from.Child(i));
  while (!queue.empty()) {
    const Node* node = queue.front();
    queue.pop_front();
    // A hidden node drops out with its whole branch, since its children are never queued.
    if (!Visible(*node)) continue;
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
      Node& child = node->Child(i);
      if (Visible(child) && SegmentMatches(child, segment)) out.push_back(&child);
      // Queued even when it matched, so a match nested inside another match is found too.
      queue.push_back(&child);
    }
  }
}

// The views point into `path`, which must outlive them. Empty pieces are dropped: "/A//B/" gives A
// and B.
std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> segments;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    if (!segment.empty()) segments.push_back(segment);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return segments;
}

}  // namespace

bool SegmentMatches(const Node& node, std::string_view segment) {
  if (node.Name() == segment) return true;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    for (const TypeInfo* type = &node.ComponentAt(i).Type(); type; type = type->base) {
      if (type->name == segment) return true;
    }
  }
  return false;
}

std::vector<Node*> FindNodes(const Engine& engine, std::string_view path) {
  std::vector<std::string_view> segments = Segments(path);
  std::vector<Node*> current;
  if (segments.empty()) return current;
  // The first segment may be a scene itself, or anything in one.
  for (std::size_t i = 0; i < engine.SceneCount(); ++i) {
    Node& scene = engine.SceneAt(i);
    if (!Visible(scene)) continue;
    // A scene that matches is taken itself, and its inside is not searched for this segment.
    if (SegmentMatches(scene, segments[0])) {
      current.push_back(&scene);
    } else {
      Step(scene, segments[0], current);
    }
  }
  for (std::size_t s = 1; s < segments.size() && !current.empty(); ++s) {
    std::vector<Node*> next;
    for (Node* node : current) Step(*node, segments[s], next);
    current.clear();
    for (Node* node : next) {  // two routes may reach the same node
      if (std::find(current.begin(), current.end(), node) == current.end()) current.push_back(node);
    }
  }
  return current;
}

std::optional<std::string> NodeText(const Node& node) {
  const Codec& string_codec = CodecOf<std::string>();
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    const Field* field = component.Type().FindField("text");
    // The codec's address proves the field is a std::string before the cast; a `text` field of
    // another type is skipped.
    if (field && &field->codec() == &string_codec)
      return *static_cast<const std::string*>(field->access(&component));
  }
  return std::nullopt;
}

Node* FindNode(const Engine& engine, std::string_view path) {
  std::vector<Node*> found = FindNodes(engine, path);
  return found.empty() ? nullptr : found.front();
}

}  // namespace ember::playtest
