// Pictures of the battlefield drawn as the game draws it, kept for a person to look at: a headless window, a
// camera over the field and an offscreen target. The paths of the pictures are printed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace ember {
class Node;
class Templates;
}  // namespace ember

namespace emberwall::testing {

class FieldPictures {
 public:
  // Puts the camera and the run's effects (from `templates`) into `scene` and starts collecting the draw
  // list; `Ready()` is false without a GL context, and `Error()` says why.
  FieldPictures(ember::Node& scene, ember::Templates& templates, std::filesystem::path folder);
  ~FieldPictures();
  FieldPictures(const FieldPictures&) = delete;
  FieldPictures& operator=(const FieldPictures&) = delete;

  // The folder named by EMBERWALL_PICTURES, or null when it is not set: tests that take pictures only when
  // asked.
  static std::unique_ptr<FieldPictures> WhenAsked(ember::Node& scene, ember::Templates& templates);

  bool Ready() const;
  const std::string& Error() const;

  // Draws the draw list of the last frame into FOLDER/NAME.png and returns its path.
  std::filesystem::path Shoot(const std::string& name);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace emberwall::testing
