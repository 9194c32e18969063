// Effects with variants name each variant's part by its path from the effect's node ("." for the node
// itself), since a record's references are not read from data; the effect finds them when it wakes.
#pragma once

#include <string>

#include "engine/core/error.h"
#include "engine/core/node.h"

namespace emberwall {

// The T on the node at `path` below `root`; none for an empty path. A path that leads nowhere, or to a node
// without a T, is a content error that names the record: `list[index].field`.
template <typename T>
ember::Ref<T> VariantBelow(ember::Node& root, const std::string& path, const char* list, std::size_t index,
                           const char* field) {
  if (path.empty()) return {};
  ember::Node* node = path == "." ? &root : root.Find(path);
  T* found = node ? node->GetComponent<T>() : nullptr;
  if (!found)
    throw ember::ContentError(root.Path(), std::string(list) + "[" + std::to_string(index) + "]." + field,
                              "a path to a child that has one, found '" + path + "'");
  return found;
}

}  // namespace emberwall
