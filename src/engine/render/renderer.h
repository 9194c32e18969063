// Draws a frame: bars around the UI rectangle, then each draw list in turn with its camera's projection,
// through one sprite shader (premultiplied alpha, tint, flash, greyscale) and the stencil for masks. It needs
// the GL context of an open window, and goes before it; a draw list can be built and batched without one.
#pragma once

#include <memory>

#include "engine/render/batch.h"
#include "engine/render/screen_space.h"

namespace ember::render {

struct FrameStats {
  std::size_t draw_calls = 0;
  std::size_t quads = 0;
};

class Renderer {
 public:
  // Throws std::runtime_error with no open window's context, or when the shader does not build.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Starts a frame on the bound framebuffer (the window's, or a RenderTarget's) of `size` pixels, for a
  // window its DrawableSize: `bars` outside the UI rectangle, `clear` inside it, no masks, drawing confined
  // to the UI rectangle.
  void BeginFrame(Vec2 size, Color clear, Color bars = Color::Black());
  // `to_clip` maps the list's space to clip space over the UI rectangle: Camera::ToClip or UiSpace::ToClip.
  void Draw(const DrawList& list, const Affine& to_clip);
  const UiSpace& Space() const { return space_; }
  const FrameStats& Stats() const { return stats_; }

 private:
  struct Gl;
  void Upload();
  void Run(const DrawCommand& command, const Affine& to_clip);

  std::unique_ptr<Gl> gl_;
  Batch batch_;
  UiSpace space_;
  FrameStats stats_;
};

}  // namespace ember::render
