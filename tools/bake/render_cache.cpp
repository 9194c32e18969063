/*
 * Turns a render into one flat binary file named by its hash, and back again. Put lays down the
 * magic, the text and then each sprite's fields with Append, and Get takes them in that same order
 * through In, so the two must change together. Both note the hash in a shared set under the mutex,
 * and Prune later deletes the files whose names are not in it. A file that does not parse to its
 * exact end counts as a miss.
 */
#include "render_cache.h"

#include <cstring>
#include <fstream>

#include "step.h"

namespace bake {

namespace {
constexpr char kMagic[8] = {'E', 'W', 'S', 'P', 'R', 'T', '0', '1'};

template <typename T>
void Append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// A bounds-checked cursor over the file's bytes. Once a read runs past the end, ok stays false, so
// several reads can be made first and checked afterwards.
struct In {
  const std::string& data;
  std::size_t at = 0;
  bool ok = true;
  template <typename T>
  T Take() {
    T value{};
    if (at + sizeof(T) > data.size()) {
      ok = false;
      return value;
    }
    std::memcpy(&value, data.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
  }
  bool Bytes(void* out, std::size_t n) {
    if (!ok || at + n > data.size()) return ok = false;
    std::memcpy(out, data.data() + at, n);
    at += n;
    return true;
  }
};
}  // namespace

std::optional<CachedRender> RenderCache::Get(const std::string& hash) {
  {
    std::lock_guard lock(mutex_);
    used_.insert(hash);
  }
  if (ignore_) return std::nullopt;
  std::ifstream file(dir_ / hash, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  std::string data(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  if (!file.read(data.data(), static_cast<std::streamsize>(data.size()))) return std::nullopt;
  In in{data};
  char magic[8];
  if (!in.Bytes(magic, 8) || std::memcmp(magic, kMagic, 8) != 0) return std::nullopt;
  CachedRender render;
  // The mask caps a damaged length at 16,777,215 bytes before anything is allocated.
  render.text.resize(in.Take<std::uint32_t>() & 0xffffff);
  in.Bytes(render.text.data(), render.text.size());
  auto count = in.Take<std::uint32_t>();
  std::vector<SpriteSource>& sprites = render.sprites;
  for (std::uint32_t i = 0; i < count && in.ok; ++i) {
    SpriteSource s;
    s.id.resize(in.Take<std::uint32_t>() & 0xffff);
    in.Bytes(s.id.data(), s.id.size());
    s.scale = in.Take<double>();
    s.pivot_x = in.Take<double>();
    s.pivot_y = in.Take<double>();
    s.sliced = in.Take<std::uint8_t>() != 0;
    for (double& v : s.slice) v = in.Take<double>();
    int w = in.Take<std::int32_t>(), h = in.Take<std::int32_t>();
    // Checked before the image is allocated, since width and height come from the file.
    if (!in.ok || w < 0 || h < 0 || w > kMaxPage || h > kMaxPage) return std::nullopt;
    s.image = Image(w, h);
    in.Bytes(s.image.rgba.data(), s.image.rgba.size());
    sprites.push_back(std::move(s));
  }
  // Bytes left over after the last sprite also make the entry a miss.
  if (!in.ok || in.at != data.size()) return std::nullopt;
  return render;
}

void RenderCache::Put(const std::string& hash, const CachedRender& render) {
  {
    std::lock_guard lock(mutex_);
    used_.insert(hash);
  }
  std::string out(kMagic, 8);
  Append(out, static_cast<std::uint32_t>(render.text.size()));
  out += render.text;
  Append(out, static_cast<std::uint32_t>(render.sprites.size()));
  for (const SpriteSource& s : render.sprites) {
    Append(out, static_cast<std::uint32_t>(s.id.size()));
    out += s.id;
    Append(out, s.scale);
    Append(out, s.pivot_x);
    Append(out, s.pivot_y);
    Append(out, static_cast<std::uint8_t>(s.sliced));
    for (double v : s.slice) Append(out, v);
    Append(out, static_cast<std::int32_t>(s.image.width));
    Append(out, static_cast<std::int32_t>(s.image.height));
    out.append(reinterpret_cast<const char*>(s.image.rgba.data()), s.image.rgba.size());
  }
  WriteFileAtomically(dir_ / hash, out);
}

// Call this only after a pass that asked for every wanted hash; an entry not asked for is deleted.
void RenderCache::Prune() {
  if (!std::filesystem::exists(dir_)) return;
  std::lock_guard lock(mutex_);
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    if (!used_.count(entry.path().filename().string())) std::filesystem::remove(entry.path());
  }
}

}  // namespace bake
