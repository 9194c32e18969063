/*
 * Turns draw lists into GL calls through one shader, one vertex layout and a record of what is
 * bound. BeginFrame clears, sets the viewport and scissor and forgets that record; each Draw then
 * batches its list, uploads the vertices and runs the commands in order. Run compares a command's
 * projection, textures and blend mode with the record and sets only the differences. Code that
 * changes those textures or the blend function between BeginFrame and the last Draw therefore has
 * to restore them.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/gl_textures.h"

namespace ember::render {

namespace {

// u_row0 and u_row1 are the rows of a 2 x 3 affine matrix, applied to (x, y, 1). The slot arrives
// as a normalised byte: slot 3 comes in as 3/255, and scaling by 255 and adding 0.5 before
// truncating gives 3 again. It is flat because an integer cannot be interpolated.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_tint;
layout(location = 3) in vec4 a_flash;
layout(location = 4) in vec4 a_extra;
uniform vec3 u_row0;
uniform vec3 u_row1;
out vec2 v_uv;
out vec4 v_tint;
out vec4 v_flash;
out float v_grey;
flat out int v_slot;
void main() {
  vec3 p = vec3(a_position, 1.0);
  gl_Position = vec4(dot(u_row0, p), dot(u_row1, p), 0.0, 1.0);
  v_uv = a_uv;
  v_tint = a_tint;
  v_flash = a_flash;
  v_grey = a_extra.r;
  v_slot = int(a_extra.g * 255.0 + 0.5);
}
)";

static_assert(kTextureSlots == 8, "Texel() in the fragment shader picks among eight samplers");

// Texels and tint are premultiplied; flash is a straight colour laid over by its amount, scaled by coverage.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture[8];
uniform float u_alpha_cut;
in vec2 v_uv;
in vec4 v_tint;
in vec4 v_flash;
in float v_grey;
flat in int v_slot;
out vec4 o_colour;
// Samplers are indexed by constants only; the textures have no mip levels, so level 0 is the whole texture.
vec4 Texel() {
  if (v_slot < 4) {
    if (v_slot < 2) return v_slot == 0 ? textureLod(u_texture[0], v_uv, 0.0) : textureLod(u_texture[1], v_uv, 0.0);
    return v_slot == 2 ? textureLod(u_texture[2], v_uv, 0.0) : textureLod(u_texture[3], v_uv, 0.0);
  }
  if (v_slot < 6) return v_slot == 4 ? textureLod(u_texture[4], v_uv, 0.0) : textureLod(u_texture[5], v_uv, 0.0);
  return v_slot == 6 ? textureLod(u_texture[6], v_uv, 0.0) : textureLod(u_texture[7], v_uv, 0.0);
}
void main() {
  vec4 c = Texel() * v_tint;
  if (c.a < u_alpha_cut) discard;
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  c.rgb = mix(c.rgb, vec3(grey), v_grey);
  c.rgb = mix(c.rgb, v_flash.rgb * c.a, v_flash.a);
  o_colour = c;
}
)";

// The caller owns the returned shader. On failure the shader is deleted and the log, cut to 1023
// characters, goes into the exception.
GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("sprite shader: does not compile: ") + log);
  }
  return shader;
}

}  // namespace

// The GL objects the renderer owns, together with its record of the current GL state.
struct Renderer::Gl {
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
  GLint row0 = -1, row1 = -1, alpha_cut = -1;
  TextureId white = 0;
  std::size_t vertex_capacity = 0;  // bytes
  std::size_t index_quads = 0;      // quads the index buffer covers

  // What is bound, so that a run of commands sets only what changes.
  GLuint texture[kTextureSlots];
  int blend = -1;
  const Affine* projection = nullptr;

  // Needs the context still current. GL ignores names that are still 0.
  ~Gl() {
    if (white) DestroyTexture(white);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
  }
};

Renderer::Renderer() : gl_(std::make_unique<Gl>()) {
  if (!gl::ContextReady()) throw std::runtime_error("renderer: expected an open window's GL context");
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  Gl& g = *gl_;
  g.program = glCreateProgram();
  glAttachShader(g.program, vs);
  glAttachShader(g.program, fs);
  glLinkProgram(g.program);
  // An attached shader is only marked for deletion here; GL frees it along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(g.program, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("sprite shader: does not link");
  g.row0 = glGetUniformLocation(g.program, "u_row0");
  g.row1 = glGetUniformLocation(g.program, "u_row1");
  g.alpha_cut = glGetUniformLocation(g.program, "u_alpha_cut");
  glUseProgram(g.program);
  // Sampler i reads texture unit i for good: uniform values belong to the program, so setting them
  // once is enough.
  GLint units[kTextureSlots];
  for (std::size_t i = 0; i < kTextureSlots; ++i) units[i] = static_cast<GLint>(i);
  glUniform1iv(glGetUniformLocation(g.program, "u_texture"), static_cast<GLsizei>(kTextureSlots), units);

  glGenVertexArrays(1, &g.vao);
  // The vertex array records the index buffer binding and the attribute pointers, so it is bound
  // before either is set. Each pointer also captures the array buffer bound at that moment.
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  constexpr GLsizei kStride = sizeof(Vertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(Vertex, uv)));
  // GL_TRUE maps bytes 0..255 to 0..1 for the tint, flash and extra attributes.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, offset(offsetof(Vertex, tint)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, offset(offsetof(Vertex, flash)));
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, offset(offsetof(Vertex, extra)));
  for (GLuint i = 0; i < 5; ++i) glEnableVertexAttribArray(i);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Bound in place of texture 0, so a plain coloured quad goes through the same shader and comes
  // out as its tint.
  g.white = CreateTexture(1, 1, white, false);
}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(Vec2 size, Color clear, Color bars) {
  space_ = UiSpace(size);
  stats_ = {};
  Box rect = space_.RectInWindow();
  // Rounds the edges and takes sizes from them, so the rectangle ends on the pixel nearest its
  // true edge. A 1000 x 1000 window has edges at 218.75 and 781.25, giving x = 219 and w = 562.
  GLint x = static_cast<GLint>(std::lround(rect.min.x));
  GLint w = static_cast<GLint>(std::lround(rect.max.x)) - x;
  GLint top = static_cast<GLint>(std::lround(rect.min.y));
  GLint h = static_cast<GLint>(std::lround(rect.max.y)) - top;
  GLint y = static_cast<GLint>(std::lround(size.y)) - top - h;  // GL counts rows from the bottom

  // Clears obey the scissor, colour mask and stencil mask, so state left by earlier drawing is
  // undone before the first clear. With the scissor off, that clear reaches the bars too.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xff);
  glClearStencil(0);
  // Clear colours are premultiplied like everything else in the framebuffer.
  glClearColor(bars.r * bars.a, bars.g * bars.a, bars.b * bars.a, bars.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // The viewport does not limit glClear; the scissor is what keeps the second clear inside the UI
  // rectangle.
  glScissor(x, y, w, h);
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(x, y, w, h);
  glEnable(GL_BLEND);
  // Other code may have changed GL state since the last frame, so the record is reset to values
  // that make the next command set everything again.
  std::fill(std::begin(gl_->texture), std::end(gl_->texture), ~0u);
  gl_->blend = -1;
  gl_->projection = nullptr;
}

void Renderer::Draw(const DrawList& list, const Affine& to_clip) {
  batch_.Build(list);
  if (batch_.Commands().empty()) return;
  glUseProgram(gl_->program);
  glBindVertexArray(gl_->vao);
  Upload();
  // Run compares projections by address, and another list's matrix may sit at the same address
  // with different numbers, so each Draw starts afresh.
  gl_->projection = nullptr;
  for (const DrawCommand& command : batch_.Commands()) Run(command, to_clip);
  // The last command may have been a mask, which leaves colour writes off. Stencil counts
  // themselves last until the next BeginFrame.
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  stats_.draw_calls += batch_.DrawCalls();
  stats_.quads += list.Size();
}

// Both buffers only grow, so a frame no larger than an earlier one reuses them as they are.
void Renderer::Upload() {
  Gl& g = *gl_;
  const auto& vertices = batch_.Vertices();
  std::size_t bytes = vertices.size() * sizeof(Vertex);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  if (bytes > g.vertex_capacity) {
    // Takes half as much again to make regrowth rare: 1000 bytes needed allocates 1500. The null
    // pointer reserves storage without filling it.
    g.vertex_capacity = bytes + bytes / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertex_capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
  std::size_t quads = vertices.size() / 4;
  if (quads > g.index_quads) {
    g.index_quads = quads + quads / 2;
    std::vector<std::uint32_t> indices(g.index_quads * 6);
    // Quad q uses vertices 4q to 4q + 3 as two triangles, so quad 2 gives 8, 9, 10 and 8, 10, 11.
    // The pattern does not depend on the vertices, so it is rewritten only on growth.
    for (std::uint32_t q = 0; q < g.index_quads; ++q) {
      const std::uint32_t pattern[6] = {0, 1, 2, 0, 2, 3};
      for (int i = 0; i < 6; ++i) indices[q * 6 + i] = q * 4 + pattern[i];
    }
    // Reaches the right buffer because Draw binds the vertex array, which holds the index buffer
    // binding, before calling Upload.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
  }
}

void Renderer::Run(const DrawCommand& command, const Affine& to_clip) {
  Gl& g = *gl_;
  // Static so that its address, which the record compares, is the same for every command.
  static const Affine kIdentity;
  const Affine* projection = command.clip_space ? &kIdentity : &to_clip;
  if (projection != g.projection) {
    // x' = a*x + c*y + tx and y' = b*x + d*y + ty.
    glUniform3f(g.row0, projection->a, projection->c, projection->tx);
    glUniform3f(g.row1, projection->b, projection->d, projection->ty);
    g.projection = projection;
  }
  for (std::size_t slot = 0; slot < command.texture_count; ++slot) {
    const TextureId texture = command.textures[slot];
    // NameOf may load a file and create the texture here, in the middle of a draw; it leaves the
    // active unit's binding as it was.
    GLuint name = gl::NameOf(texture == 0 ? g.white : texture);
    // An id without a GL texture, such as a destroyed one or one whose file failed to load, falls
    // back to white.
    if (name == 0) name = gl::NameOf(g.white);
    if (name != g.texture[slot]) {
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + slot));
      glBindTexture(GL_TEXTURE_2D, name);
      g.texture[slot] = name;
    }
  }
  if (command.kind == DrawCommand::Draw) {
    if (static_cast<int>(command.blend) != g.blend) {
      // Source colours are premultiplied, so none of these multiplies by source alpha. Multiply
      // gives src * dst + dst * (1 - alpha): a colour of 0.5 at alpha 0.5 is stored as 0.25, and
      // over 0.8 it gives 0.2 + 0.4 = 0.6, halfway to the full product of 0.4.
      switch (command.blend) {
        case Blend::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
        case Blend::Multiply: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
      }
      g.blend = static_cast<int>(command.blend);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUniform1f(g.alpha_cut, 0);
    if (command.stencil == 0) {
      glDisable(GL_STENCIL_TEST);
    } else {
      glEnable(GL_STENCIL_TEST);
      // With stencil 2 the quad shows where the count is 2; with outside_mask it shows where the
      // count is 1, inside the outer mask but not the inner one.
      glStencilFunc(GL_EQUAL, command.outside_mask ? command.stencil - 1 : command.stencil, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
  } else {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // A mask writes only stencil, and texels with alpha under 0.5 are discarded so that they do
    // not count as part of its shape.
    glUniform1f(g.alpha_cut, 0.5f);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, command.stencil, 0xff);
    // Only pixels at exactly this level change, which keeps a nested mask inside its parent.
    // Overlapping quads of one mask count once: the first takes a pixel from 1 to 2, and the
    // second no longer finds 1 there.
    glStencilOp(GL_KEEP, GL_KEEP, command.kind == DrawCommand::StencilIncrement ? GL_INCR : GL_DECR);
  }
  // The last argument is a byte offset into the index buffer, six indices of four bytes a quad:
  // quad 10 starts at byte 240.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.quad_count * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::size_t>(command.first_quad) * 6 * 4));
}

}  // namespace ember::render
