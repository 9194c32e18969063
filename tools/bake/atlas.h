// Atlases: sprites packed into pages of at most 4096 texels a side, each sprite's edge texels repeated into
// its padding so that filtering at any scale never pulls in a neighbour. Written as NAME-K.png pages and a
// NAME.json index (see docs/formats.md).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "image.h"

namespace bake {

inline constexpr int kMaxPage = 4096;
inline constexpr int kPadding = 2;

struct SpriteSource {
  std::string id;
  Image image;          // texels
  double scale = 1;     // texels per sprite pixel
  double pivot_x = 0;   // sprite pixels from the left
  double pivot_y = 0;   // sprite pixels from the bottom, y up
  bool sliced = false;  // nine-slice borders, sprite pixels: left, bottom, right, top
  std::array<double, 4> slice{};
  // Sprites of one non-empty group go onto one page, so that what is drawn together (a figure's parts) can
  // be drawn with one texture. Groups fill pages in the order of their names.
  std::string group;
};

struct Placement {
  int page = 0;
  int x = 0, y = 0;  // the sprite's first texel, inside its padding
};

struct Packing {
  std::vector<Placement> placements;      // one per input size, in input order
  std::vector<std::array<int, 2>> pages;  // page sizes, cropped to what they hold
};

// Packs rectangles of the given sizes (texels, padding not included) onto as few pages as it can. A
// rectangle more than half a page wide or tall gets a page of its own. Throws when one cannot fit a page.
// With `groups` (one per size, -1 for none), the rectangles of a group share a page, and groups fill pages
// first-fit in the order of their numbers; a group too large for any page spreads over pages of its own.
Packing Pack(const std::vector<std::array<int, 2>>& sizes, int max_page = kMaxPage, int padding = kPadding,
             const std::vector<int>& groups = {});

// Throws naming `what` when the image is too large for any page.
void CheckFitsPage(const Image& image, const std::string& what);

// Packs and writes the atlas `name` into `dir`, replacing its old pages (and removing pages it no longer
// has). Sprites are packed in id order, so the same sources give the same files.
void WriteAtlas(const std::string& name, std::vector<SpriteSource> sprites, const std::filesystem::path& dir);

// Removes the atlas `name` from `dir`: its art is gone.
void RemoveAtlas(const std::string& name, const std::filesystem::path& dir);

// Writes several atlases at once, one thread each.
void WriteAtlasesTogether(const std::filesystem::path& dir,
                          std::vector<std::pair<std::string, std::vector<SpriteSource>>> atlases);

}  // namespace bake
