// Templates: screens, widgets and prefabs written as XML under the assets' templates/ folder and found by
// name, the path without ".xml" ("UI/Popup"). Each element is a node: its tag names a component class (a new
// node with that component) or another template (an instance of it, whose values the element overrides).
// Attributes set the node (id, active, position, rotation, scale), add components (with="Image Button"),
// and set fields of its components by name. References bind to the descendant whose id is the field's name
// unless the attribute gives a path; events call a method by name on the nearest component up the tree
// that has it. docs/templates.md describes the format.
//
// Templates parse once and are cached. Every mistake in one is a ContentError "FILE: line N: what was
// expected"; nothing is guessed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Node;

class Templates {
 public:
  // Reads templates from `folder`/**/*.xml as they are needed.
  explicit Templates(std::string folder);
  ~Templates();
  Templates(const Templates&) = delete;
  Templates& operator=(const Templates&) = delete;

  // Adds or replaces a template from text, as if it were the file NAME.xml.
  void AddSource(std::string name, std::string xml);

  // A new instance as the last child of `parent`. The tree is built inactive, its fields set and its
  // references bound, then switched on: when it ends up active, Awake and OnEnable have run before this
  // returns and Start runs on the next frame. On an error nothing is added under `parent`.
  Node& Instantiate(std::string_view name, Node& parent);

  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;  // sorted

  // Builds every template, inactive and away from any scene, so no hook runs. One message per broken
  // template; empty when all are sound.
  std::vector<std::string> CheckAll();

  struct Impl;  // the catalogue and its cache, known only to the .cpp

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ember
