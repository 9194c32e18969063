/*
 * Builds a framebuffer from a colour texture and a depth-stencil renderbuffer, and copies pixels
 * back out of whichever framebuffer is bound. The constructor ends with framebuffer 0 bound, so
 * Bind has to come before drawing into the target. ReadPixels binds the target, lets
 * ReadFramebuffer copy and flip the rows, then puts the earlier binding back.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/gl_textures.h"

namespace ember::render {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
  if (!gl::ContextReady()) throw std::runtime_error("render target: expected an open window's GL context");
  texture_ = CreateTexture(width, height, {});
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl::NameOf(texture_), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The destructor does not run when a constructor throws, so all three objects are released here
  // first.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    DestroyTexture(texture_);
    throw std::runtime_error("render target: cannot make a " + std::to_string(width) + "x" +
                             std::to_string(height) + " framebuffer");
  }
}

RenderTarget::~RenderTarget() {
  if (gl::ContextReady()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
  }
  // Outside the context check because the texture's table entry has to go either way;
  // DestroyTexture makes its own check before calling GL.
  DestroyTexture(texture_);
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void RenderTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

Image RenderTarget::ReadPixels() const {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  Bind();
  Image image = ReadFramebuffer(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return image;
}

Image ReadFramebuffer(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // An RGBA row is already a multiple of four bytes, so this alignment adds no padding and the
  // buffer size above is exact.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in: with height 5, rows 0 and 1 trade with 4 and 3, and row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = image.rgba.data() + y * row;
    std::uint8_t* bottom = image.rgba.data() + (height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return image;
}

}  // namespace ember::render
