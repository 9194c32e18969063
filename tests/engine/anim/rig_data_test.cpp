/*
 * Parses figure files and checks the bones, slots and skins that RigData makes of them. The bones
 * keep the order of the file, which is the drawing order, and refer to their parents by index, so
 * a parent may come after its child. ParentFirstOrder gives the separate order needed for
 * composing transforms. Malformed files must throw a ContentError that names the file and the
 * place.
 */
#include "engine/anim/rig_data.h"

#include <gtest/gtest.h>

namespace ember::anim {
namespace {

// Drawing order puts a child (quiver) before its parent (body), as the reference figure does.
constexpr const char* kRig = R"({ "name": "archer", "atlas": "rigs", "plan": "walker", "size": [256, 256],
  "parts": [
    { "name": "quiver", "parent": "body", "x": -38, "y": 26, "sprite": "archer/quiver" },
    { "name": "body", "parent": "", "x": 0, "y": 50, "sprite": "archer/body" },
    { "name": "bow", "parent": "body", "x": 28, "y": 46, "sprite": "archer/bow", "slot": "weapon" },
    { "name": "bow-drawn", "parent": "body", "x": 28, "y": 46, "sprite": "archer/bow-drawn", "slot": "weapon" },
    { "name": "hat", "parent": "body", "x": 0, "y": 60, "sprite": "archer/hat", "skin": "winter" }
  ] })";

TEST(RigData, ReadsPartsInDrawingOrderWithParentsFirstForComposing) {
  RigData rig = RigData::Parse(kRig, "archer.json");
  EXPECT_EQ(rig.name, "archer");
  EXPECT_EQ(rig.plan, "walker");
  EXPECT_EQ(rig.size, Vec2(256, 256));
  ASSERT_EQ(rig.bones.size(), 5u);
  // The quiver's parent comes later in the list, so parents can be resolved only once the names of
  // the later parts are known. -1 marks a bone without a parent.
  EXPECT_EQ(rig.bones[0].parent, 1);
  EXPECT_EQ(rig.bones[1].parent, -1);
  EXPECT_EQ(rig.bones[0].setup, Vec2(-38, 26));
  EXPECT_EQ(rig.Find("bow-drawn"), 3);
  // Find answers -1 for an unknown name, where Require throws.
  EXPECT_EQ(rig.Find("nobody"), -1);
  EXPECT_THROW(rig.Require("nobody"), ContentError);
  EXPECT_EQ(rig.DefaultAttachment("weapon"), "bow");
  EXPECT_FALSE(rig.HasSlot("shield"));
  EXPECT_EQ(rig.DefaultSkin(), "winter");
  std::vector<int> order = rig.ParentFirstOrder();
  ASSERT_EQ(order.size(), 5u);
  // Compares places in the order and not bone indices: body is bone 1 but has to come before
  // quiver, bone 0.
  auto position = [&](int bone) { return std::find(order.begin(), order.end(), bone) - order.begin(); };
  EXPECT_LT(position(1), position(0));
}

TEST(RigData, BadFilesNameTheFileAndThePlace) {
  // Wraps the parts in a valid header, so a case can fail only through its parts.
  auto rig = [](const std::string& parts) {
    return R"({ "name": "x", "atlas": "rigs", "size": [10, 10], "parts": [)" + parts + "] }";
  };
  // A correct part, placed first in some cases so that the error must point at the second,
  // /parts/1.
  std::string body = R"({ "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "x/body" })";
  // Two parts that are each other's parent have no order with parents first, and neither has a
  // part that is its own parent, so both are refused while parsing. A number in quotes is not
  // taken as a number, and fields that are not known are errors rather than being ignored.
  struct Case {
    std::string json, expected;
  } cases[] = {
      {"{", "x.json: 1:2: expected a member name in double quotes"},
      {rig(body + R"(, { "name": "arm", "parent": "torso", "x": 0, "y": 0, "sprite": "x/arm" })"),
       "x.json: /parts/1/parent: no part \"torso\""},
      {rig(body + "," + body), "x.json: /parts/1/name: part \"body\" appears twice"},
      {rig(R"({ "name": "a", "parent": "b", "x": 0, "y": 0, "sprite": "" },
              { "name": "b", "parent": "a", "x": 0, "y": 0, "sprite": "" })"),
       "is its own ancestor"},
      {rig(R"({ "name": "a", "parent": "a", "x": 0, "y": 0, "sprite": "" })"), "\"a\" is its own ancestor"},
      {rig(R"({ "name": "body", "parent": "", "y": 0, "sprite": "x/body" })"),
       "x.json: /parts/0: missing field \"x\""},
      {rig(R"({ "name": "body", "parent": "", "x": "0", "y": 0, "sprite": "x/body" })"),
       "x.json: /parts/0/x: expected a number"},
      {rig(R"({ "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "x/body", "z": 1 })"),
       "x.json: /parts/0/z: unknown field"},
      {R"({ "name": "x", "atlas": "rigs", "size": [10], "parts": [] })",
       "x.json: /size: expected [width, height]"},
  };
  for (const Case& c : cases) {
    // A case passes only if Parse throws and the message contains the expected text; returning
    // normally is recorded as a failure, and the loop goes on to the next case.
    try {
      RigData::Parse(c.json, "x.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ember::anim
