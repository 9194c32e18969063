// How a script names what is on screen: a path of segments separated by '/', each an id (a node's name) or a
// component class (the class itself or any class it derives from). A segment first looks among the children
// of the node reached so far; only when no child matches does it look at every descendant, shallowest first.
// The first segment starts from the scenes' roots. Only nodes that are active in the hierarchy and not being
// destroyed count: a node that is switched off is not on screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {
class Engine;
class Node;
}  // namespace ember

namespace ember::playtest {

// Every node the path names, in tree order.
std::vector<Node*> FindNodes(const Engine& engine, std::string_view path);
// The first of them, or null.
Node* FindNode(const Engine& engine, std::string_view path);
bool SegmentMatches(const Node& node, std::string_view segment);
// The text a node shows: the `text` field of one of its components, or nothing.
std::optional<std::string> NodeText(const Node& node);

}  // namespace ember::playtest
