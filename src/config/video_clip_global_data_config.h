// The preview clips of the mythic heroes, by hero id, with a default clip for a hero without its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct MythicVideoPreviewDataConfig {
  std::string id;  // mythic hero id
  std::string videoClip;

  DESCRIBE(MythicVideoPreviewDataConfig, void, id, videoClip)
};

struct MythicVideoPreviewConfigList {
  std::string defaultVideoClip;
  std::vector<MythicVideoPreviewDataConfig> mythicVideoPreviews;

  const std::string& GetMythicVideoPreview(std::string_view id) const;

  DESCRIBE(MythicVideoPreviewConfigList, void, defaultVideoClip, mythicVideoPreviews)
};

class VideoClipGlobalDataConfig final : public GlobalDataConfig {
 public:
  MythicVideoPreviewConfigList mythicVideoPreviewConfigList;

  std::string_view SheetLoadName() const override { return "VideoClipGlobalDataConfig"; }

  const std::string& GetMythicPreview(std::string_view id) const {
    return mythicVideoPreviewConfigList.GetMythicVideoPreview(id);
  }

  DESCRIBE(VideoClipGlobalDataConfig, void, mythicVideoPreviewConfigList)
};

}  // namespace emberwall
