// The list a system walks each frame: members keep the order they joined in, whoever leaves, rejoins or
// dies, and a walk sees exactly those present when it began.
#include "engine/scene/component_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace ember::scene {
namespace {

struct Member : Component {
  int tag = 0;
};

class ComponentListTest : public ::testing::Test {
 protected:
  Member& Make(int tag) {
    Member& member = scene.AddChild("m").AddComponent<Member>();
    member.tag = tag;
    return member;
  }
  std::vector<int> Walk() {
    std::vector<int> tags;
    list.ForEach([&](Member& member) { tags.push_back(member.tag); });
    return tags;
  }

  Engine engine;
  Node& scene = engine.CreateScene("S");
  ComponentList<Member> list;
};

TEST_F(ComponentListTest, MembersKeepTheirJoiningOrderWhileOthersLeaveAndRejoin) {
  std::vector<Member*> members;
  for (int i = 0; i < 10; ++i) {
    members.push_back(&Make(i));
    list.Add(*members.back());
  }
  for (int i = 0; i < 10; i += 2) list.Remove(*members[static_cast<std::size_t>(i)]);  // past half: compacts
  EXPECT_EQ(Walk(), (std::vector<int>{1, 3, 5, 7, 9}));
  list.Add(*members[4]);
  list.Remove(*members[3]);
  list.Remove(*members[3]);  // a second leave changes nothing
  EXPECT_EQ(Walk(), (std::vector<int>{1, 5, 7, 9, 4}));
  EXPECT_EQ(list.Size(), 5u);  // the walk closed the hole
  EXPECT_EQ(list.FindIf([](Member& m) { return m.tag > 6; }), members[7]);
}

TEST_F(ComponentListTest, AWalkSkipsWhoLeavesDuringItAndLeavesWhoJoinsForTheNext) {
  Member& a = Make(1);
  Member& b = Make(2);
  Member& c = Make(3);
  list.Add(a);
  list.Add(b);
  std::vector<int> seen;
  list.ForEach([&](Member& member) {
    seen.push_back(member.tag);
    if (member.tag == 1) {
      list.Remove(b);
      list.Add(c);
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(Walk(), (std::vector<int>{1, 3}));
}

TEST_F(ComponentListTest, ANewObjectInADeadMembersSlotIsListedOnceAndOnlyWhenItJoins) {
  Member& gone = Make(1);
  list.Add(gone);
  list.Add(Make(2));
  gone.GetNode().Destroy();  // it leaves the list without a Remove
  engine.Frame(0.02);
  Member& next = Make(3);  // likely in the freed slot, under a new generation
  EXPECT_EQ(Walk(), (std::vector<int>{2}));
  list.Add(next);
  EXPECT_EQ(Walk(), (std::vector<int>{2, 3}));
  list.Remove(next);
  EXPECT_EQ(Walk(), (std::vector<int>{2}));
}

}  // namespace
}  // namespace ember::scene
