// Between the texture table and the renderer: whether a GL context is there to hold pixels, and the GL name
// behind a texture id. Only the renderer's own files include this.
#pragma once

#include "engine/render/texture.h"

namespace ember::render::gl {

// Turned on by the renderer once its context is current. Turning it off deletes every GL texture (ids and
// sizes stay), since their context is going away. Textures created while it is off never get pixels.
void SetContextReady(bool ready);
bool ContextReady();
unsigned NameOf(TextureId id);  // 0 when the texture has no GL object

}  // namespace ember::render::gl
