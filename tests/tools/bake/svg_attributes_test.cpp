/*
 * Checks what is read from the attributes of an SVG: whole rigs through ReadRigAttributes, single
 * sprites through ReadSpriteAttributes, and the rewritten text that WithHidden returns. Figure
 * wraps part markup in a root with a viewBox 100 wide and 120 high, and the sizes and limits
 * expected of its documents follow from that box. Bad input has to end in an SvgError; for rigs
 * the message is checked too.
 */
#include "svg_attributes.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

// `root` lands inside the opening tag and so holds attributes, while `parts` becomes the content.
// The first literal ends in a space, which keeps an added attribute apart from the viewBox.
std::string Figure(const std::string& parts, const std::string& root = "") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 120" )" + root + ">" + parts + "</svg>";
}

TEST(RigAttributes, ReadsPartsInDrawingOrder) {
  // The swirl has an id but sits in defs, and the belt has one but lies inside the body without
  // data- attributes; neither counts among the five parts. The group with the stroke has no id and
  // is looked through. The arm comes before its parent, so a part may name one that is drawn
  // later.
  RigAttributes rig = ReadRigAttributes(Figure(R"(<defs><g id="swirl"/></defs>
                <ellipse id="shadow" cx="50" cy="110" rx="30" ry="6"/>
                <g stroke="#2b1b3d">
                  <g id="arm" data-parent="body" data-pivot="60 70"><path d="M0 0h1"/></g>
                  <g id="body" data-pivot="50 100"><circle id="belt" r="3"/></g>
                  <g id="sword" data-parent="arm" data-pivot="70 70" data-slot="weapon"/>
                  <g id="hat" data-parent="body" data-pivot="50 20" data-skin="winter"/>
                </g>)",
                                               R"(data-scale="2" data-plan="walker")"),
                                        "knight.svg");
  // The size stays in viewBox units: the scale of 2 is reported beside it, not multiplied in.
  EXPECT_EQ(rig.root.width, 100);
  EXPECT_EQ(rig.root.height, 120);
  EXPECT_EQ(rig.root.scale, 2);
  EXPECT_EQ(rig.plan, "walker");
  // Fatal on a mismatch, since the lines below index up to parts[4].
  ASSERT_EQ(rig.parts.size(), 5u);
  std::vector<std::string> names;
  for (const RigPart& part : rig.parts) names.push_back(part.name);
  EXPECT_EQ(names, std::vector<std::string>({"shadow", "arm", "body", "sword", "hat"}));
  EXPECT_FALSE(rig.parts[0].pivot);  // the shadow may take its centre
  EXPECT_EQ(rig.parts[0].parent, "");
  EXPECT_EQ(rig.parts[1].parent, "body");
  EXPECT_EQ(*rig.parts[1].pivot, (std::array<double, 2>{60, 70}));
  EXPECT_EQ(rig.parts[3].slot, "weapon");
  EXPECT_EQ(rig.parts[4].skin, "winter");
}

TEST(RigAttributes, PivotsCountFromTheViewBoxCorner) {
  RigAttributes rig = ReadRigAttributes(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 120"><g id="body" data-pivot="0 0"/></svg>)",
      "x.svg");
  // The corner is subtracted: 0 - (-50) = 50 and 0 - (-100) = 100.
  EXPECT_EQ(*rig.parts[0].pivot, (std::array<double, 2>{50, 100}));
}

TEST(RigAttributes, BrokenFiguresNameTheFileAndThePart) {
  // A valid root part, so that in the cases built on it the fault lies in what is added.
  std::string body = R"(<g id="body" data-pivot="50 100"/>)";
  struct Case {
    std::string svg, expected;
  } cases[] = {
      {"<svg", "knight.svg: byte"},
      {"<html/>", "knight.svg: the root element must be <svg>"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="body" data-pivot="1 1"/></svg>)",
       "knight.svg: <svg>: expected a viewBox"},
      {Figure(body + R"(<g id="arm" data-parent="torso" data-pivot="1 1"/>)"),
       "knight.svg: part \"arm\": data-parent \"torso\" is no part"},
      {Figure(body + R"(<g id="arm" data-parent="body"/>)"), "knight.svg: part \"arm\": missing data-pivot"},
      {Figure(body + R"(<g id="arm" data-parent="body" data-pivot="1"/>)"),
       "knight.svg: part \"arm\": data-pivot: expected \"X Y\""},
      {Figure(body + R"(<g id="body" data-parent="body" data-pivot="1 1"/>)"),
       "knight.svg: id \"body\" is used twice"},
      {Figure(body +
              R"(<g id="a" data-parent="b" data-pivot="1 1"/><g id="b" data-parent="a" data-pivot="1 1"/>)"),
       "knight.svg: part \"a\": data-parent makes a cycle"},
      {Figure(body + R"(<g id="arm" data-pivot="1 1"/>)"),
       "knight.svg: part \"arm\": missing data-parent (\"body\" is already the root)"},
      {Figure(R"(<g id="body" data-pivot="1 1"><g id="eye" data-parent="body" data-pivot="1 1"/></g>)"),
       "knight.svg: part \"eye\" is inside part \"body\""},
      {Figure(R"(<g id="arm" data-parent="arm" data-pivot="1 1"/>)"), "knight.svg: no root part"},
      {Figure("<rect/>"), "knight.svg: a figure needs parts"},
      {Figure(body, R"(data-scale="zero")"), "knight.svg: <svg data-scale>"},
  };
  for (const Case& c : cases) {
    try {
      ReadRigAttributes(c.svg, "knight.svg");
      // Reached when nothing was thrown, so a broken figure that is accepted fails the test and is
      // printed.
      ADD_FAILURE() << "accepted " << c.svg;
    } catch (const SvgError& e) {
      // A substring search lets a case give just the start of a message, as the one ending in
      // "byte" does.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(SpriteAttributes, ReadsScalePivotAndSlice) {
  SpriteAttributes a = ReadSpriteAttributes(
      Figure("<rect/>", R"(data-scale="1.5" data-pivot="10, 20" data-slice="8 6 4 2")"), "button.svg");
  EXPECT_EQ(a.scale, 1.5);
  // Pivot and slice come back in the order written, with or without commas. RenderSprite later
  // turns the pivot's y upwards and reorders the slice.
  EXPECT_EQ(*a.pivot, (std::array<double, 2>{10, 20}));
  EXPECT_EQ(*a.slice, (std::array<double, 4>{8, 6, 4, 2}));
  // A missing pivot stays empty here; RenderSprite puts the centre in its place.
  EXPECT_FALSE(ReadSpriteAttributes(Figure("<rect/>"), "plain.svg").pivot);
  // Left 60 and right 60 make 120, more than the width of 100.
  EXPECT_THROW(ReadSpriteAttributes(Figure("", R"(data-slice="60 0 60 0")"), "b.svg"), SvgError);
  EXPECT_THROW(ReadSpriteAttributes(Figure("", R"(data-pivot="1 2 3")"), "b.svg"), SvgError);
}

TEST(WithHidden, HidesOnlyTheNamedElements) {
  // The b element already has a display value, which must be replaced, while c has none and must
  // gain one.
  std::string svg = WithHidden(Figure(R"(<g id="a"/><g id="b" display="inline"/><g id="c"/>)"), {"b", "c"});
  EXPECT_EQ(svg.find(R"(id="a" display)"), std::string::npos);
  EXPECT_NE(svg.find(R"(id="b" display="none")"), std::string::npos);
  EXPECT_NE(svg.find(R"(id="c" display="none")"), std::string::npos);
}

}  // namespace
}  // namespace bake
