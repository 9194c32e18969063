/*
 * Loads SVG text through librsvg and draws it with cairo into RGBA images. The constructor parses
 * the text and settles the picture's size in SVG pixels; both render calls use that size as the
 * viewport, so the scale enters only through the cairo transform. Each call draws on a canvas of
 * its own and copies the pixels out before the canvas is destroyed. Failures that librsvg reports
 * become runtime errors starting with the picture's name.
 */
#include "svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace bake {

// Owns one reference to the librsvg object. The pointer is still null when parsing failed, since
// the constructor then throws with this handle already built.
struct Svg::Handle {
  RsvgHandle* rsvg = nullptr;
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

namespace {
// Cairo keeps premultiplied ARGB in native 32-bit words; the atlases want premultiplied RGBA bytes.
Image FromSurface(cairo_surface_t* surface) {
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface);
  int h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    // Rows lie stride bytes apart, which may exceed w * 4, so the offset is taken in bytes before
    // the cast.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      std::uint8_t* out = image.At(x, y);
      // Shifts act on the word's value, whatever the byte order: 0x80402010 is written as 0x40,
      // 0x20, 0x10, 0x80.
      out[0] = (p >> 16) & 0xff;
      out[1] = (p >> 8) & 0xff;
      out[2] = p & 0xff;
      out[3] = (p >> 24) & 0xff;
    }
  }
  return image;
}

// Keep surface declared ahead of cr: members are initialised in that order, and cairo_create needs
// the surface.
struct Canvas {
  cairo_surface_t* surface;
  cairo_t* cr;
  Canvas(int w, int h)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1))),
        cr(cairo_create(surface)) {}
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// Takes over the error and frees it, so the message is copied first.
std::string ErrorText(GError* error) {
  std::string text = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}
}  // namespace

Svg::Svg(const std::string& text, const std::string& name)
    : handle_(std::make_unique<Handle>()), name_(name) {
  GError* error = nullptr;
  handle_->rsvg =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle_->rsvg) throw std::runtime_error(name + ": not a readable SVG: " + ErrorText(error));
  rsvg_handle_set_dpi(handle_->rsvg, 96);
  gboolean has_width, has_height, has_viewbox;
  RsvgLength width, height;
  RsvgRectangle viewbox;
  rsvg_handle_get_intrinsic_dimensions(handle_->rsvg, &has_width, &width, &has_height, &height, &has_viewbox,
                                       &viewbox);
  if (has_viewbox) {
    width_ = viewbox.width;
    height_ = viewbox.height;
  } else if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_->rsvg, &width_, &height_)) {
    throw std::runtime_error(name + ": the root needs a viewBox (or a width and height in pixels)");
  }
  // Negated so that a NaN size fails too.
  if (!(width_ > 0 && height_ > 0)) throw std::runtime_error(name + ": the picture has no area");
}

// Defaulted here, where Handle is complete, as unique_ptr needs to delete it.
Svg::~Svg() = default;
Svg::Svg(Svg&&) noexcept = default;

Image Svg::Render(double scale) const {
  // The small subtraction absorbs rounding noise: 100 * 1.1 comes out just above 110 and would
  // otherwise give 111 texels.
  int w = static_cast<int>(std::ceil(width_ * scale - 1e-6));
  int h = static_cast<int>(std::ceil(height_ * scale - 1e-6));
  Canvas canvas(w, h);
  cairo_scale(canvas.cr, scale, scale);
  RsvgRectangle viewport{0, 0, width_, height_};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle_->rsvg, canvas.cr, &viewport, &error)) {
    throw std::runtime_error(name_ + ": cannot be rendered: " + ErrorText(error));
  }
  return FromSurface(canvas.surface);
}

Image Svg::RenderElement(const std::string& id, double scale, Rect* bounds) const {
  std::string ref = "#" + id;
  if (!rsvg_handle_has_sub(handle_->rsvg, ref.c_str())) {
    throw std::runtime_error(name_ + ": no element with id \"" + id + "\"");
  }
  // The viewport is the viewBox at one SVG pixel a unit; the scale goes on the cairo transform, which the
  // element's geometry does not see.
  RsvgRectangle viewport{0, 0, width_, height_};
  RsvgRectangle ink, logical;
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle_->rsvg, ref.c_str(), &viewport, &ink, &logical, &error)) {
    throw std::runtime_error(name_ + ": part \"" + id + "\" has no measurable bounds: " + ErrorText(error));
  }
  // Whole texels around the ink, one more on each side for the antialiased fringe.
  double x0 = std::floor(ink.x * scale) - 1, y0 = std::floor(ink.y * scale) - 1;
  // With ink from 10.3 to 15.3 at scale 2, x0 is 19 and x1 is 32: 13 texels.
  double x1 = std::ceil((ink.x + ink.width) * scale) + 1, y1 = std::ceil((ink.y + ink.height) * scale) + 1;
  // An element without ink still yields one texel.
  if (ink.width <= 0 || ink.height <= 0) x1 = x0 + 1, y1 = y0 + 1;
  Canvas canvas(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
  // Cairo applies the later scale to points first, so this shift is in texels.
  cairo_translate(canvas.cr, -x0, -y0);
  cairo_scale(canvas.cr, scale, scale);
  if (!rsvg_handle_render_layer(handle_->rsvg, canvas.cr, ref.c_str(), &viewport, &error)) {
    throw std::runtime_error(name_ + ": part \"" + id + "\" cannot be rendered: " + ErrorText(error));
  }
  if (bounds) *bounds = {x0 / scale, y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale};
  return FromSurface(canvas.surface);
}

}  // namespace bake
