// An offscreen picture to draw into: screenshots, contact sheets and effects that need a frame of their own.
// Its texture's rows run from the bottom, so a quad that shows it flips v.
#pragma once

#include "engine/render/image.h"

namespace ember::render {

class RenderTarget {
 public:
  // Needs a current GL context; throws std::runtime_error when the framebuffer cannot be made.
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  void Bind() const;         // draws go here until BindWindow
  static void BindWindow();  // back to the window's framebuffer
  Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  TextureId Texture() const { return texture_; }
  Image ReadPixels() const;  // rows from the top, premultiplied
  void SavePng(const std::string& path) const { WritePng(path, ReadPixels()); }

 private:
  int width_, height_;
  TextureId texture_ = 0;
  unsigned framebuffer_ = 0, stencil_ = 0;
};

// Reads the bound framebuffer's bottom-left `width` x `height` pixels, rows from the top.
Image ReadFramebuffer(int width, int height);

}  // namespace ember::render
