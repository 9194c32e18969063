// A delivery's or an ability's own figure: the skeleton under its node that its controller plays.
#pragma once

namespace ember {
class Node;
}  // namespace ember

namespace emberwall {

class SkeletonController;

// Points the controller at the first figure under `root` (the node itself first) unless it already names one
// below it, since a copy made from a woken template would otherwise still name the template's; then Init().
void BindFigure(SkeletonController& controller, ember::Node& root);

}  // namespace emberwall
