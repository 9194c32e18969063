/*
 * Pins the loading of a sprite atlas, from a JSON description and its PNG pages to sprites with
 * texture coordinates, and the image and texture functions beneath it. The fixture bakes a small
 * page into a temporary folder, each test writes its own JSON beside it, and loading either yields
 * an atlas or an error that names file, place and expectation. The texture test runs without a
 * graphics context, so it covers just the bookkeeping of ids and sizes and the checks on input.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/image.h"

namespace ember::render {
namespace {

namespace fs = std::filesystem;

// A baked folder with one 64 x 32 page and whatever atlas JSON a test writes.
class AtlasFolder : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "atlases");
    // Four bytes per pixel, all 255: an opaque white page. The size of 64 x 32 is what the
    // rectangle and texture coordinate checks below rely on.
    Image page{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255)};
    WritePng((dir_ / "atlases" / "ui-0.png").string(), page);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream closes at the end of the statement, so the JSON is complete on disk
  // before Load reads it.
  void Write(const std::string& json) { std::ofstream(dir_ / "atlases" / "ui.json") << json; }
  std::string File() const { return (dir_ / "atlases" / "ui.json").string(); }
  Atlas Load() { return Atlas::Load(dir_.string(), "ui"); }
  std::string ErrorOf() {
    try {
      Load();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "no error";
  }

  fs::path dir_;
};

TEST_F(AtlasFolder, ReadsSpritesWithUvPivotAndSlice) {
  Write(R"({ "pages": ["ui-0.png"], "sprites": {
      "button/gold": { "page": 0, "rect": [16, 8, 32, 16], "size": [32, 16], "pivot": [16, 0],
                       "slice": [4, 5, 6, 7] },
      "dot": { "page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4] } } })");
  Atlas atlas = Load();
  EXPECT_EQ(atlas.SpriteCount(), 2u);
  const Sprite& gold = atlas.Find("button/gold");
  EXPECT_EQ(gold.texture, atlas.Pages()[0]);
  EXPECT_EQ(SizeOf(gold.texture).width, 64);
  // Pixels divided by the page size: left 16 / 64 and top 8 / 32 are both 0.25; right (16 + 32) /
  // 64 and bottom (8 + 16) / 32 are both 0.75.
  EXPECT_EQ(gold.uv, (Box{{0.25f, 0.25f}, {0.75f, 0.75f}}));
  // The sprite's corners relative to its pivot: with pivot (16, 0) and size 32 x 16, x runs from 0
  // - 16 to 32 - 16 and y from 0 to 16.
  EXPECT_EQ(gold.LocalRect(), (Box{{-16, 0}, {16, 16}}));
  EXPECT_TRUE(gold.sliced);
  EXPECT_EQ(gold.slice, Vec4(4, 5, 6, 7));
  EXPECT_FALSE(atlas.Find("dot").sliced);
  // The lookup for optional sprites: an unknown id gives null here, where Find throws.
  EXPECT_EQ(atlas.TryFind("nothing"), nullptr);
}

TEST_F(AtlasFolder, UnknownSpriteNamesAtlasAndId) {
  Write(R"({ "pages": ["ui-0.png"], "sprites": {} })");
  Atlas atlas = Load();
  try {
    atlas.Find("icon/gem");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "atlas ui: no sprite 'icon/gem'");
  }
}

TEST_F(AtlasFolder, BadFilesAreErrorsNamingFilePlaceAndExpectation) {
  struct Case {
    std::string json;
    std::string error;  // after "FILE: "
  };
  // Valid fields shared by the last cases, so that the one added field is the only thing wrong
  // with them.
  const std::string sprite = R"("page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4])";
  // Each case breaks one rule. The rectangle at x 60 with width 8 ends at 68, past the 64 pixel
  // page. Page 1 does not exist when there is one page, as indices start at 0. The slice borders 5
  // and 5 add up to 10 across a sprite 8 wide.
  const Case cases[] = {
      {R"({ "pages": ["ui-0.png"], "sprites": { )",
       "1:39: expected a member name in double quotes, found the end of the file"},
      {R"([1, 2])", "top: expected an object"},
      {R"({ "sprites": {} })", "pages: expected a list of page files"},
      {R"({ "pages": ["ui-0.png"], "sprites": {}, "scale": 2 })", "top.scale: expected no such field"},
      {R"({ "pages": ["../ui-0.png"], "sprites": {} })",
       "pages[0]: expected a plain file name beside the atlas, not \"../ui-0.png\""},
      {R"({ "pages": ["ui-0.png"], "sprites": { "a": { "page": 1, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [0, 0] } } })",
       "sprites.a.page: expected a page index below 1"},
      {R"({ "pages": ["ui-0.png"], "sprites": { "a": { "page": 0, "rect": [60, 0, 8, 8], "size": [8, 8], "pivot": [0, 0] } } })",
       "sprites.a.rect: expected a rectangle inside the 64x32 page"},
      {R"({ "pages": ["ui-0.png"], "sprites": { "a": { "page": 0, "rect": [0, 0, 8], "size": [8, 8], "pivot": [0, 0] } } })",
       "sprites.a.rect: expected 4 numbers"},
      {R"({ "pages": ["ui-0.png"], "sprites": { "a": { "page": 0, "rect": [0, 0, 8, 8], "size": [8, 8] } } })",
       "sprites.a: expected a field \"pivot\""},
      {(R"({ "pages": ["ui-0.png"], "sprites": { "a": { )" + sprite + R"(, "slice": [5, 0, 5, 0] } } })"),
       "sprites.a.slice: expected borders that fit inside the sprite's size"},
      {(R"({ "pages": ["ui-0.png"], "sprites": { "a": { )" + sprite + R"(, "tint": 1 } } })"),
       "sprites.a.tint: expected no such field"},
  };
  for (const Case& c : cases) {
    Write(c.json);
    EXPECT_EQ(ErrorOf(), File() + ": " + c.error) << c.json;
  }
}

TEST_F(AtlasFolder, MissingFilesAreNamed) {
  // Nothing has been written yet, so the page exists but the JSON does not.
  EXPECT_EQ(ErrorOf(), File() + ": opening: the file is missing or cannot be read");
  Write(R"({ "pages": ["ui-1.png"], "sprites": {} })");
  std::string error = ErrorOf();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(error.rfind((dir_ / "atlases" / "ui-1.png").string() + ": expected a PNG image", 0), 0u) << error;
  try {
    // The name is refused before a path is built from it, so the error names the folder and not a
    // file outside it.
    Atlas::Load(dir_.string(), "../ui");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              (dir_ / "atlases").string() + ": atlas \"../ui\": expected a plain atlas name");
  }
}

// The middle pixel is the telling one: green 128 under alpha 128 is full green once the alpha is
// divided out, and it must come back as 128, not 255 or 64.
TEST(Image, PngRoundTripKeepsPremultipliedPixels) {
  fs::path file = fs::temp_directory_path() / ("image_test_" + std::to_string(::getpid()) + ".png");
  // Opaque red, half-covered green (premultiplied), and nothing.
  Image image{3, 1, {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0}};
  WritePng(file.string(), image);
  Image back = LoadPng(file.string());
  // Removed before the checks so that a failing one leaves no file behind.
  fs::remove(file);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.rgba, image.rgba);
}

TEST(Texture, WithoutAContextKeepsIdsAndSizesAndChecksInput) {
  // Empty pixel data is allowed and creates a texture with a size but no content given.
  TextureId a = CreateTexture(4, 2, {});
  TextureId b = CreateTexture(1, 1, std::vector<std::uint8_t>(4, 255));
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(SizeOf(a).width, 4);
  EXPECT_EQ(SizeOf(a).height, 2);
  // Fits exactly: x 2 plus width 2 reaches the right edge at 4, and 2 x 2 pixels of four bytes
  // need 16.
  UpdateTexture(a, 2, 0, 2, 2, std::vector<std::uint8_t>(16, 1));
  // One pixel further right would end at 5, past the width of 4. The next two calls have too few
  // bytes: 15 and then 4 where 16 are needed.
  EXPECT_THROW(UpdateTexture(a, 3, 0, 2, 2, std::vector<std::uint8_t>(16, 1)), std::runtime_error);
  EXPECT_THROW(UpdateTexture(a, 0, 0, 2, 2, std::vector<std::uint8_t>(15, 1)), std::runtime_error);
  EXPECT_THROW(CreateTexture(2, 2, std::vector<std::uint8_t>(4, 1)), std::runtime_error);
  EXPECT_THROW(CreateTexture(0, 2, {}), std::runtime_error);
  DestroyTexture(a);
  // Asking for the size of a destroyed texture gives zero instead of throwing.
  EXPECT_EQ(SizeOf(a).width, 0);
  DestroyTexture(b);
}

}  // namespace
}  // namespace ember::render
