/*
 * Copies a subtree in two passes. CopyStructure first makes the nodes and components and maps each
 * original's id to its clone's; Clone then copies the fields through their codecs, which get that
 * map. Method calls bound by a template are kept in one registry for the program, where CopyCalls
 * finds an original's calls and connects the same ones on its clone. The registry has no lock, so
 * its users must share a thread.
 */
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

struct CallKey {
  ObjectId owner;
  // Compared by address, so it must be the Field held in the class's TypeInfo, not a copy of it.
  const Field* field;
  friend bool operator==(const CallKey&, const CallKey&) = default;
};
struct CallKeyHash {
  std::size_t operator()(const CallKey& key) const {
    return std::hash<ObjectId>()(key.owner) * 31 + std::hash<const void*>()(key.field);
  }
};
struct Call {
  ObjectId target;
  const Method* method;
};

class CallRegistry {
 public:
  void Remember(CallKey key, Call call) {
    if (calls_.size() >= prune_at_) Prune();
    calls_[key].push_back(call);
  }
  const std::vector<Call>* Find(CallKey key) const {
    auto it = calls_.find(key);
    return it == calls_.end() ? nullptr : &it->second;
  }

 private:
  // Entries of destroyed owners go once the table has doubled since the last sweep.
  void Prune() {
    std::erase_if(calls_, [](const auto& entry) { return !Object::Find(entry.first.owner); });
    // With 100 entries left the next sweep waits for 200; with 10 it waits for 64, so sweeps stay
    // rare beside inserts.
    prune_at_ = std::max<std::size_t>(64, calls_.size() * 2);
  }

  std::unordered_map<CallKey, std::vector<Call>, CallKeyHash> calls_;
  std::size_t prune_at_ = 64;
};

CallRegistry& Calls() {
  static CallRegistry registry;
  return registry;
}

void CopyCalls(const Component& original, Component& clone, const Field& field, const CloneContext& context) {
  const std::vector<Call>* calls = Calls().Find({original.Id(), &field});
  if (!calls) return;
  std::vector<Call> copies = *calls;  // connecting may add to the registry
  for (const Call& call : copies) {
    ObjectId target_id = detail::RemapId(call.target, context);
    auto* target = dynamic_cast<Component*>(Object::Find(target_id));
    if (!target) continue;  // the target is gone; so is the original's listener
    // The method's call casts this pointer back to the class that declares the method, which holds
    // because described classes use single inheritance.
    field.codec().connect(field.access(&clone), *target, static_cast<void*>(target), call.method->call);
    // The clone's call is remembered too, so a clone of the clone also gets it.
    RememberCall(clone.Id(), field, target_id, *call.method);
  }
}

struct Pair {
  const Component* original;
  Component* clone;
};

void CopyStructure(const Node& original, Node& clone, CloneContext& context, std::vector<Pair>& components) {
  // Nodes enter the map as well as components, so a reference to either can be remapped.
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
    // A child being destroyed gets no clone and no map entry, so references into it keep their
    // original target.
    if (child.IsDestroying()) continue;
    Node& copy = clone.AddChild(child.Name());
    copy.SetActive(child.ActiveSelf());
    CopyStructure(child, copy, context, components);
  }
}

}  // namespace

void RememberCall(ObjectId owner, const Field& field, ObjectId target, const Method& method) {
  Calls().Remember({owner, &field}, {target, &method});
}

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
      // access takes a mutable object, hence the cast; the codec receives the source as const.
      field.codec().copy(field.access(pair.clone), field.access(const_cast<Component*>(pair.original)),
                         context);
      if (field.codec().connect) CopyCalls(*pair.original, *pair.clone, field, context);
    });
    pair.clone->SetEnabled(pair.original->Enabled());
  }
  root.SetActive(original.ActiveSelf());
  return root;
}

}  // namespace ember
