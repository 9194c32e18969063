// Between the texture table, the window and the renderer: whether a GL context is there to hold pixels, and
// the GL name behind a texture id. Only the window's and the renderer's own files include this.
#pragma once

#include "engine/render/texture.h"

namespace ember::render::gl {

// Turned on by the window once its context is current, and off just before the context goes, which deletes
// every GL texture (ids and sizes stay). Textures created while it is off never get pixels.
void SetContextReady(bool ready);
bool ContextReady();
unsigned NameOf(TextureId id);  // 0 when the texture has no GL object

}  // namespace ember::render::gl
