/*
 * Tests Clone on node trees whose components list their fields with DESCRIBE. One tree holds each
 * kind of field and shows what is copied, redirected into the clone or shared; one comes from a
 * template and carries an event bound to a method by name; one holds a component that has no
 * description. The component types here exist only for these tests.
 */
#include "engine/data/clone.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "engine/data/templates.h"
#include "support/reports.h"

namespace ember {
namespace {

// A plain record with no base, hence the void. It is used both by value, where the clone gets its
// own copy, and through a shared_ptr, where both sides keep the same one.
struct CDamage {
  int amount = 0;
  std::vector<std::string> tags;
  DESCRIBE(CDamage, void, amount, tags)
};

class CProjectile : public Component {
 public:
  float speed = 0;
  CDamage damage;
  Ref<Node> trail;        // inside the prefab: follows the clone
  Ref<Node> target;       // outside: stays
  Ref<CProjectile> self;  // the component itself
  std::vector<Ref<Node>> sparks;
  std::shared_ptr<CDamage> shared;
  Property<int> hits;
  // Left out of DESCRIBE, so it isn't copied. The original wakes inside AddComponent, before its
  // speed is set, and keeps false; true on a clone can only come from the clone's own Awake.
  bool awake_with_speed = false;

 protected:
  void Awake() override { awake_with_speed = speed == 7.5f; }

  DESCRIBE(CProjectile, Component, speed, damage, trail, target, self, sparks, shared, hits)
};

// Has no fields: it only shows that components on child nodes, even inactive ones, are cloned too.
class CMarker : public Component {
 public:
  DESCRIBE(CMarker, Component)
};

TEST(Clone, CopiesFieldsAndRemapsReferencesInsideTheSubtreeOnly) {
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Node& enemy = scene.AddChild("Enemy");
  Node& prefab = scene.AddChild("Arrow");
  prefab.SetPosition({3, 4});
  Node& trail = prefab.AddChild("Trail");
  trail.SetActive(false);
  trail.AddComponent<CMarker>();
  auto& projectile = prefab.AddComponent<CProjectile>();
  projectile.speed = 7.5f;
  projectile.damage = {12, {"fire"}};
  projectile.trail = &trail;
  projectile.target = &enemy;
  projectile.self = &projectile;
  // One reference inside the prefab and one outside in the same list, so each element has to be
  // remapped on its own.
  projectile.sparks = {&trail, &enemy};
  projectile.shared = std::make_shared<CDamage>();
  projectile.hits.Set(3);

  Node& copy = Clone(prefab, scene);
  auto* cloned = copy.GetComponent<CProjectile>();
  ASSERT_TRUE(cloned);
  EXPECT_NE(cloned, &projectile);
  EXPECT_TRUE(cloned->awake_with_speed) << "a clone wakes with its fields already copied";
  EXPECT_EQ(copy.Position(), Vec2(3, 4));
  EXPECT_EQ(cloned->damage.amount, 12);
  EXPECT_EQ(cloned->damage.tags, std::vector<std::string>{"fire"});
  Node* cloned_trail = copy.Find("Trail");
  ASSERT_TRUE(cloned_trail);
  EXPECT_FALSE(cloned_trail->ActiveSelf());
  EXPECT_TRUE(cloned_trail->GetComponent<CMarker>());
  EXPECT_EQ(cloned->trail.Get(), cloned_trail);
  EXPECT_EQ(cloned->target.Get(), &enemy);
  EXPECT_EQ(cloned->self.Get(), cloned);
  EXPECT_EQ(cloned->sparks, (std::vector<Ref<Node>>{cloned_trail, &enemy}));
  EXPECT_EQ(cloned->shared, projectile.shared) << "a shared record stays shared";
  EXPECT_EQ(cloned->hits.Value(), 3);
  EXPECT_EQ(projectile.trail.Get(), &trail) << "the original is untouched";
}

class CPanel : public Component {
 public:
  int closed = 0;
  void Close() { ++closed; }
  // Lists Close by name, which is how the onClick="Close" in the template below finds it.
  static void DescribeMore(TypeInfo& info) { info.methods.push_back(EMBER_METHOD(CPanel, Close)); }
  DESCRIBE(CPanel, Component)
};

class CButton : public Component {
 public:
  Event<> onClick;
  DESCRIBE(CButton, Component, onClick)
};

TEST(Clone, ACloneOfATemplateCallsItsOwnCopyOfTheMethod) {
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Templates templates("");
  // The id becomes the node's name, which Find("close") looks up later.
  templates.AddSource("Panel", R"(<CPanel><CButton id="close" onClick="Close"/></CPanel>)");
  Node& original = templates.Instantiate("Panel", scene);
  Node& copy = Clone(Clone(original, scene), scene);  // a clone of a clone too
  copy.Find("close")->GetComponent<CButton>()->onClick.Invoke();
  // One click must reach the copy's panel alone. A binding carried over unchanged would have
  // raised the original's count instead.
  EXPECT_EQ(copy.GetComponent<CPanel>()->closed, 1);
  EXPECT_EQ(original.GetComponent<CPanel>()->closed, 0);
}

TEST(Clone, AComponentThatCannotBeCreatedFromItsDescriptionIsAnError) {
  // Has no DESCRIBE, so Clone has nothing to create a second one from.
  struct Plain : Component {};
  Engine engine;
  Node& scene = engine.CreateScene("Scene");
  Node& original = scene.AddChild("Thing");
  original.AddComponent<Plain>();
  std::size_t before = scene.ChildCount();
  EXPECT_THROW(Clone(original, scene), std::logic_error);
  // Destroyed nodes go at the end of a frame, so a half-built copy may stay until then. After it
  // the scene must be back to its earlier child count.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(scene.ChildCount(), before);
}

}  // namespace
}  // namespace ember
