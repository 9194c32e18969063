// Cloning: a deep copy of a node's subtree, with every described field of every component copied. A
// reference that points inside the original subtree points to the matching clone; one that points outside
// stays. An event keeps the method calls a template gave it; other listeners are code and are not copied.
// Pools use it to make more of a prefab.
#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace ember {

class Node;
struct Field;
struct Method;

struct CloneContext {
  std::unordered_map<ObjectId, ObjectId> clones;  // original node or component -> its clone
};

// An event field that a template bound to a method: a clone binds its own copy to the matching target (the
// clone of the target when it lies inside the cloned subtree).
void RememberCall(ObjectId owner, const Field& field, ObjectId target, const Method& method);

// The copy is the last child of `parent`. It is built inactive and switched on at the end (when the original
// is active itself), so its components wake with all their fields set. Throws std::logic_error for a
// component whose class is not described or cannot be created.
Node& Clone(const Node& original, Node& parent);

}  // namespace ember
