/*
 * Turns an atlas's JSON description into page textures and a map of sprites whose rectangles are
 * already converted to texture coordinates. Load checks each field before using it and reports a
 * mistake through Reader, which adds the file to the place within it. Pages come first, because
 * each sprite names its page by index and its rectangle is checked against that page's size. The
 * atlas owns the textures: Release destroys them, and the move operations hand them over so that
 * one atlas at a time holds them.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/data/json.h"
#include "engine/render/image.h"

namespace ember::render {

namespace {

struct Reader {
  std::string file;

  [[noreturn]] void Fail(const std::string& place, const std::string& expected) const {
    throw ContentError(file, place, "expected " + expected);
  }

  // Refuses unknown keys so that a misspelled optional field is reported instead of passing as
  // absent: "slcie" on the sprite "button/gold" fails at "sprites.button/gold.slcie".
  void OnlyKeys(const Json& object, const std::string& place,
                std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : object.AsObject()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(place + "." + key, "no such field");
    }
  }

  // The result holds exactly `count` numbers, so callers index it without checking. It is empty
  // only when an optional field is absent; a field that is present with the wrong length or type
  // fails even if optional.
  std::vector<float> Numbers(const Json& object, const std::string& place, const char* key, std::size_t count,
                             bool required = true) const {
    const Json* found = object.Find(key);
    if (!found) {
      if (required) Fail(place, std::string("a field \"") + key + "\"");
      return {};
    }
    if (!found->IsArray() || found->Size() != count)
      Fail(place + "." + key, std::to_string(count) + " numbers");
    std::vector<float> out;
    for (const Json& v : found->AsArray()) {
      if (!v.IsNumber()) Fail(place + "." + key, std::to_string(count) + " numbers");
      out.push_back(static_cast<float>(v.AsDouble()));
    }
    return out;
  }
};

}  // namespace

namespace {

// Atlas and page names come from content; one that climbs out of the atlas folder names no atlas.
bool IsPlainName(std::string_view name) {
  // Refusing both separators and the two special folder names keeps the joined path directly
  // inside the atlases folder. Dots within a longer name, as in "a..b", are allowed.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

// Builds into a local atlas, so when a later check throws, its destructor releases the textures
// created up to then.
Atlas Atlas::Load(const std::string& dir, std::string_view name) {
  if (!IsPlainName(name)) {
    throw ContentError(dir + "/atlases", "atlas \"" + std::string(name) + "\"",
                       "expected a plain atlas name");
  }
  Reader r{dir + "/atlases/" + std::string(name) + ".json"};
  Json root = LoadJsonFile(r.file);
  if (!root.IsObject()) r.Fail("top", "an object");
  r.OnlyKeys(root, "top", {"pages", "sprites"});
  const Json* pages = root.Find("pages");
  const Json* sprites = root.Find("sprites");
  if (!pages || !pages->IsArray()) r.Fail("pages", "a list of page files");
  if (!sprites || !sprites->IsObject()) r.Fail("sprites", "an object of sprites by id");

  Atlas atlas;
  atlas.name_ = name;
  std::vector<TextureSize> sizes;
  for (std::size_t i = 0; i < pages->Size(); ++i) {
    const Json& page = pages->AsArray()[i];
    std::string place = "pages[" + std::to_string(i) + "]";
    if (!page.IsString()) r.Fail(place, "a file name");
    const std::string& file = page.AsString();
    if (!IsPlainName(file)) {
      r.Fail(place, "a plain file name beside the atlas, not \"" + file + "\"");
    }
    // Pages load their pixels when first drawn, so a battle holds only the backgrounds it shows.
    std::string path = dir + "/atlases/" + file;
    TextureSize size = PngSize(path);
    atlas.pages_.push_back(CreateTextureFromFile(path, size.width, size.height));
    // Kept parallel to pages_, so one page index serves both lists.
    sizes.push_back(SizeOf(atlas.pages_.back()));
  }

  for (const auto& [id, entry] : sprites->AsObject()) {
    std::string place = "sprites." + id;
    if (!entry.IsObject()) r.Fail(place, "an object");
    r.OnlyKeys(entry, place, {"page", "rect", "size", "pivot", "slice"});
    const Json* page_index = entry.Find("page");
    // The range is tested on the double, before the cast, since converting a negative or oversized
    // double to an unsigned integer is undefined. With no pages, even index 0 is refused.
    if (!page_index || !page_index->IsInteger() || page_index->AsDouble() < 0 ||
        page_index->AsDouble() >= static_cast<double>(sizes.size())) {
      r.Fail(place + ".page", "a page index below " + std::to_string(sizes.size()));
    }
    auto page = static_cast<std::size_t>(page_index->AsDouble());
    auto rect = r.Numbers(entry, place, "rect", 4);
    auto size = r.Numbers(entry, place, "size", 2);
    auto pivot = r.Numbers(entry, place, "pivot", 2);
    auto slice = r.Numbers(entry, place, "slice", 4, false);
    auto [pw, ph] = sizes[page];
    // The rectangle is x, y, width, height in page pixels, counted from the page's top-left
    // corner. It may touch the far edge: on a page 256 wide, x 200 with width 56 passes and width
    // 57 fails.
    if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > pw ||
        rect[1] + rect[3] > ph) {
      r.Fail(place + ".rect",
             "a rectangle inside the " + std::to_string(pw) + "x" + std::to_string(ph) + " page");
    }
    // The size is given apart from the rectangle and is not compared with it, so the two may
    // differ.
    if (size[0] <= 0 || size[1] <= 0) r.Fail(place + ".size", "a positive size");
    Sprite& sprite = atlas.sprites_[id];
    sprite.id = id;
    sprite.texture = atlas.pages_[page];
    // Dividing by the page size gives fractions of the page: on a 256x128 page, the rectangle 64,
    // 32, 128, 64 becomes (0.25, 0.25) to (0.75, 0.75).
    sprite.uv = {{rect[0] / pw, rect[1] / ph}, {(rect[0] + rect[2]) / pw, (rect[1] + rect[3]) / ph}};
    sprite.size = {size[0], size[1]};
    sprite.pivot = {pivot[0], pivot[1]};
    if (!slice.empty()) {
      // Borders run left, bottom, right, top, so opposite sides are two apart. They are measured
      // against the sprite's size, not its rectangle, and may meet: 20 and 20 fit a width of 40,
      // leaving no middle.
      if (slice[0] < 0 || slice[1] < 0 || slice[2] < 0 || slice[3] < 0 || slice[0] + slice[2] > size[0] ||
          slice[1] + slice[3] > size[1]) {
        r.Fail(place + ".slice", "borders that fit inside the sprite's size");
      }
      sprite.slice = {slice[0], slice[1], slice[2], slice[3]};
      // Set whenever the field is given, so a slice of four zeros still differs from none.
      sprite.sliced = true;
    }
  }
  return atlas;
}

Atlas::~Atlas() { Release(); }

// The source must end up with no pages, or both destructors would destroy the same textures.
Atlas::Atlas(Atlas&& other) noexcept
    : name_(std::move(other.name_)), pages_(std::move(other.pages_)), sprites_(std::move(other.sprites_)) {
  other.pages_.clear();
}

// The old pages are released before their ids are overwritten, as nothing else here could destroy
// them afterwards. Without the self check, an atlas assigned to itself would destroy its own
// pages.
Atlas& Atlas::operator=(Atlas&& other) noexcept {
  if (this != &other) {
    Release();
    name_ = std::move(other.name_);
    pages_ = std::move(other.pages_);
    sprites_ = std::move(other.sprites_);
    other.pages_.clear();
  }
  return *this;
}

// Clearing the list makes a second call harmless. The sprites stay and still hold the ids of
// destroyed textures, so a caller must replace them or be ending the atlas.
void Atlas::Release() {
  for (TextureId page : pages_) DestroyTexture(page);
  pages_.clear();
}

// The map is keyed by std::string, hence the temporary copy of the id. The pointer leads into the
// map, so it must not outlive the atlas's sprites.
const Sprite* Atlas::TryFind(std::string_view id) const {
  auto it = sprites_.find(std::string(id));
  return it == sprites_.end() ? nullptr : &it->second;
}

// For callers that need the sprite to exist: an unknown id throws here, where TryFind returns
// null.
const Sprite& Atlas::Find(std::string_view id) const {
  if (const Sprite* sprite = TryFind(id)) return *sprite;
  throw ContentError("atlas " + name_ + ": no sprite '" + std::string(id) + "'");
}

}  // namespace ember::render
