#include "engine/data/clone.h"

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"

namespace ember {

namespace detail {
ObjectId RemapId(ObjectId id, const CloneContext& context) {
  auto it = context.clones.find(id);
  return it == context.clones.end() ? id : it->second;
}
}  // namespace detail

namespace {

struct Pair {
  const Component* original;
  Component* clone;
};

void CopyStructure(const Node& original, Node& clone, CloneContext& context, std::vector<Pair>& components) {
  context.clones.emplace(original.Id(), clone.Id());
  clone.SetPosition(original.Position());
  clone.SetRotation(original.Rotation());
  clone.SetScale(original.Scale());
  for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
    const Component& component = original.ComponentAt(i);
    const TypeInfo& type = component.Type();
    if (&type == &Component::StaticType() || !type.create) {
      throw std::logic_error("cannot clone " + original.Path() + ": its component " + std::string(type.name) +
                             " is not a described class that can be created");
    }
    Component& copy = clone.AddComponent(type);
    context.clones.emplace(component.Id(), copy.Id());
    components.push_back({&component, &copy});
  }
  for (std::size_t i = 0; i < original.ChildCount(); ++i) {
    const Node& child = original.Child(i);
    if (child.IsDestroying()) continue;
    Node& copy = clone.AddChild(child.Name());
    copy.SetActive(child.ActiveSelf());
    CopyStructure(child, copy, context, components);
  }
}

}  // namespace

Node& Clone(const Node& original, Node& parent) {
  Node& root = parent.AddChild(original.Name());
  root.SetActive(false);
  CloneContext context;
  std::vector<Pair> components;
  try {
    CopyStructure(original, root, context, components);
  } catch (...) {
    root.Destroy();
    throw;
  }
  // Fields are copied once every clone exists, so references anywhere inside remap.
  for (const Pair& pair : components) {
    pair.original->Type().ForEachField([&](const Field& field) {
      field.codec().copy(field.access(pair.clone), field.access(const_cast<Component*>(pair.original)),
                         context);
    });
    pair.clone->SetEnabled(pair.original->Enabled());
  }
  root.SetActive(original.ActiveSelf());
  return root;
}

}  // namespace ember
