/*
 * Builds artifact kinds by name and writes a level's value into description texts. One table ties
 * each kind's enum value to its lower-case name and its described class. Creation goes from the
 * name through that table to the type registry, and the class-name lookup reads the same rows from
 * the enum side. Formatting computes the level's number, turns it into text and puts it, coloured,
 * in place of the placeholder; kinds with a second number run another pass over the first one's
 * result.
 */
#include "config/artifact_type.h"

#include <array>

#include "foundation/big_number.h"
#include "foundation/extension_text.h"

namespace emberwall {
namespace {

struct KindName {
  EArtifactType type;
  std::string_view name;   // lower case, as kinds are created from text
  std::string_view klass;  // the described class
};

constexpr std::array<KindName, 20> kKinds{{
    {EArtifactType::Dagger, "dagger", "DaggerArtifact"}, {EArtifactType::Dart, "dart", "DartArtifact"},
    {EArtifactType::Boot, "boot", "BootArtifact"},       {EArtifactType::Stone, "stone", "StoneArtifact"},
    {EArtifactType::Sword, "sword", "SwordArtifact"},    {EArtifactType::Statue, "statue", "StatueArtifact"},
    {EArtifactType::Cloak, "cloak", "CloakArtifact"},    {EArtifactType::Ball, "ball", "BallArtifact"},
    {EArtifactType::Pillar, "pillar", "PillarArtifact"}, {EArtifactType::Pipe, "pipe", "PipeArtifact"},
    {EArtifactType::Skull, "skull", "SkullArtifact"},    {EArtifactType::Ring, "ring", "RingArtifact"},
    {EArtifactType::Urn, "urn", "UrnArtifact"},          {EArtifactType::Bottle, "bottle", "BottleArtifact"},
    {EArtifactType::Medal, "medal", "MedalArtifact"},    {EArtifactType::Pot, "pot", "PotArtifact"},
    {EArtifactType::Fruit, "fruit", "FruitArtifact"},    {EArtifactType::Head, "head", "HeadArtifact"},
    {EArtifactType::Fang, "fang", "FangArtifact"},       {EArtifactType::Hand, "hand", "HandArtifact"},
}};

}  // namespace

// Levels of 0 or less take no step, rather than a step backwards. With base 10 and scale 2.5,
// level 3 gives 10 + 2.5 x 2 = 15 and level 0 gives 10.
float ArtifactType::ShownValue(int level) const {
  float step = level > 0 ? scaleValue * static_cast<float>(level - 1) : 0.0f;
  return baseValue + step;
}

std::string ArtifactType::FillPlaceholder(std::string_view text, std::string_view placeholder,
                                          std::string_view value, const ember::Color& buff) {
  std::string colour = HexColor(buff);
  std::string out;
  std::size_t done = 0;  // text before this is already in `out`
  // The search runs over the original text from `done` on, so an inserted value is not scanned
  // again. `placeholder` must not be empty, or `done` could stop advancing.
  for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
       at = text.find(placeholder, done)) {
    std::string_view before;
    std::size_t start = at;
    // `at > done` keeps the index from going below 0 and leaves alone a sign the previous match
    // took: in "{0}%{0}" the "%" goes to the first value only.
    if (at > done && (text[at - 1] == '+' || text[at - 1] == '%')) {
      before = text.substr(at - 1, 1);
      start = at - 1;
    }
    std::size_t end = at + placeholder.size();
    std::string_view after;
    // `end++` hands the old position to substr and then steps past the "%", so "+{0}%" with 12
    // becomes one tag around "+12%".
    if (end < text.size() && text[end] == '%') after = text.substr(end++, 1);
    out.append(text.substr(done, start - done));
    out.append("<color=#").append(colour).append(">");
    out.append(before).append(value).append(after).append("</color>");
    done = end;
  }
  out.append(text.substr(done));
  return out;
}

std::string ArtifactType::FormatDescription(std::string_view description, int level,
                                            const ember::Color& buff) const {
  return FillPlaceholder(description, "{0}", DefaultNumberText(ShownValue(level), 7), buff);
}

std::string ArtifactType::FormatDescription(std::string_view description, int level) const {
  // The call below is virtual, so a kind with a second number gets its "{1}" filled through this
  // overload too.
  ember::Color buff;
  ember::Color::Parse("#" + CurrentDescriptionColors().buff, buff);
  return FormatDescription(description, level, buff);
}

std::string ArtifactTypeWithSecondValue::FormatDescription(std::string_view description, int level,
                                                           const ember::Color& buff) const {
  // The qualified name runs the base version; an unqualified call would come back here without
  // end.
  std::string first = ArtifactType::FormatDescription(description, level, buff);
  return FillPlaceholder(first, "{1}", std::to_string(SecondValue()), buff);
}

std::shared_ptr<ArtifactType> ArtifactType::Create(std::string_view kind_name) {
  for (const KindName& kind : kKinds) {
    if (kind.name != kind_name) continue;
    const ember::TypeInfo* type = ember::TypeInfo::Find(kind.klass);
    if (!type || !type->create) return nullptr;
    // The cast is unchecked: a class named in the table must derive from ArtifactType. The
    // shared_ptr takes ownership of the new object.
    return std::shared_ptr<ArtifactType>(static_cast<ArtifactType*>(type->create()));
  }
  return nullptr;
}

std::string_view ArtifactKindClassName(EArtifactType type) {
  for (const KindName& kind : kKinds) {
    if (kind.type == type) return kind.klass;
  }
  return {};
}

}  // namespace emberwall
