/*
 * Turns the words and numbers of UI templates into anchors, fill modes, alignments and insets and
 * back, and works out the geometry behind the presets. The three enums share one path: a table of
 * spellings goes into a codec template, which searches it by word to read and by value to write.
 * Insets have a codec of their own over a small number parser. Each codec is built on the first
 * request for it and shared from then on.
 */
#include "engine/ui/ui_types.h"

#include <cmath>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/codecs.h"
#include "engine/data/json.h"

namespace ember::ui {

namespace {

struct Spelling {
  std::string_view name;
  int value;
};

// Each value must equal the number of its Anchor enumerator, as the codec casts between the two.
// Where spellings share a value, the first is the one written: 5 reads from "centre" and "center"
// but is written "centre".
constexpr Spelling kAnchors[] = {
    {"none", 0},
    {"top-left", 1},
    {"top", 2},
    {"top-right", 3},
    {"left", 4},
    {"centre", 5},
    {"center", 5},
    {"right", 6},
    {"bottom-left", 7},
    {"bottom", 8},
    {"bottom-right", 9},
    {"stretch", 10},
    {"stretch-top", 11},
    {"stretch-middle", 12},
    {"stretch-bottom", 13},
    {"stretch-left", 14},
    {"stretch-centre", 15},
    {"stretch-center", 15},
    {"stretch-right", 16},
};
constexpr Spelling kFills[] = {{"none", 0}, {"parent", 1}};
// Numbered from top-left as 0, since Alignment has no None. The middle-left alias comes after
// "left", so 3 is written back as "left".
constexpr Spelling kAlignments[] = {
    {"top-left", 0}, {"top", 1},          {"top-right", 2},   {"left", 3},
    {"centre", 4},   {"center", 4},       {"right", 5},       {"bottom-left", 6},
    {"bottom", 7},   {"bottom-right", 8}, {"middle-left", 3}, {"middle-right", 5},
};

std::string Names(std::span<const Spelling> spellings) {
  std::string names;
  for (const Spelling& s : spellings) names += (names.empty() ? "" : ", ") + std::string(s.name);
  return names;
}

// The match is exact, so case and stray spaces count. Fail must not return: no value follows it.
int FromText(std::span<const Spelling> spellings, std::string_view text, ReadContext& context) {
  for (const Spelling& s : spellings) {
    if (s.name == text) return s.value;
  }
  context.Fail("expected one of " + Names(spellings) + ", found '" + std::string(text) + "'");
}

std::string_view NameOf(std::span<const Spelling> spellings, int value) {
  for (const Spelling& s : spellings) {
    if (s.value == value) return s.name;
  }
  return "none";
}

template <typename E, std::size_t N>
Codec SpelledCodec(const Spelling (&table)[N], std::string_view type_name) {
  // The lambdas capture nothing and reach the table through these statics, set once for each pair
  // of E and N. A second table with the same pair would be ignored, and the table must outlive the
  // codec.
  static const Spelling* spellings = table;
  static std::size_t count = N;
  Codec codec{};
  codec.type_name = type_name;
  codec.from_json = [](void* v, const Json& j, ReadContext& c) {
    if (!j.IsString()) c.Fail("expected one of " + Names({spellings, count}));
    *static_cast<E*>(v) = static_cast<E>(FromText({spellings, count}, j.AsString(), c));
  };
  codec.to_json = [](const void* v, Json& o, WriteContext&) {
    o = Json(NameOf({spellings, count}, static_cast<int>(*static_cast<const E*>(v))));
  };
  codec.from_text = [](void* v, std::string_view t, ReadContext& c) {
    *static_cast<E*>(v) = static_cast<E>(FromText({spellings, count}, t, c));
  };
  codec.copy = [](void* t, const void* s, CloneContext&) { *static_cast<E*>(t) = *static_cast<const E*>(s); };
  return codec;
}

Insets InsetsFromText(std::string_view text, ReadContext& context) {
  std::istringstream in{std::string(text)};
  std::vector<float> numbers;
  // In "40; 24" the loop stops at the semicolon, short of the end, so eof() is false and the text
  // is refused. Empty text reaches the end but fails the count.
  for (float n; in >> n;) numbers.push_back(n);
  bool finite = true;
  for (float n : numbers) finite = finite && std::isfinite(n);
  if (!in.eof() || !finite || (numbers.size() != 1 && numbers.size() != 2 && numbers.size() != 4)) {
    context.Fail("expected insets \"A\", \"H V\" or \"L T R B\", found '" + std::string(text) + "'");
  }
  if (numbers.size() == 1) return {numbers[0], numbers[0], numbers[0], numbers[0]};
  // "40 24" gives left 40, top 24, right 40, bottom 24.
  if (numbers.size() == 2) return {numbers[0], numbers[1], numbers[0], numbers[1]};
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

AnchorFrame FrameOf(Anchor anchor) {
  // With min equal to max the anchor is a point, and the pivot sits on it.
  auto point = [](float x, float y) { return AnchorFrame{{x, y}, {x, y}, {x, y}}; };
  switch (anchor) {
    case Anchor::None:
    case Anchor::Centre: return point(0.5f, 0.5f);
    case Anchor::TopLeft: return point(0, 1);
    case Anchor::Top: return point(0.5f, 1);
    case Anchor::TopRight: return point(1, 1);
    case Anchor::Left: return point(0, 0.5f);
    case Anchor::Right: return point(1, 0.5f);
    case Anchor::BottomLeft: return point(0, 0);
    case Anchor::Bottom: return point(0.5f, 0);
    case Anchor::BottomRight: return point(1, 0);
    // Where min and max differ on an axis, the rectangle follows the parent along it: StretchTop
    // runs from (0, 1) to (1, 1), full width with no height, and pivots on the middle of that
    // line.
    case Anchor::Stretch: return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
    case Anchor::StretchTop: return {{0, 1}, {1, 1}, {0.5f, 1}};
    case Anchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}, {0.5f, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}, {0, 0.5f}};
    case Anchor::StretchCentre: return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}, {1, 0.5f}};
  }
  // Reached for a value outside the enumerators; the defaults are the centre point.
  return {};
}

Vec2 FractionOf(Alignment alignment) {
  // Relies on the enumerators running row by row from the top, three to a row. Right is 5: 5 % 3 =
  // 2 gives x = 1, and 5 / 3 = 1 gives y = 0.5.
  int i = static_cast<int>(alignment);
  return {0.5f * static_cast<float>(i % 3), 1 - 0.5f * static_cast<float>(i / 3)};
}

}  // namespace ember::ui

namespace ember {

template <>
const Codec& CodecOf<ui::Anchor>() {
  static const Codec codec = ui::SpelledCodec<ui::Anchor>(ui::kAnchors, "anchor");
  return codec;
}
template <>
const Codec& CodecOf<ui::FillMode>() {
  static const Codec codec = ui::SpelledCodec<ui::FillMode>(ui::kFills, "fill");
  return codec;
}
template <>
const Codec& CodecOf<ui::Alignment>() {
  static const Codec codec = ui::SpelledCodec<ui::Alignment>(ui::kAlignments, "alignment");
  return codec;
}
template <>
const Codec& CodecOf<ui::Insets>() {
  static const Codec codec = [] {
    Codec c{};
    c.type_name = "insets";
    c.from_text = [](void* v, std::string_view t, ReadContext& cx) {
      *static_cast<ui::Insets*>(v) = ui::InsetsFromText(t, cx);
    };
    c.from_json = [](void* v, const Json& j, ReadContext& cx) {
      if (j.IsNumber()) {
        float n = static_cast<float>(j.AsDouble());
        *static_cast<ui::Insets*>(v) = {n, n, n, n};
        return;
      }
      if (!j.IsString()) cx.Fail("expected insets as a number or \"L T R B\"");
      *static_cast<ui::Insets*>(v) = ui::InsetsFromText(j.AsString(), cx);
    };
    c.to_json = [](const void* v, Json& o, WriteContext&) {
      const auto& i = *static_cast<const ui::Insets*>(v);
      std::ostringstream out;
      // The full form is written whatever was read, in the order InsetsFromText takes it: "40 24"
      // comes back as "40 24 40 24".
      out << i.left << ' ' << i.top << ' ' << i.right << ' ' << i.bottom;
      o = Json(out.str());
    };
    c.copy = [](void* t, const void* s, CloneContext&) {
      *static_cast<ui::Insets*>(t) = *static_cast<const ui::Insets*>(s);
    };
    return c;
  }();
  return codec;
}

}  // namespace ember
