/*
 * Draws contact sheets of baked art: pages of labelled cells, each showing a sprite or a posed
 * figure. WriteSheets loads the atlases back from disk, turns ids and figures into Cells and hands
 * them to WritePages, which lays out the grid and calls each cell's painter. A painter holds
 * references and raw pointers to the atlases, rigs and clips, so those must live until WritePages
 * returns. Sprites are painted by Atlas::Paint, for a figure once per visible bone under the
 * matrix that DrawPose builds. Exceptions raised while loading or drawing end up as errors in the
 * context.
 */
#include "sheet.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"
#include "engine/core/error.h"
#include "engine/data/json.h"
#include "image.h"
#include "step.h"

namespace bake {

namespace {
constexpr int kRows = 6;
constexpr int kLabel = 22;  // pixels under each picture for its id
constexpr int kMargin = 8;

struct AtlasSprite {
  int page = 0;
  double x = 0, y = 0, w = 0, h = 0;  // texels
  double size_w = 0, size_h = 0;      // sprite pixels
  double pivot_x = 0, pivot_y = 0;    // sprite pixels, y up
};

// A baked atlas with its pages as cairo surfaces.
class Atlas {
 public:
  // Without an index file the atlas stays empty, so its sheet simply has no cells. Otherwise pages
  // are loaded before sprites, because each sprite's page index is checked against the pages
  // loaded.
  Atlas(const fs::path& dir, const std::string& name) {
    fs::path index = dir / (name + ".json");
    if (!fs::exists(index)) return;
    std::string file = index.string();
    ember::Json json = ember::ParseJson(ReadFile(index), file);
    const ember::Json& page_list = Member(json, file, "", "pages", 0);
    if (!page_list.IsArray()) throw ember::ContentError(file, "/pages", "expected an array of page files");
    const ember::Json::Array& pages = page_list.AsArray();
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (!pages[i].IsString())
        throw ember::ContentError(file, "/pages/" + std::to_string(i), "expected a file name");
      pages_.push_back(Load(dir / pages[i].AsString()));
    }
    const ember::Json& sprites = Member(json, file, "", "sprites", 0);
    if (!sprites.IsObject()) throw ember::ContentError(file, "/sprites", "expected an object of sprites");
    for (const auto& [id, s] : sprites.AsObject()) {
      std::string at = "/sprites/" + id;
      const ember::Json& page = Member(s, file, at, "page", 0);
      if (page.GetKind() != ember::Json::Kind::Int || page.AsInt() < 0 ||
          static_cast<std::size_t>(page.AsInt()) >= pages_.size()) {
        throw ember::ContentError(file, at + "/page", "expected the index of one of its pages");
      }
      const ember::Json::Array& rect = Member(s, file, at, "rect", 4).AsArray();
      const ember::Json::Array& size = Member(s, file, at, "size", 2).AsArray();
      const ember::Json::Array& pivot = Member(s, file, at, "pivot", 2).AsArray();
      sprites_[id] = {static_cast<int>(page.AsInt()),         Number(rect[0], file, at + "/rect/0"),
                      Number(rect[1], file, at + "/rect/1"),  Number(rect[2], file, at + "/rect/2"),
                      Number(rect[3], file, at + "/rect/3"),  Number(size[0], file, at + "/size/0"),
                      Number(size[1], file, at + "/size/1"),  Number(pivot[0], file, at + "/pivot/0"),
                      Number(pivot[1], file, at + "/pivot/1")};
      ids_.push_back(id);
    }
    std::sort(ids_.begin(), ids_.end());
  }
  ~Atlas() {
    for (cairo_surface_t* page : pages_) cairo_surface_destroy(page);
  }
  // A copy would destroy the same surfaces twice.
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // The member `key` of `object`; with `length` above 0 it must be an array that long.
  static const ember::Json& Member(const ember::Json& object, const std::string& file,
                                   const std::string& place, const char* key, std::size_t length) {
    const ember::Json* found = object.Find(key);
    std::string at = place + "/" + key;
    if (!found) throw ember::ContentError(file, at, "missing");
    if (length > 0 && (!found->IsArray() || found->Size() != length))
      throw ember::ContentError(file, at, "expected an array of " + std::to_string(length) + " numbers");
    return *found;
  }
  static double Number(const ember::Json& value, const std::string& file, const std::string& place) {
    if (!value.IsNumber()) throw ember::ContentError(file, place, "expected a number");
    return value.AsDouble();
  }

  const std::vector<std::string>& Ids() const { return ids_; }
  const AtlasSprite* Find(const std::string& id) const {
    auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : &it->second;
  }
  // Paints the sprite's texels through the current transform (texel space, y down, origin at its corner).
  void Paint(cairo_t* cr, const AtlasSprite& s, double alpha = 1) const {
    cairo_surface_t* sub = cairo_surface_create_for_rectangle(pages_[s.page], s.x, s.y, s.w, s.h);
    cairo_set_source_surface(cr, sub, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    // This drops every clip, the caller's cell clip included. Callers therefore paint inside
    // cairo_save and cairo_restore, which bring it back: DrawPose for each bone, WritePages for
    // each cell.
    cairo_reset_clip(cr);
    cairo_surface_destroy(sub);
  }

 private:
  static cairo_surface_t* Load(const fs::path& file) {
    Image image = ReadPng(file);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
      // Rows are found by cairo's stride, which may be longer than width * 4.
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t* p = image.At(x, y);  // already premultiplied
        // ARGB32 is a native-endian 32-bit word with alpha on top, so the RGBA bytes 255, 128, 0,
        // 255 become 0xFFFF8000 whatever the machine's byte order.
        row[x] =
            (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
      }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
  }

  std::vector<cairo_surface_t*> pages_;
  std::map<std::string, AtlasSprite> sprites_;
  std::vector<std::string> ids_;
};

// One cell's drawing: given the cairo context and the picture's box (x, y, w, h), draws into it.
using CellPainter = std::function<void(cairo_t*, double, double, double, double)>;
struct Cell {
  std::string label;
  CellPainter paint;
};

// Writes the label centred under a picture w wide, shrinking from size 13 until it fits in w - 4
// pixels. At size 7 it is written even if too wide, starting 2 pixels in so that its beginning
// shows: for w 200 an advance of 100 starts at 50, one of 250 at 2.
void Label(cairo_t* cr, const std::string& text, double x, double y, double w) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = 13;
  cairo_text_extents_t extents;
  for (;; size -= 1) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.x_advance <= w - 4 || size <= 7) break;
  }
  cairo_set_source_rgb(cr, 1, 0.953, 0.851);
  cairo_move_to(cr, x + std::max(2.0, (w - extents.x_advance) / 2), y + kLabel - 7);
  cairo_show_text(cr, text.c_str());
}

// Writes cells in pages of `columns` x kRows as NAME-1.png, NAME-2.png..., replacing the old pages.
void WritePages(const fs::path& dir, const std::string& name, const std::vector<Cell>& cells, int cell,
                std::size_t most_columns, const Context& context) {
  // Goes before the writing, so that a sheet that has shrunk from three pages to two leaves no
  // third behind.
  if (fs::exists(dir)) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::string file = entry.path().filename().string();
      if (file.starts_with(name + "-") && file.ends_with(".png")) fs::remove(entry.path());
    }
  }
  const std::size_t per_page = most_columns * kRows;
  for (std::size_t first = 0, page = 1; first < cells.size(); first += per_page, ++page) {
    std::size_t count = std::min<std::size_t>(per_page, cells.size() - first);
    // A short page is cut to what it holds. With 50 cells of 200 and 8 columns, page 1 takes 48;
    // page 2 has 2 columns and 1 row, so it is 8 + 2 * 208 = 424 wide and 8 + 230 = 238 high.
    int columns = static_cast<int>(std::min<std::size_t>(most_columns, count));
    int rows = static_cast<int>((count + most_columns - 1) / most_columns);
    int w = kMargin + columns * (cell + kMargin), h = kMargin + rows * (cell + kLabel + kMargin);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.184, 0.153, 0.322);  // panel
    cairo_paint(cr);
    for (std::size_t i = 0; i < count; ++i) {
      double x = kMargin + static_cast<double>(i % most_columns) * (cell + kMargin);
      double y = kMargin + static_cast<double>(i / most_columns) * (cell + kLabel + kMargin);
      cairo_rectangle(cr, x, y, cell, cell);
      cairo_set_source_rgb(cr, 0.290, 0.263, 0.455);  // panel light, so outlines show
      cairo_fill(cr);
      cairo_save(cr);
      cairo_rectangle(cr, x, y, cell, cell);
      // Keeps a painter inside its box. The label lies below the box, so it is drawn after the
      // restore has lifted this clip.
      cairo_clip(cr);
      cells[first + i].paint(cr, x, y, cell, cell);
      cairo_restore(cr);
      Label(cr, cells[first + i].label, x, y + cell, cell);
    }
    cairo_destroy(cr);
    fs::create_directories(dir);
    fs::path file = dir / (name + "-" + std::to_string(page) + ".png");
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
      context.Error(file, "cannot be written");
    }
    cairo_surface_destroy(surface);
  }
  context.Log("sheet " + name + ": " + std::to_string(cells.size()) + " cells");
}

// A sprite shrunk (never grown past two texels a pixel) to fit its box, centred.
Cell SpriteCell(const Atlas& atlas, const std::string& id) {
  // The id comes from this atlas, so Find does not return null. The 8 leaves 4 pixels on each
  // side: a 400 by 100 sprite in a box of 200 gets fit 0.48 and is drawn 192 by 48 at (4, 76),
  // while one of 50 by 50 stops at 2 and is drawn 100 by 100.
  return {id, [&atlas, id](cairo_t* cr, double x, double y, double w, double h) {
            const AtlasSprite& s = *atlas.Find(id);
            double fit = std::min({(w - 8) / s.w, (h - 8) / s.h, 2.0});
            cairo_translate(cr, x + (w - s.w * fit) / 2, y + (h - s.h * fit) / 2);
            cairo_scale(cr, fit, fit);
            atlas.Paint(cr, s);
          }};
}

bool IsIcon(const std::string& id) { return id.starts_with("icons/") || id.starts_with("icon/"); }

// Draws the pose's visible bones in the order of rig.bones, so later ones cover earlier ones. The
// figure is fitted with 4 pixels spare around it and centred: a rig of 292 by 146 in a box of 300
// gets fit 1, and its origin lands 4 + 73 = 77 pixels above the bottom edge.
void DrawPose(cairo_t* cr, const Atlas& atlas, const ember::anim::RigData& rig, const ember::anim::Pose& pose,
              double x, double y, double w, double h) {
  double fit = std::min((w - 8) / rig.size.x, (h - 8) / rig.size.y);
  // The figure's origin, its bottom centre, sits at the bottom centre of the box; y flips to point down.
  ember::Affine device{static_cast<float>(fit),
                       0,
                       0,
                       static_cast<float>(-fit),
                       static_cast<float>(x + w / 2),
                       static_cast<float>(y + h - 4 - (h - 8 - rig.size.y * fit) / 2)};
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    if (!pose.visible[i]) continue;
    const AtlasSprite* s = atlas.Find(rig.bones[i].sprite);
    if (!s) continue;
    float texels = static_cast<float>(s->w / s->size_w);
    // Texels run down from the top left, sprite pixels up from the bottom left. With 2 texels a
    // pixel and size_h 40, row 0 maps to 40 and row 80 to 0.
    ember::Affine texel_to_sprite{1 / texels, 0, 0, -1 / texels, 0, static_cast<float>(s->size_h)};
    // Reads from right to left: texel to sprite pixel, pivot to the origin, bone to figure, figure
    // to box.
    ember::Affine m =
        device * pose.world[i] *
        ember::Affine::Translate({static_cast<float>(-s->pivot_x), static_cast<float>(-s->pivot_y)}) *
        texel_to_sprite;
    cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_save(cr);
    cairo_transform(cr, &matrix);
    atlas.Paint(cr, *s, pose.world_alpha[i]);
    cairo_restore(cr);
  }
}

// For a figure that names no plan, the plan file whose clips name the largest share of parts it has (at
// least half), so that the sheet can still show it moving. Only the sheet guesses; the game needs data-plan.
std::string GuessPlan(const ember::anim::RigData& rig, const fs::path& anim_dir,
                      const std::vector<fs::path>& rigs) {
  std::string best;
  // Starts at the least share accepted: of 8 parts named, a rig with 4 just passes. As the
  // comparison below is >=, a later file with an equal share replaces the earlier one.
  double best_share = 0.5;
  for (const fs::path& file : FilesWithExtension(anim_dir, ".json")) {
    std::string name = file.filename().string();
    if (!name.ends_with(".anim.json")) continue;
    name.resize(name.size() - 10);
    bool is_figure =
        std::any_of(rigs.begin(), rigs.end(), [&](const fs::path& r) { return r.stem() == name; });
    // A file named after a figure holds that figure's own clips and is no plan.
    if (is_figure) continue;
    ember::anim::ClipSet set = ember::anim::ClipSet::Load(file);
    std::set<std::string> bones;
    for (const auto& clip : set.clips) {
      for (const auto& track : clip.bones) bones.insert(track.bone);
    }
    double matched = 0;
    for (const std::string& bone : bones) matched += rig.Find(bone) >= 0;
    // The empty test also keeps a file without bone tracks from dividing by zero.
    if (!bones.empty() && matched / bones.size() >= best_share)
      best = name, best_share = matched / bones.size();
  }
  return best;
}

// Makes three cells for each rig file: the setup pose, then the attack and idle clips at their
// middle. The stores take over the rigs and clip sets that the painters point to, so the caller
// must keep them until the cells have been painted.
std::vector<Cell> CastCells(const Context& context, const Atlas& rigs,
                            std::vector<std::unique_ptr<ember::anim::RigData>>& rig_store,
                            std::vector<std::unique_ptr<ember::anim::ClipSet>>& clip_store) {
  std::vector<Cell> cells;
  fs::path rig_dir = context.out / "rigs", anim_dir = context.out / "animations";
  if (!fs::exists(rig_dir)) return cells;
  std::vector<fs::path> files = FilesWithExtension(rig_dir, ".json");
  for (const fs::path& file : files) {
    try {
      // All loading comes before the first cell, so a figure whose files cannot be read is
      // reported and adds no cells.
      auto rig = std::make_unique<ember::anim::RigData>(ember::anim::RigData::Load(file));
      ember::anim::ClipSet clips;
      std::string plan = rig->plan, guessed;
      if (plan.empty()) plan = guessed = GuessPlan(*rig, anim_dir, files);
      if (!plan.empty() && fs::exists(anim_dir / (plan + ".anim.json"))) {
        clips = ember::anim::ClipSet::Load(anim_dir / (plan + ".anim.json"));
      }
      if (fs::exists(anim_dir / (rig->name + ".anim.json"))) {
        clips = ember::anim::ClipSet::Merge(
            clips, ember::anim::ClipSet::Load(anim_dir / (rig->name + ".anim.json")));
      }
      // Moved to the heap before Find, so that the clip pointers kept by the painters stay valid
      // when the unique_ptr moves into its store.
      auto set = std::make_unique<ember::anim::ClipSet>(std::move(clips));
      const ember::anim::RigData* r = rig.get();
      std::string skin(r->DefaultSkin());
      cells.push_back({r->name, [&rigs, r, skin](cairo_t* cr, double x, double y, double w, double h) {
                         DrawPose(cr, rigs, *r, ember::anim::Pose::Setup(*r, skin), x, y, w, h);
                       }});
      for (const char* name : {"attack", "idle"}) {
        const ember::anim::Clip* clip = set->Find(name);
        std::string label = r->name + (clip ? std::string(" ") + name : std::string(" (no ") + name + ")");
        if (clip && !guessed.empty()) label += " (" + guessed + "?)";
        cells.push_back({label, [&rigs, r, skin, clip](cairo_t* cr, double x, double y, double w, double h) {
                           ember::anim::Pose pose = ember::anim::Pose::Setup(*r, skin);
                           // The middle of the clip, so a duration of 0.8 is shown at 0.4; without
                           // the clip the cell shows the setup pose.
                           if (clip) pose.Apply(*r, *clip, clip->duration / 2, false);
                           DrawPose(cr, rigs, *r, pose, x, y, w, h);
                         }});
      }
      rig_store.push_back(std::move(rig));
      clip_store.push_back(std::move(set));
    } catch (const std::exception& e) {
      context.Error(std::string(e.what()));
    }
  }
  return cells;
}
}  // namespace

// Loads the atlases before any page is written, so an unreadable one is reported and leaves the
// earlier sheets as they are. A figure that fails to load costs only its own cells, as CastCells
// catches that itself.
void WriteSheets(const Context& context, const fs::path& dir) {
  fs::path atlases = context.out / "atlases";
  try {
    Atlas ui(atlases, "ui"), fx(atlases, "fx"), places(atlases, "places"), rigs(atlases, "rigs");
    std::vector<Cell> kit, icons, effects, scenery;
    for (const std::string& id : ui.Ids()) (IsIcon(id) ? icons : kit).push_back(SpriteCell(ui, id));
    for (const std::string& id : fx.Ids()) effects.push_back(SpriteCell(fx, id));
    for (const std::string& id : places.Ids()) scenery.push_back(SpriteCell(places, id));
    WritePages(dir, "ui_kit", kit, 200, 8, context);
    WritePages(dir, "icons", icons, 160, 10, context);
    WritePages(dir, "effects", effects, 200, 8, context);
    WritePages(dir, "places", scenery, 360, 4, context);
    std::vector<std::unique_ptr<ember::anim::RigData>> rig_store;
    std::vector<std::unique_ptr<ember::anim::ClipSet>> clip_store;
    WritePages(dir, "cast", CastCells(context, rigs, rig_store, clip_store), 300, 6, context);
  } catch (const std::exception& e) {
    context.Error(std::string(e.what()));
  }
  // The labels' fonts stay cached for the life of the process otherwise; nothing of cairo is alive here.
  cairo_debug_reset_static_data();
  // Comes after cairo's reset, because cairo's cached fonts hold fontconfig objects.
  FcFini();
}

}  // namespace bake
