// Turns a frame's draw list into vertices and the few draw commands a GPU needs: quads sorted by key (equal
// keys in submission order), cut only where blend or mask changes, or where a draw would need more textures
// than it can bind (each quad's vertices name which of its draw's textures they sample). Between two mask
// operations a run of quads that share a texture, blend and mask may be drawn earlier, with an earlier run of
// the same kind, when it overlaps nothing drawn in between: the picture is the same, and a crowd of figures
// whose parts lie on two atlas pages costs two draws, not one per part. It knows no GL, so the cuts can be
// counted without a context; the renderer replays the commands. Its buffers keep their capacity, so a steady
// frame of the same size allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace ember::render {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  std::uint32_t tint;   // RGBA8, premultiplied
  std::uint32_t flash;  // RGB8 colour, A8 how much of it covers the texel
  std::uint32_t extra;  // R8 greyscale, G8 the slot of its draw's texture that it samples
};

// How many textures one draw binds at once.
inline constexpr std::size_t kTextureSlots = 8;

struct DrawCommand {
  // Draw paints quads; the stencil kinds paint nothing but add or take one from the stencil under their
  // quads.
  enum Kind : std::uint8_t { Draw, StencilIncrement, StencilDecrement };
  Kind kind = Draw;
  bool clip_space = false;  // its vertices are already in clip space: the fill of the whole view
  Blend blend = Blend::Alpha;
  std::uint16_t stencil = 0;  // the stencil value it draws at; 0 on a Draw means masks do not apply
  bool outside_mask = false;  // a Draw at the value below `stencil`: outside its innermost mask
  // A Draw samples these by each vertex's slot; a stencil kind uses the first alone. 0 is plain white.
  std::array<TextureId, kTextureSlots> textures{};
  std::uint8_t texture_count = 1;
  std::uint32_t first_quad = 0;
  std::uint32_t quad_count = 0;
};

class Batch {
 public:
  // Throws std::runtime_error on a mask pop with no push, or masks nested deeper than the stencil holds.
  // Masks still open at the end are closed there, so they never clip another list.
  void Build(const DrawList& list);
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  std::size_t DrawCalls() const { return commands_.size(); }

 private:
  // A span of the list's quads, or one of its mask ops, to be ordered.
  struct Segment {
    std::uint64_t key;  // SortKey packed so that unsigned order is its order
    std::uint32_t sequence;
    std::uint32_t first;  // into the quads, or into the masks when `mask`
    std::uint32_t count;
    bool mask;
  };
  // A quad or mask op in the order drawn.
  struct Item {
    std::uint32_t index;  // into the quads, or into the masks when `mask`
    bool mask;
  };
  struct OpenMask {
    std::uint32_t quad;  // the quad the pop paints again: the shape, or for an inverse mask the fill
    TextureId texture;
    bool inverse;
  };

  // A run of quads of one state, in sorted order, and the box around them; runs gathered into one draw
  // are chained by `next`.
  struct Run {
    std::uint32_t first, last;  // into items_
    Box bounds;
    std::int32_t next;
  };
  struct Gather {
    TextureId texture;
    Blend blend;
    std::uint16_t stencil;
    Box bounds;
    std::int32_t head, tail;  // into runs_
  };

  void Order(const DrawList& list);
  // Regroups the quads of items_[from, to) (no mask among them) as the comment above says.
  void GatherRuns(const DrawList& list, std::size_t from, std::size_t to);
  void AddQuad(const Quad& quad);
  void AddMask(const DrawList::MaskEntry& entry);
  void Pop(const SortKey& key);
  std::uint32_t WriteQuad(const Quad& quad);
  // Joins neighbouring draws of one blend and mask into one while their textures fit its slots.
  void ShareTextures();
  std::uint32_t WriteFill();
  void AddStencil(DrawCommand::Kind kind, std::uint16_t value, std::uint32_t quad, TextureId texture,
                  bool clip);

  std::vector<Segment> segments_;
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<DrawCommand> commands_;
  std::vector<OpenMask> open_;
  std::vector<Run> runs_;
  std::vector<Gather> gathers_;
  // By draw in gathers_, the boxes of its runs in the order chained, side by side so that the overlap tests
  // read them straight through. Kept past a frame, with their room.
  std::vector<std::vector<Box>> run_boxes_;
  std::vector<Item> gathered_;
};

}  // namespace ember::render
