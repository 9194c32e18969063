/*
 * Fills the player's card from two sources. Name, level, experience and avatar are subscribed to
 * in AssignListener, so they follow later changes while the card lives; the three campaign figures
 * are read once in OnInit. The buttons lead on to the avatar chooser and the rename dialog.
 */
#include "lobby/profile/canvas_user_profile.h"

#include <string>

#include "config/campaign_chapter_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "config/user_profile_global_data_config.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/number_text.h"
#include "lobby/map/chapter_selection_rules.h"
#include "lobby/profile/canvas_user_avatar.h"
#include "lobby/profile/canvas_user_name.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

UserData* Data() { return UserResource::Data(); }

}  // namespace

std::string FormatXpProgress(int exp, int required) {
  return GroupThousands(exp) + " / " + GroupThousands(required);
}

void CanvasUserProfile::OnInit() {
  UICanvas::OnInit();
  // Comes before the campaign check, so that a player without campaign data still gets the profile
  // fields and working buttons.
  AssignListener();
  UserData* data = Data();
  UserCampaignData* campaign = data ? data->CampaignData.get() : nullptr;
  if (!campaign) return;
  // SelectedChapter is a pointer and may be null, in which case the chapter counts as 0.
  const int chapter = campaign->SelectedChapter ? campaign->SelectedChapter->Value() : 0;
  if (txtChapter)
    txtChapter->SetText(
        std::to_string(Formula::GetChapterFromSub(chapter, campaign->SelectedSubChapter.Value())));
  if (txtWave) {
    GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
    const CampaignChapterGlobalDataConfig* table = loader ? loader->CampaignChapterConfig() : nullptr;
    const int best = MostWavesSurvived(*campaign, [table](int chapter_id, int sub_chapter_id) {
      // Without a campaign table each sub-chapter is reported as having 0 waves.
      return table ? table->GetSubChapterTotalWaves(chapter_id, sub_chapter_id) : 0;
    });
    txtWave->SetText(std::to_string(best));
  }
  if (txtDeathCount) txtDeathCount->SetText(std::to_string(campaign->LoseCount.Value()));
}

void CanvasUserProfile::AssignListener() {
  UserData* data = Data();
  UserProfileData* profile = data ? data->ProfileData.get() : nullptr;
  if (profile) {
    ember::Lifetime life(*this);
    // The name is the player's own text: a plain label, never markup.
    profile->userName.Subscribe(life, [this](const std::string& name) {
      if (txtUsername) txtUsername->SetText(name);
    });
    profile->level.Subscribe(life, [this](int level) {
      if (txtLevel) txtLevel->SetText(std::to_string(level));
    });
    // The bar and its caption are redrawn from here, on the experience value; UpdateXp looks up
    // the level itself.
    profile->currentExp.Subscribe(life, [this](int exp) { UpdateXp(exp); });
    profile->selectedAvatarId.Subscribe(life, [this](const std::string& id) {
      const UserProfileGlobalDataConfig* avatars = GlobalDataConfigLoader::Ins().UserProfileConfig();
      if (imgAvatar && avatars) imgAvatar->SetSprite(avatars->GetAvatarById(id));
    });
  }
  auto close = [this] { CloseDirectly(); };
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), close);
  if (btnOutsideClick) btnOutsideClick->onClick.Add(ember::Lifetime(*this), close);
  if (btnChangeAva) {
    btnChangeAva->onClick.Add(ember::Lifetime(*this), [this] {
      // The card closes before the chooser opens, and saving in the chooser opens the card again.
      // The rename dialog opens without closing the card, whose name label then follows through
      // the subscription above.
      CloseDirectly();
      UIManager::Ins().OpenUI<CanvasUserAvatar>();
    });
  }
  if (btnChangeName)
    btnChangeName->onClick.Add(ember::Lifetime(*this), [] { UIManager::Ins().OpenUI<CanvasUserName>(); });
}

void CanvasUserProfile::UpdateXp(int exp) {
  UserData* data = Data();
  // Level 1 stands in when there is no profile.
  const int level = data && data->ProfileData ? data->ProfileData->GetLevel() : 1;
  const UserProfileGlobalDataConfig* table = GlobalDataConfigLoader::Ins().UserProfileConfig();
  const int required = table ? table->GetXpRequire(level) : 0;
  if (animatedBar)
    animatedBar->SetValue(required > 0 ? static_cast<float>(exp) / static_cast<float>(required) : 0);
  if (txtXp) txtXp->SetText(FormatXpProgress(exp, required));
}

}  // namespace emberwall
