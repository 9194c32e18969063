/*
 * Runs the UI's layout and draw phases and looks up the sprites that graphics use. Each frame
 * Layout places the root canvases and their children, Draw rebuilds the draw list canvas by
 * canvas, and Render uploads glyphs and sends the list to the renderer. Both phases, and hit
 * testing, take their canvases from CanvasesInDrawOrder. The atlas generation ties the sprite
 * lookups together: it rises with each added atlas, and the cached text sprites are rebuilt when
 * it has moved.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/layers.h"
#include "engine/render/renderer.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_upload.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"

namespace ember::ui {

namespace {

// The context is passed by value, so alpha and stencil changes reach this node and its subtree but
// not its siblings. Group alphas multiply: 0.5 inside 0.5 draws at 0.25. All components are
// scanned before any is drawn, so a group applies wherever it stands among them.
void DrawNode(Node& node, DrawContext context, bool canvas_root) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  Mask* mask = nullptr;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (!component.Enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
      context.alpha *= group->alpha;
    } else if (auto* found = dynamic_cast<Mask*>(&component)) {
      mask = found;
    } else if (!canvas_root && dynamic_cast<Canvas*>(&component)) {
      return;  // a nested canvas draws in its own pass
    }
  }
  // Leaves before the mask is pushed, so push and pop stay paired.
  if (context.alpha <= 0) return;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
    if (!graphic || !graphic->Enabled()) continue;
    if (mask && !mask->show_graphic && dynamic_cast<Image*>(graphic)) continue;
    graphic->Emit(context);
  }
  // Pushed after the node's own graphics, which its mask therefore does not clip, and popped once
  // all children are drawn.
  if (mask) {
    context.list->Mask(mask->inverse ? render::MaskOp::PushInverse : render::MaskOp::Push, mask->ShapeQuad(),
                       context.key);
    ++context.stencil;
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), context, false);
  if (mask) context.list->PopMask(context.key);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) {
  // The hooks hold `this`, so the system has to stay alive and in place while the engine runs
  // these phases.
  engine.AddPhaseHook(Phase::Layout, [this] { Layout(); });
  engine.AddPhaseHook(Phase::Draw, [this] { Draw(); });
}

UiSystem::~UiSystem() = default;

void UiSystem::AddAtlas(std::shared_ptr<const render::Atlas> atlas) {
  if (!atlas) return;
  atlases_.push_back(std::move(atlas));
  ++atlas_generation_;
}

const render::Sprite* UiSystem::FindSprite(std::string_view name) const {
  if (atlases_.empty()) return nullptr;
  std::size_t colon = name.find(':');
  // "coin" is looked up in the first atlas, "shop:coin" as "coin" in the atlas named "shop". The
  // split is at the first colon, and if two atlases share a name the earlier one answers, even
  // when it lacks the sprite.
  if (colon == std::string_view::npos) return atlases_.front()->TryFind(name);
  std::string_view atlas_name = name.substr(0, colon);
  for (const auto& atlas : atlases_) {
    if (atlas->Name() == atlas_name) return atlas->TryFind(name.substr(colon + 1));
  }
  return nullptr;
}

void UiSystem::SetTextSprites(std::vector<std::string> names) {
  text_sprite_names_ = std::move(names);
  // New names do not move the atlas generation, so the cached sheet has to be dropped by hand.
  text_sprites_.reset();
}

std::shared_ptr<const std::vector<text::InlineSprite>> UiSystem::TextSprites() {
  if (text_sprite_names_.empty()) return nullptr;
  if (text_sprites_ && text_sprites_generation_ == atlas_generation_) return text_sprites_;
  auto sheet = std::make_shared<std::vector<text::InlineSprite>>();
  for (const std::string& name : text_sprite_names_) {
    text::InlineSprite inline_sprite;
    if (const render::Sprite* sprite = name.empty() ? nullptr : FindSprite(name)) {
      inline_sprite.uv = sprite->uv;
      inline_sprite.texture = sprite->texture;
      inline_sprite.size = sprite->size;
    } else {
      // An unknown name still takes its place with size zero, so the sprites after it keep their
      // numbers.
      inline_sprite.size = {0, 0};
    }
    sheet->push_back(inline_sprite);
  }
  // A fresh sheet replaces the old one instead of changing it, so text still holding the old
  // pointer keeps valid data.
  text_sprites_ = std::move(sheet);
  text_sprites_generation_ = atlas_generation_;
  return text_sprites_;
}

std::uint64_t UiSystem::Register(Canvas& canvas) {
  canvases_.push_back(Ref<Canvas>(canvas));
  return ++next_sequence_;
}

void UiSystem::Unregister(Canvas& canvas) {
  Ref<Canvas> ref(canvas);
  std::erase(canvases_, ref);
}

// Returns a member that each call clears and refills, so do not call this again while walking the
// result. Orders 5, 0, 0 registered in that sequence come out as second, third, first.
const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() {
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
  ordered_.clear();
  for (const Ref<Canvas>& canvas : canvases_) ordered_.push_back(canvas.Get());
  std::sort(ordered_.begin(), ordered_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->order != b->order) return a->order < b->order;
    return a->Sequence() < b->Sequence();
  });
  return ordered_;
}

void UiSystem::LayoutRoot(Canvas& canvas) {
  Node& node = canvas.GetNode();
  Rect* rect = node.GetComponent<Rect>();
  if (!rect) return;
  Box full{{0, 0}, space_.Size()};
  if (Node* parent = node.Parent()) {
    // A root canvas may sit under a plain node. The screen's box is brought into that node's
    // space, so the canvas fills the screen wherever its parent is.
    Affine to_parent = parent->WorldTransform().Inverse();
    full = Box::FromCorners(to_parent.Apply(full.min), to_parent.Apply(full.max));
  }
  rect->PlaceAt(full);
  LayoutChildren(node, rect->LocalRect());
}

void UiSystem::Layout() {
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    if (canvas->IsRoot()) LayoutRoot(*canvas);
  }
}

void UiSystem::LayoutTreeOf(Node& node) {
  Canvas* root = nullptr;
  for (Node* n = &node; n; n = n->Parent()) {
    // Overwritten on the way up, so the topmost canvas wins and a nested one is laid out as part
    // of its root.
    if (auto* canvas = n->GetComponent<Canvas>()) root = canvas;
  }
  if (root) return LayoutRoot(*root);
  Rect* rect = node.GetComponent<Rect>();
  if (!rect) return;
  const Rect* parent = node.Parent() ? node.Parent()->GetComponent<Rect>() : nullptr;
  if (parent) rect->Resolve(parent->LocalRect());
  LayoutChildren(node, rect->LocalRect());
}

void UiSystem::Draw() {
  draw_list_.Clear();
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    DrawContext context;
    context.list = &draw_list_;
    context.key = {render::kUi + canvas->order, 0};
    context.system = this;
    Node& node = canvas->GetNode();
    // DrawNode begins at the canvas's own node, so the fading of groups above it is brought in
    // here.
    if (Node* parent = node.Parent()) context.alpha = CanvasGroup::AlphaOf(*parent);
    DrawNode(node, context, true);
  }
}

void UiSystem::Render(render::Renderer& renderer) {
  if (fonts_) {
    // Glyphs drawn on a page that had no texture yet were listed without one: list them again.
    bool new_page = false;
    // Checked before the upload, which gives the pages their textures.
    for (const auto& page : fonts_->Atlas().Pages()) new_page = new_page || page.texture == 0;
    text::UploadGlyphPages(fonts_->Atlas());
    if (new_page) Draw();
  }
  renderer.Draw(draw_list_, renderer.Space().ToClip());
}

}  // namespace ember::ui
