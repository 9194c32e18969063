/*
 * Looks up a sub-chapter's buffs and debuffs in the campaign table and fills whichever of the
 * given widgets are set, keeping no state of its own between cards.
 */
#include "lobby/map/chapter_buff_views.h"

#include <vector>

#include "config/campaign_chapter_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"
#include "lobby/map/chapter_selection_rules.h"

namespace emberwall {

void ShowChapterBuffs(const ChapterBuffViews& views, int chapterId, int subChapterId) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const CampaignChapterGlobalDataConfig* table = tables ? tables->CampaignChapterConfig() : nullptr;
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  // Stands in when there is no table, so both references have a list to bind to and the rows are
  // hidden as for a sub-chapter without buffs.
  static const std::vector<BuffDebuffDataConfig> kNone;
  const auto& buffs = table ? table->GetBuffConfigs(chapterId, subChapterId) : kNone;
  const auto& debuffs = table ? table->GetDebuffConfigs(chapterId, subChapterId) : kNone;
  if (views.goBuff) views.goBuff->SetActive(!buffs.empty());
  if (views.goDebuff) views.goDebuff->SetActive(!debuffs.empty());
  if (views.txtBuff) views.txtBuff->SetText(FirstBuffText(buffs));
  if (views.txtDebuff) views.txtDebuff->SetText(FirstBuffText(debuffs));
  auto element = [](const std::vector<BuffDebuffDataConfig>& list) {
    // front() on an empty vector is undefined, so an empty list yields the zero element type; its
    // row is already switched off above.
    return list.empty() ? ElementType{} : list.front().elementType;
  };
  if (sprites && views.imgIconBuff) views.imgIconBuff->SetSprite(sprites->GetElementIcon(element(buffs)));
  if (sprites && views.imgIconDebuff)
    views.imgIconDebuff->SetSprite(sprites->GetElementIcon(element(debuffs)));
}

}  // namespace emberwall
