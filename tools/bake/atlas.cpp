/*
 * Packs sprite images onto pages and writes these as PNG files with a JSON index. WriteAtlas sorts
 * the sprites, numbers their groups, lets Pack choose a page and position for each, then copies
 * the texels and repeats their edges into the padding. Pack gives big rectangles pages of their
 * own and hands the rest to a PagePacker, directly or, when there are groups, through PackGroups.
 * Sprites, sizes, groups and placements are matched by index alone, so their order must not change
 * once the sprites are sorted.
 */
#include "atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/data/json.h"
#include "step.h"

namespace bake {

namespace {
// Repeats the border texels of the sprite at (x, y) `padding` texels outwards, corners included.
void Extrude(Image& page, int x, int y, int w, int h, int padding) {
  // The sides come first because the rows copied afterwards are w + 2 * padding wide and take
  // their corner texels from them. With x = 10 and padding 2, column 10 is repeated into columns 9
  // and 8. The page must have `padding` texels free on each side of the sprite.
  for (int row = y; row < y + h; ++row) {
    for (int p = 1; p <= padding; ++p) {
      std::copy_n(page.At(x, row), 4, page.At(x - p, row));
      std::copy_n(page.At(x + w - 1, row), 4, page.At(x + w - 1 + p, row));
    }
  }
  for (int p = 1; p <= padding; ++p) {
    std::copy_n(page.At(x - padding, y), (w + 2 * padding) * 4, page.At(x - padding, y - p));
    std::copy_n(page.At(x - padding, y + h - 1), (w + 2 * padding) * 4, page.At(x - padding, y + h - 1 + p));
  }
}

// For v from 0 up: 5 gives 8 / 4 * 4 = 8, and 8 gives 11 / 4 * 4 = 8, as the division drops the
// remainder.
int RoundUp4(int v) { return (v + 3) / 4 * 4; }

// Runs job(0..count-1) on a thread each and rethrows the first failure.
void RunTogether(std::size_t count, const std::function<void(std::size_t)>& job) {
  // One slot per job, each written by its own job alone, so no lock is needed.
  std::vector<std::exception_ptr> failures(count);
  {
    // The inner block is needed: a jthread joins when destroyed, so all jobs have ended before the
    // failures are read below.
    std::vector<std::jthread> threads;
    // Starts at 1 because job 0 runs on the calling thread; a single job starts no thread at all.
    for (std::size_t i = 1; i < count; ++i) {
      threads.emplace_back([&, i] {
        try {
          job(i);
        } catch (...) {
          // An exception that left the thread's function would end the program, so it is kept for
          // the caller.
          failures[i] = std::current_exception();
        }
      });
    }
    if (count > 0) {
      try {
        job(0);
      } catch (...) {
        failures[0] = std::current_exception();
      }
    }
  }
  // First by index, not by time; later failures are dropped.
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}
}  // namespace

namespace {

// One page's packing with stb_rect_pack, its buffers kept between tries.
class PagePacker {
 public:
  // `sizes` is held by reference and must outlive the packer. There is one node per texel of page
  // width, since with fewer stb_rect_pack rounds widths up to save nodes.
  PagePacker(const std::vector<std::array<int, 2>>& sizes, int max_page, int padding)
      : sizes_(sizes), max_page_(max_page), padding_(padding), nodes_(static_cast<std::size_t>(max_page)) {}

  // Packs `which` (indices into the sizes) onto an empty page; Packed() says which of them found a place.
  void Try(const std::vector<std::size_t>& which) {
    stbrp_context context;
    // Starts from an empty page, so nothing of an earlier try remains.
    stbrp_init_target(&context, max_page_, max_page_, nodes_.data(), static_cast<int>(nodes_.size()));
    rects_.resize(which.size());
    for (std::size_t k = 0; k < which.size(); ++k) {
      rects_[k] = {};
      // Carries the index into the sizes through the packing, for Place to find the sprite again.
      rects_[k].id = static_cast<int>(which[k]);
      // Padding counts on both sides: a 10 x 6 sprite with padding 2 takes 14 x 10.
      rects_[k].w = sizes_[which[k]][0] + 2 * padding_;
      rects_[k].h = sizes_[which[k]][1] + 2 * padding_;
    }
    all_packed_ = stbrp_pack_rects(&context, rects_.data(), static_cast<int>(rects_.size())) != 0;
  }
  bool AllPacked() const { return all_packed_; }

  // Writes the last try's places as page `page` of `packing` and returns the indices left out, in order.
  std::vector<std::size_t> Place(Packing& packing) const {
    // The page is pushed at the end, so until then the count of pages is its number.
    const int page = static_cast<int>(packing.pages.size());
    int used_w = 0, used_h = 0;
    std::vector<std::size_t> left;
    for (const stbrp_rect& r : rects_) {
      const auto i = static_cast<std::size_t>(r.id);
      if (!r.was_packed) {
        left.push_back(i);
        continue;
      }
      // Moves from the corner of the padded rectangle to the sprite's first texel.
      packing.placements[i] = {page, r.x + padding_, r.y + padding_};
      used_w = std::max(used_w, r.x + r.w);
      used_h = std::max(used_h, r.y + r.h);
    }
    std::sort(left.begin(), left.end());
    packing.pages.push_back({RoundUp4(used_w), RoundUp4(used_h)});
    return left;
  }

  // Packs `which` onto as many new pages as it takes.
  void Spread(std::vector<std::size_t> which, Packing& packing) {
    // Pack has made sure that each rectangle fits an empty page, so every round places at least
    // one and the loop ends. An empty list adds no page.
    while (!which.empty()) {
      Try(which);
      which = Place(packing);
    }
  }

 private:
  const std::vector<std::array<int, 2>>& sizes_;
  int max_page_, padding_;
  std::vector<stbrp_node> nodes_;
  std::vector<stbrp_rect> rects_;
  bool all_packed_ = false;
};

// Fills page after page with whole groups, first-fit: each page takes every group, in order, that still fits
// beside those it took.
void PackGroups(std::vector<std::vector<std::size_t>> units, PagePacker& packer, Packing& packing,
                const std::vector<std::array<int, 2>>& sizes, int max_page, int padding) {
  auto area = [&](const std::vector<std::size_t>& unit) {
    std::int64_t sum = 0;
    for (std::size_t i : unit)
      sum += static_cast<std::int64_t>(sizes[i][0] + 2 * padding) * (sizes[i][1] + 2 * padding);
    return sum;
  };
  const std::int64_t page_area = static_cast<std::int64_t>(max_page) * max_page;
  while (!units.empty()) {
    std::vector<std::size_t> page, candidate;
    std::vector<bool> taken(units.size(), false);
    std::int64_t used = 0;
    for (std::size_t u = 0; u < units.size(); ++u) {
      const std::int64_t more = area(units[u]);
      // The area alone rules these groups out and spares a packing try. The loop goes on, as a
      // later, smaller group may still fit.
      if (used + more > page_area) continue;
      candidate = page;
      // The whole page is packed anew with the group added, as earlier places may shift. Working
      // on a copy leaves `page` as it was when the try fails.
      candidate.insert(candidate.end(), units[u].begin(), units[u].end());
      packer.Try(candidate);
      if (!packer.AllPacked()) continue;
      page = std::move(candidate);
      used += more;
      taken[u] = true;
    }
    // Every group failed even on an empty page. Just the first is spread and removed, which keeps
    // the outer loop moving; the others are tried again in the next round.
    if (page.empty()) {
      // The first group alone is more than a page holds.
      packer.Spread(units.front(), packing);
      units.erase(units.begin());
      continue;
    }
    // The packer's last try may have been a rejected candidate, so the accepted set is packed once
    // more before Place reads the result.
    packer.Try(page);
    packer.Place(packing);
    std::vector<std::vector<std::size_t>> rest;
    for (std::size_t u = 0; u < units.size(); ++u) {
      // Keeps the order of the groups left over, so the lowest numbers are again tried first on
      // the next page.
      if (!taken[u]) rest.push_back(std::move(units[u]));
    }
    units = std::move(rest);
  }
}

}  // namespace

Packing Pack(const std::vector<std::array<int, 2>>& sizes, int max_page, int padding,
             const std::vector<int>& groups) {
  Packing packing;
  packing.placements.resize(sizes.size());
  std::vector<std::size_t> shared;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    int w = sizes[i][0] + 2 * padding, h = sizes[i][1] + 2 * padding;
    if (w > max_page || h > max_page) {
      throw std::runtime_error("a sprite of " + std::to_string(sizes[i][0]) + " x " +
                               std::to_string(sizes[i][1]) + " texels does not fit a page of " +
                               std::to_string(max_page));
    }
    // Padding is included: with a page of 4096 and padding 2, a width of 2044 makes 2048 and is
    // shared, while 2045 makes 2049 and gets its own page. This is decided before groups are
    // looked at.
    if (w > max_page / 2 || h > max_page / 2) {
      packing.placements[i] = {static_cast<int>(packing.pages.size()), padding, padding};
      packing.pages.push_back({RoundUp4(w), RoundUp4(h)});
    } else {
      shared.push_back(i);
    }
  }
  PagePacker packer(sizes, max_page, padding);
  // An empty `groups` and one holding just -1 both count as ungrouped.
  const bool grouped = std::any_of(groups.begin(), groups.end(), [](int g) { return g >= 0; });
  if (!grouped) {
    packer.Spread(std::move(shared), packing);
    return packing;
  }
  // Groups in the order of their numbers, then each ungrouped rectangle on its own.
  std::map<int, std::vector<std::size_t>> by_group;
  std::vector<std::vector<std::size_t>> units;
  for (std::size_t i : shared) {
    // `groups` may be shorter than `sizes`; a rectangle beyond its end counts as ungrouped.
    const int g = i < groups.size() ? groups[i] : -1;
    if (g >= 0) by_group[g].push_back(i);
  }
  for (auto& [g, unit] : by_group) units.push_back(std::move(unit));
  for (std::size_t i : shared) {
    // As units of one, these can fill the room that groups left on a page.
    if (i >= groups.size() || groups[i] < 0) units.push_back({i});
  }
  PackGroups(std::move(units), packer, packing, sizes, max_page, padding);
  return packing;
}

namespace {
// Pages numbered `first` and up are left from a bigger atlas.
void RemovePagesFrom(const std::string& name, std::size_t first, const std::filesystem::path& dir) {
  // Iterating a folder that does not exist would throw.
  if (!std::filesystem::exists(dir)) return;
  std::string prefix = name + "-";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (!file.starts_with(prefix) || !file.ends_with(".png")) continue;
    // The 4 is the length of ".png". For the atlas "ui", "ui-3.png" leaves "3", while
    // "ui-old-3.png" leaves "old-3" and is passed over, since it may be a page of an atlas named
    // "ui-old".
    std::string number = file.substr(prefix.size(), file.size() - prefix.size() - 4);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
    if (std::stoul(number) >= first) std::filesystem::remove(entry.path());
  }
}
}  // namespace

void RemoveAtlas(const std::string& name, const std::filesystem::path& dir) {
  RemovePagesFrom(name, 0, dir);
  // Removing an index that does not exist is no error, so this can be repeated.
  std::filesystem::remove(dir / (name + ".json"));
}

void CheckFitsPage(const Image& image, const std::string& what) {
  // 4096 - 2 * 2 = 4092, the same limit that Pack applies; checked here, the message can name the
  // sprite's source.
  int most = kMaxPage - 2 * kPadding;
  if (image.width > most || image.height > most) {
    throw std::runtime_error(what + ": renders to " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + " texels; a sprite may have at most " +
                             std::to_string(most) + " a side (lower its data-scale or split it)");
  }
}

void WriteAtlas(const std::string& name, std::vector<SpriteSource> sprites,
                const std::filesystem::path& dir) {
  // Has to come before the sizes and groups are collected, as both are matched to the sprites by
  // index.
  std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  std::vector<std::array<int, 2>> sizes;
  for (const SpriteSource& s : sprites) sizes.push_back({s.image.width, s.image.height});
  // Group numbers in the order of the groups' names.
  std::map<std::string, int> numbers;
  for (const SpriteSource& s : sprites) {
    if (!s.group.empty()) numbers.emplace(s.group, 0);
  }
  int next = 0;
  // A map runs in key order, so the numbers follow the names and not the order in which sprites
  // mention them.
  for (auto& [group, number] : numbers) number = next++;
  std::vector<int> groups;
  for (const SpriteSource& s : sprites) groups.push_back(s.group.empty() ? -1 : numbers.at(s.group));
  Packing packing = Pack(sizes, kMaxPage, kPadding, groups);
  std::vector<Image> pages;
  for (const auto& size : packing.pages) pages.emplace_back(size[0], size[1]);
  ember::Json index;
  ember::Json& page_files = index.Set("pages", ember::Json::MakeArray());
  for (std::size_t k = 0; k < pages.size(); ++k) page_files.PushBack(name + "-" + std::to_string(k) + ".png");
  ember::Json& entries = index.Set("sprites", ember::Json::MakeObject());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SpriteSource& s = sprites[i];
    const Placement& at = packing.placements[i];
    pages[at.page].Blit(s.image, at.x, at.y);
    // Reads the border texels from the page, so the sprite must have been copied there first.
    Extrude(pages[at.page], at.x, at.y, s.image.width, s.image.height, kPadding);
    ember::Json& e = entries[s.id];
    e.Set("page", at.page);
    e.Set("rect", ember::Json::Array{at.x, at.y, s.image.width, s.image.height});
    // Back from texels to sprite pixels: 150 texels at scale 1.5 are 100.
    e.Set("size", ember::Json::Array{s.image.width / s.scale, s.image.height / s.scale});
    e.Set("pivot", ember::Json::Array{s.pivot_x, s.pivot_y});
    if (s.sliced) e.Set("slice", ember::Json::Array{s.slice[0], s.slice[1], s.slice[2], s.slice[3]});
  }
  for (std::size_t k = 0; k < pages.size(); ++k)
    WritePng(dir / (name + "-" + std::to_string(k) + ".png"), pages[k]);
  RemovePagesFrom(name, pages.size(), dir);
  // Written last, so a failure while writing the pages leaves the old index file in place.
  WriteFileAtomically(dir / (name + ".json"), ember::WriteJsonText(index, {.indent = 1}) + "\n");
}

void WriteAtlasesTogether(const std::filesystem::path& dir,
                          std::vector<std::pair<std::string, std::vector<SpriteSource>>> atlases) {
  // Each job moves out its own sprites and touches no other element. The names must differ, since
  // they decide which files a job writes and removes.
  RunTogether(atlases.size(),
              [&](std::size_t i) { WriteAtlas(atlases[i].first, std::move(atlases[i].second), dir); });
}

}  // namespace bake
