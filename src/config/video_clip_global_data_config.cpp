/*
 * Finds a preview clip by scanning the rows in order, so the first of duplicate ids wins; the
 * returned reference points into the config itself.
 */
#include "config/video_clip_global_data_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(VideoClipConfig, VideoClipGlobalDataConfig, "VideoClipGlobalDataConfig", OnFirstUse, 0)

const std::string& MythicVideoPreviewConfigList::GetMythicVideoPreview(std::string_view id) const {
  for (const MythicVideoPreviewDataConfig& row : mythicVideoPreviews) {
    if (row.id == id) return row.videoClip;
  }
  return defaultVideoClip;
}

}  // namespace emberwall
