// Figures: every SVG under art/rigs is cut into its parts, which go into the `rigs` atlas (each figure's on
// one page, so that a crowd of it draws with one texture) beside a rigs/NAME.json that places them; the whole
// figure in its setup pose goes into the `portraits` atlas. Then the animation files are checked against the
// figures that use them and copied.
#include <atomic>
#include <map>
#include <optional>
#include <set>

#include "atlas.h"
#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"
#include "engine/data/json.h"
#include "render_cache.h"
#include "step.h"
#include "svg_attributes.h"
#include "svg_render.h"

namespace bake {

namespace {
// Raised whenever what the bake makes of an unchanged figure changes.
constexpr const char* kVersion = "rig-2";
// Raised whenever the rigs atlas is laid out anew from the same parts.
constexpr const char* kLayout = "pages-by-figure";

// Whether the portrait shows this part. A part of another skin is left out, a part without a slot
// is shown, and of the parts sharing a slot only the first in rig.parts is: with sword and axe
// both in slot hand, sword is shown and axe is hidden.
bool InSetupPose(const RigAttributes& rig, const RigPart& part, const std::string& skin) {
  if (!part.skin.empty() && part.skin != skin) return false;
  if (part.slot.empty()) return true;
  for (const RigPart& other : rig.parts) {
    if (other.slot == part.slot) return other.name == part.name;
  }
  return true;
}

// Parts as sprites (ids RIG/PART, pivots at the part's pivot), the portrait last (id RIG), and the rig JSON.
CachedRender RenderFigure(const fs::path& file, const std::string& name) {
  std::string text = ReadFile(file);
  RigAttributes rig = ReadRigAttributes(text, file.string());
  Svg svg(text, file.string());
  const double width = rig.root.width, height = rig.root.height, scale = rig.root.scale;
  // The first skin that any part names, in the order of rig.parts, is the one the portrait wears;
  // it stays empty when no part names one.
  std::string skin;
  for (const RigPart& part : rig.parts) {
    if (skin.empty()) skin = part.skin;
  }
  CachedRender out;
  std::vector<std::array<double, 2>> pivots;
  std::vector<std::string> hidden;
  for (const RigPart& part : rig.parts) {
    Rect bounds;
    SpriteSource sprite;
    sprite.id = name + "/" + part.name;
    sprite.scale = scale;
    sprite.image = svg.RenderElement(part.name, scale, &bounds);
    CheckFitsPage(sprite.image, file.string() + ": part \"" + part.name + "\"");
    // Pivots are in the figure's own units with y down, and a part without one turns about the
    // centre of its bounds: x 20 and width 40 give 40.
    std::array<double, 2> pivot =
        part.pivot.value_or(std::array<double, 2>{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    sprite.pivot_x = pivot[0] - bounds.x;
    // Measured up from the bottom edge of the bounds: with y 10, height 40 and a pivot at 30, that
    // is 50 - 30 = 20.
    sprite.pivot_y = bounds.y + bounds.height - pivot[1];
    // Kept in step with rig.parts, so that index i and a parent's index from Find address the same
    // part below.
    pivots.push_back(pivot);
    out.sprites.push_back(std::move(sprite));
    if (!InSetupPose(rig, part, skin)) hidden.push_back(part.name);
  }
  SpriteSource portrait;
  portrait.id = name;
  portrait.scale = scale;
  portrait.image =
      hidden.empty() ? svg.Render(scale) : Svg(WithHidden(text, hidden), file.string()).Render(scale);
  CheckFitsPage(portrait.image, file.string());
  portrait.pivot_x = width / 2;
  // Must stay last: BakeFigures takes the portrait off the back and treats the rest as parts.
  out.sprites.push_back(std::move(portrait));

  ember::Json json;
  json.Set("name", name);
  json.Set("atlas", "rigs");
  if (!rig.plan.empty()) json.Set("plan", rig.plan);
  json.Set("size", ember::Json::Array{width, height});
  ember::Json& parts = json.Set("parts", ember::Json::MakeArray());
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    const RigPart& part = rig.parts[i];
    // Positions are relative to the parent's pivot, and y flips to point up. In a 200 by 300
    // figure a root with its pivot at (100, 180) gets (0, 120), and its child at (120, 150) gets
    // (20, 30).
    int parent = rig.Find(part.parent);
    // Y up; a root counts from the figure's origin at the bottom centre.
    std::array<double, 2> base = parent < 0 ? std::array<double, 2>{width / 2, height} : pivots[parent];
    parts.PushBack(ember::Json::Object{{"name", part.name},
                                       {"parent", part.parent},
                                       {"x", pivots[i][0] - base[0]},
                                       {"y", base[1] - pivots[i][1]},
                                       {"sprite", name + "/" + part.name},
                                       {"skin", part.skin},
                                       {"slot", part.slot}});
  }
  out.text = ember::WriteJsonText(json, {.indent = 1}) + "\n";
  return out;
}

void RemoveOthers(const fs::path& dir, const std::string& suffix, const std::set<std::string>& keep) {
  if (!fs::exists(dir)) return;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (file.size() > suffix.size() && file.ends_with(suffix) && !keep.count(file)) fs::remove(entry.path());
  }
}

struct Figure {
  std::string name;
  fs::path file;
};

std::vector<Figure> FindFigures(Context& context) {
  std::vector<Figure> figures;
  std::map<std::string, fs::path> seen;
  for (const fs::path& file : FilesWithExtension(context.assets / "art" / "rigs", ".svg")) {
    std::string name = file.stem().string();
    // Outputs are named by the stem alone, so two files of the same stem would write the same
    // rigs/NAME.json. The first found keeps the name; a later one is reported and dropped.
    if (auto [it, fresh] = seen.emplace(name, file); !fresh) {
      context.Error(file, "a figure named \"" + name + "\" is already at " + it->second.string());
      continue;
    }
    figures.push_back({name, file});
  }
  return figures;
}

// Removes the results of figures that are gone, then lets the stamps decide whether anything is
// stale, and only then takes renders from the cache or makes them anew. Rig files are stamped one
// by one, the atlases by a hash over all figures.
void BakeFigures(Context& context, const std::vector<Figure>& figures) {
  fs::path rigs_dir = context.out / "rigs";
  std::set<std::string> outputs;
  for (const Figure& f : figures) outputs.insert(f.name + ".json");
  RemoveOthers(rigs_dir, ".json", outputs);
  if (figures.empty()) {
    RemoveAtlas("rigs", context.out / "atlases");
    RemoveAtlas("portraits", context.out / "atlases");
    return;
  }

  std::vector<fs::path> files;
  for (const Figure& f : figures) files.push_back(f.file);
  Stamps stamps(context, "rigs");
  // kLayout enters only this hash: a new layout makes the atlases stale while the cached renders
  // stay usable.
  std::string all = HashFiles(files, std::string(kVersion) + kLayout);
  fs::path rigs_index = context.out / "atlases" / "rigs.json";
  fs::path portraits_index = context.out / "atlases" / "portraits.json";
  std::vector<std::string> own(figures.size());
  bool stale = stamps.Stale(rigs_index, all) || stamps.Stale(portraits_index, all);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    // The name is hashed too, because the sprite ids and the JSON carry it; a renamed but
    // otherwise unchanged SVG is rendered again.
    own[i] = HashFiles({figures[i].file}, std::string(kVersion) + figures[i].name);
    stale = stamps.Stale(rigs_dir / (figures[i].name + ".json"), own[i]) || stale;
  }
  if (!stale) return;

  RenderCache cache(context.out / ".cache" / "rigs", context.force);
  std::vector<std::optional<CachedRender>> renders(figures.size());
  std::atomic<int> rendered{0};
  // Each task fills only its own element of renders, and the cache locks its own set, so the
  // shared counter is what has to be atomic here.
  ParallelFor(context, figures.size(), [&](std::size_t i) {
    // A hit without sprites is refused, since the portrait is taken from the back later.
    if (auto hit = cache.Get(own[i]); hit && !hit->sprites.empty()) {
      renders[i] = std::move(*hit);
      return;
    }
    renders[i] = RenderFigure(figures[i].file, figures[i].name);
    cache.Put(own[i], *renders[i]);
    ++rendered;
  });
  std::vector<SpriteSource> parts, portraits;
  bool complete = true;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    // An empty element means that this figure's task did not finish. The other figures' JSON is
    // still written, but the atlases need every figure and wait.
    if (!renders[i]) {
      complete = false;
      continue;
    }
    fs::path json = rigs_dir / (figures[i].name + ".json");
    if (stamps.Stale(json, own[i])) {
      WriteFileAtomically(json, renders[i]->text);
      stamps.Done(json, own[i]);
    }
    portraits.push_back(std::move(renders[i]->sprites.back()));
    renders[i]->sprites.pop_back();
    // A figure's parts share a page, and figures of one kind (enemies, heroes, effects) lie together.
    const std::string group =
        fs::relative(figures[i].file, context.assets / "art" / "rigs").replace_extension().generic_string();
    // All parts of one figure carry the same group; art/rigs/enemies/wolf.svg gives enemies/wolf.
    for (SpriteSource& s : renders[i]->sprites) {
      s.group = group;
      parts.push_back(std::move(s));
    }
  }
  if (!complete) return;  // reported; the atlases stay stale so the next bake tries again
  WriteAtlasesTogether(context.out / "atlases",
                       {{"rigs", std::move(parts)}, {"portraits", std::move(portraits)}});
  // Stamped only after both atlases are written, so a throw before this leaves them stale for the
  // next bake.
  stamps.Done(rigs_index, all);
  stamps.Done(portraits_index, all);
  // Every figure's hash has passed through Get by now, so this deletes just the renders of earlier
  // contents or names.
  cache.Prune();
  context.Log("rigs: " + std::to_string(figures.size()) + " figures, " + std::to_string(rendered) +
              " rendered");
}

// A plan's clips may drive parts that only some of its figures have (a prop, a tail); a name that none of
// them has is a mistake. Slots likewise.
void CheckPlan(const ember::anim::ClipSet& plan, const std::vector<ember::anim::RigData>& figures,
               const fs::path& file, const Context& context) {
  auto any = [&](auto has) { return std::any_of(figures.begin(), figures.end(), has); };
  std::string users;
  for (const auto& rig : figures) users += (users.empty() ? "" : ", ") + rig.name;
  for (const ember::anim::Clip& clip : plan.clips) {
    std::string at = file.string() + ": /clips/" + clip.name;
    for (const ember::anim::BoneTrack& track : clip.bones) {
      if (!any([&](const auto& rig) { return rig.Find(track.bone) >= 0; })) {
        context.Error(at + "/bones/" + track.bone + ": no figure of this plan (" + users + ") has a part \"" +
                      track.bone + "\"");
      }
    }
    for (const ember::anim::SlotTrack& track : clip.slots) {
      if (!any([&](const auto& rig) { return rig.HasSlot(track.slot); })) {
        context.Error(at + "/slots/" + track.slot + ": no figure of this plan (" + users + ") has slot \"" +
                      track.slot + "\"");
        continue;
      }
      for (std::size_t i = 0; i < track.keys.size(); ++i) {
        const std::string& part = track.keys[i].attachment;
        // An empty attachment needs no part. Otherwise one and the same figure must have the part
        // and have it in this track's slot: a part sword in slot back does not satisfy a key in
        // slot hand.
        bool known = part.empty() || any([&](const auto& rig) {
                       int bone = rig.Find(part);
                       return bone >= 0 && rig.bones[bone].slot == track.slot;
                     });
        if (!known) {
          context.Error(at + "/slots/" + track.slot + "/" + std::to_string(i) + "/1: \"" + part +
                        "\" is a part of slot \"" + track.slot + "\" in no figure of this plan");
        }
      }
    }
  }
}

// Every clip file must read cleanly. A figure's own file must name only its parts and slots; a plan's file
// only names that some figure of the plan has.
void CheckAnimations(Context& context, const std::vector<Figure>& figures) {
  fs::path dir = context.assets / "animations";
  std::map<std::string, std::pair<fs::path, ember::anim::ClipSet>> sets;
  std::set<std::string> copies;
  for (const fs::path& file : FilesWithExtension(dir, ".json")) {
    std::string base = file.filename().string();
    if (!base.ends_with(".anim.json") || file.parent_path() != dir) {
      context.Error(file, "animation files are animations/NAME.anim.json");
      continue;
    }
    try {
      std::string text = ReadFile(file);
      // The key is the file name less the 10 characters of .anim.json, so wolf.anim.json is kept
      // as wolf and can be matched to a figure or a plan.
      sets.emplace(base.substr(0, base.size() - 10),
                   std::pair{file, ember::anim::ClipSet::Parse(text, file.string())});
      fs::path copy = context.out / "animations" / base;
      if (!fs::exists(copy) || ReadFile(copy) != text) WriteFileAtomically(copy, text);
      // Reached only when parsing and copying succeeded; a file that fails is not listed, and
      // RemoveOthers then deletes its earlier copy.
      copies.insert(base);
    } catch (const std::exception& e) {
      context.Error(std::string(e.what()));
    }
  }
  RemoveOthers(context.out / "animations", ".anim.json", copies);
  std::map<std::string, std::vector<ember::anim::RigData>> plans;
  for (const Figure& figure : figures) {
    fs::path rig_file = context.out / "rigs" / (figure.name + ".json");
    if (!fs::exists(rig_file)) continue;  // its bake failed and said why
    try {
      ember::anim::RigData rig = ember::anim::RigData::Load(rig_file);
      if (auto own = sets.find(figure.name); own != sets.end()) {
        own->second.second.CheckAgainst(rig, own->second.first.string());
      }
      if (rig.plan.empty()) continue;
      if (!sets.count(rig.plan)) {
        context.Error(figure.file,
                      "data-plan \"" + rig.plan + "\": there is no animations/" + rig.plan + ".anim.json");
        continue;
      }
      // Collected here and checked after the loop, because a name is wrong only if none of the
      // plan's figures has it. Only plans found in sets get this far, so sets.at below finds them.
      plans[rig.plan].push_back(std::move(rig));
    } catch (const std::exception& e) {
      context.Error(std::string(e.what()));
    }
  }
  for (const auto& [plan, users] : plans)
    CheckPlan(sets.at(plan).second, users, sets.at(plan).first, context);
}

class RigStep final : public Step {
 public:
  std::string Name() const override { return "rigs"; }
  int Order() const override { return 20; }
  // A failed bake of the figures is reported and does not stop the animation check, which reads
  // the rig files that BakeFigures left in the output folder and therefore comes second.
  void Run(Context& context) override {
    std::vector<Figure> figures = FindFigures(context);
    try {
      BakeFigures(context, figures);
    } catch (const std::exception& e) {
      context.Error(std::string(e.what()));
    }
    CheckAnimations(context, figures);
  }
};
BAKE_STEP(RigStep);
}  // namespace

}  // namespace bake
