#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/render/gl_textures.h"

namespace ember::render {

namespace {

struct Entry {
  int width = 0, height = 0;
  GLuint name = 0;
};

struct Table {
  std::unordered_map<TextureId, Entry> entries;
  TextureId next = 1;
  bool gl = false;
};

Table& Textures() {
  static Table table;
  return table;
}

void CheckBytes(std::span<const std::uint8_t> rgba, int width, int height, const char* what) {
  auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (rgba.size() != expected) {
    throw std::runtime_error(std::string("texture: ") + what + ": expected " + std::to_string(expected) +
                             " bytes for " + std::to_string(width) + "x" + std::to_string(height) + ", got " +
                             std::to_string(rgba.size()));
  }
}

}  // namespace

TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool smooth) {
  if (width <= 0 || height <= 0) {
    throw std::runtime_error("texture: create: expected a positive size, got " + std::to_string(width) + "x" +
                             std::to_string(height));
  }
  if (!rgba.empty()) CheckBytes(rgba, width, height, "create");
  Table& table = Textures();
  TextureId id = table.next++;
  Entry& entry = table.entries[id];
  entry.width = width;
  entry.height = height;
  if (table.gl) {
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.empty() ? nullptr : rgba.data());
  }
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
  CheckBytes(rgba, width, height, "update");
  if (entry.name == 0 || width == 0 || height == 0) return;
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void DestroyTexture(TextureId id) {
  Table& table = Textures();
  auto it = table.entries.find(id);
  if (it == table.entries.end()) return;
  if (it->second.name != 0 && table.gl) glDeleteTextures(1, &it->second.name);
  table.entries.erase(it);
}

TextureSize SizeOf(TextureId id) {
  const Table& table = Textures();
  auto it = table.entries.find(id);
  if (it == table.entries.end()) return {};
  return {it->second.width, it->second.height};
}

namespace gl {

void SetContextReady(bool ready) {
  Table& table = Textures();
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
  const Table& table = Textures();
  auto it = table.entries.find(id);
  return it == table.entries.end() ? 0 : it->second.name;
}

}  // namespace gl

}  // namespace ember::render
