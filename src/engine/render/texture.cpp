/*
 * Keeps a table from texture ids to sizes and GL textures, so that ids can be made, measured and
 * destroyed with or without a GL context. Once gl::SetContextReady has marked a context ready,
 * CreateTexture uploads at once, while a texture made from a file waits until gl::NameOf first
 * asks for it. Marking the context as gone deletes the GL textures but keeps the ids. File
 * textures then load again from their path; pixels passed in as bytes are not kept.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/error.h"
#include "engine/render/gl_textures.h"
#include "engine/render/image.h"

namespace ember::render {

namespace {

struct Entry {
  int width = 0, height = 0;
  // 0 while there is no GL texture behind the id.
  GLuint name = 0;
  std::string source;  // a PNG read on first use, for textures made from files
  bool smooth = true;
};

struct Table {
  std::unordered_map<TextureId, Entry> entries;
  // Starts at 1, leaving 0 to mean no texture, and only counts up, so a destroyed id is not handed
  // out again.
  TextureId next = 1;
  bool gl = false;
};

Table& Textures() {
  // Built on the first call, so it is ready even for code that runs during static initialisation.
  static Table table;
  return table;
}

void CheckBytes(std::span<const std::uint8_t> rgba, int width, int height, const char* what) {
  // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, too much for a 32-bit int.
  auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (rgba.size() != expected) {
    throw std::runtime_error(std::string("texture: ") + what + ": expected " + std::to_string(expected) +
                             " bytes for " + std::to_string(width) + "x" + std::to_string(height) + ", got " +
                             std::to_string(rgba.size()));
  }
}

}  // namespace

namespace {
// Textures are made and updated while the renderer draws (a page loads when first drawn), so what its units
// have bound is left as it was.
class KeepBinding {
 public:
  // Saves the binding of the active unit only, so that unit must still be active on destruction.
  // Renderer::Run remembers what it bound to each unit, and a load in the middle of a draw would
  // otherwise make that record wrong.
  KeepBinding() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound_); }
  ~KeepBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound_)); }
  KeepBinding(const KeepBinding&) = delete;
  KeepBinding& operator=(const KeepBinding&) = delete;

 private:
  GLint bound_ = 0;
};

GLuint MakeGlTexture(int width, int height, const std::uint8_t* pixels, bool smooth) {
  KeepBinding keep;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // GL's default minifying filter expects mip levels; with only level 0 the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Null pixels reserve storage with undefined contents, which is enough for a texture that will
  // be drawn into.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return name;
}
}  // namespace

namespace {
// A new id of that size with no pixels yet.
TextureId AddEntry(int width, int height, bool smooth) {
  if (width <= 0 || height <= 0) {
    throw std::runtime_error("texture: create: expected a positive size, got " + std::to_string(width) + "x" +
                             std::to_string(height));
  }
  Table& table = Textures();
  TextureId id = table.next++;
  Entry& entry = table.entries[id];
  entry.width = width;
  entry.height = height;
  entry.smooth = smooth;
  return id;
}
}  // namespace

TextureId CreateTextureFromFile(const std::string& path, int width, int height, bool smooth) {
  // No GL texture until the page is first drawn: an empty one made now would take the page's memory.
  TextureId id = AddEntry(width, height, smooth);
  Textures().entries[id].source = path;
  return id;
}

std::size_t ResidentTextureBytes() {
  std::size_t bytes = 0;
  for (const auto& [id, entry] : Textures().entries) {
    // Counts only textures that exist in GL, at four bytes a pixel: a loaded 2048 x 2048 page adds
    // 16,777,216.
    if (entry.name != 0)
      bytes += static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
  }
  return bytes;
}

TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool smooth) {
  // A size that is not positive skips this check, so AddEntry reports the size itself and not a
  // byte count.
  if (!rgba.empty() && width > 0 && height > 0) CheckBytes(rgba, width, height, "create");
  TextureId id = AddEntry(width, height, smooth);
  Entry& entry = Textures().entries[id];
  // With no context the entry records only the size, and the bytes are not uploaded later.
  if (Textures().gl) entry.name = MakeGlTexture(width, height, rgba.empty() ? nullptr : rgba.data(), smooth);
  return id;
}

void UpdateTexture(TextureId id, int x, int y, int width, int height, std::span<const std::uint8_t> rgba) {
  Table& table = Textures();
  auto it = table.entries.find(id);
  if (it == table.entries.end())
    throw std::runtime_error("texture: update: no texture " + std::to_string(id));
  const Entry& entry = it->second;
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > entry.width || y + height > entry.height) {
    throw std::runtime_error("texture: update of " + std::to_string(id) + ": expected a rectangle inside " +
                             std::to_string(entry.width) + "x" + std::to_string(entry.height));
  }
  // Checked before the early return, so a wrong call throws even when there is nothing to upload.
  CheckBytes(rgba, width, height, "update");
  if (entry.name == 0 || width == 0 || height == 0) return;
  KeepBinding keep;
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void DestroyTexture(TextureId id) {
  Table& table = Textures();
  auto it = table.entries.find(id);
  // Unknown ids are ignored, which makes destroying an id twice harmless.
  if (it == table.entries.end()) return;
  if (it->second.name != 0 && table.gl) glDeleteTextures(1, &it->second.name);
  table.entries.erase(it);
}

bool TexturesHoldPixels() { return Textures().gl; }

TextureSize SizeOf(TextureId id) {
  const Table& table = Textures();
  auto it = table.entries.find(id);
  if (it == table.entries.end()) return {};
  return {it->second.width, it->second.height};
}

namespace gl {

void SetContextReady(bool ready) {
  Table& table = Textures();
  // Has to be called while the context is still current, because it deletes textures. Clearing the
  // names is what lets NameOf load file textures again under a new context.
  if (!ready && table.gl) {
    for (auto& [id, entry] : table.entries) {
      if (entry.name != 0) glDeleteTextures(1, &entry.name);
      entry.name = 0;
    }
  }
  table.gl = ready;
}

bool ContextReady() { return Textures().gl; }

unsigned NameOf(TextureId id) {
  Table& table = Textures();
  auto it = table.entries.find(id);
  if (it == table.entries.end()) return 0;
  Entry& entry = it->second;
  // The source stays set after a successful load, so the file can be read again if the context is
  // replaced.
  if (entry.name == 0 && table.gl && !entry.source.empty()) {
    // A failed load must not break off the frame being drawn: the error is reported, 0 is returned
    // and the renderer uses its white texture.
    try {
      Image image = LoadPng(entry.source);
      if (image.width == entry.width && image.height == entry.height) {
        entry.name = MakeGlTexture(entry.width, entry.height, image.rgba.data(), entry.smooth);
      } else {
        LogError(entry.source + ": expected a " + std::to_string(entry.width) + "x" +
                 std::to_string(entry.height) + " page, found " + std::to_string(image.width) + "x" +
                 std::to_string(image.height));
        // Without this, a file of the wrong size would be read and logged again at every draw.
        entry.source.clear();
      }
    } catch (const std::exception& error) {
      ReportException(error, "loading a texture");
      entry.source.clear();  // reported once; it draws blank from now on
    }
  }
  return entry.name;
}

}  // namespace gl

}  // namespace ember::render
