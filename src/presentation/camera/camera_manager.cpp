/*
 * Registers the shake feedback as an optional field, so a scene may omit it.
 */
#include "presentation/camera/camera_manager.h"

namespace emberwall {

void CameraManager::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CameraManager::shakeFeedback>("shakeFeedback", /*optional=*/true));
}

}  // namespace emberwall
