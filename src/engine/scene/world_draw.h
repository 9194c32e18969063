// The world's drawing. Every enabled WorldRenderer (sprites, skeletons, particles, trails) adds its quads
// to the frame's world draw list in the Draw phase, before the UI draws over it, and the main Camera says
// which part of the world the list shows. The window's drawer takes List() and View() for the renderer.
// Collecting is on once whoever owns a renderer says so: with no window (tests, the playtest driver between
// pictures) nothing is drawn, so nothing needs its art.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_list.h"

namespace ember::scene {

class Camera;

// Something drawn in the world: its quads carry its sorting layer ("characters", a name of
// render::LayerByName, or a number) and its order within the layer.
class WorldRenderer : public Component {
 public:
  std::string layer = "characters";
  int order = 0;

  // Adds its quads. Called once a frame, after the animation and layout phases.
  virtual void Draw(render::DrawList& list) = 0;
  // Throws ContentError naming the node for an unknown layer name.
  render::SortKey Key() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  DESCRIBE(WorldRenderer, Component, layer, order)
};

class WorldDraw {
 public:
  explicit WorldDraw(Engine& engine);
  static WorldDraw& Current();

  // Whether the Draw phase fills List().
  void SetCollecting(bool collecting) { collecting_ = collecting; }
  bool Collecting() const { return collecting_; }
  // The world's quads of the frame just drawn.
  const render::DrawList& List() const { return list_; }
  // Clears `out` and adds every renderer's quads to it. A renderer that throws is reported and skipped.
  void Collect(render::DrawList& out);
  // The main camera's view, or a camera at the origin when there is none.
  render::Camera View() const;
  Camera* MainCamera() const;

  void Add(WorldRenderer& renderer) { renderers_.Add(renderer); }
  void Remove(WorldRenderer& renderer) { renderers_.Remove(renderer); }
  void Add(Camera& camera);
  void Remove(Camera& camera);

 private:
  ComponentList<WorldRenderer> renderers_;
  ComponentList<Camera> cameras_;
  render::DrawList list_;
  bool collecting_ = false;
};

}  // namespace ember::scene
