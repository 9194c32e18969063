#include "presentation/fx/fx_manager.h"

#include <any>

#include "foundation/object_pool.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {

void FxManager::Start() {
  // The saved setting as it is now, not a copy taken at start-up: it may have changed since.
  is_hide_effect_ = !PresentationSettings::Current().effectSetting.Value();
  ember::Ref<FxManager> self = this;
  listener_ = EventDispatcher::Instance().RegisterListener(
      EventID::EffectSettingChanged, [self](const std::any& data) {
        if (const bool* shown = std::any_cast<bool>(&data); shown && self) self->is_hide_effect_ = !*shown;
      });
}

void FxManager::OnDestroy() {
  if (listener_) EventDispatcher::Instance().RemoveListener(EventID::EffectSettingChanged, listener_);
  listener_.reset();
}

ember::Node* FxManager::GetFx(ember::Node& prefab, bool is_ui) {
  if (auto found = fx_pools_.find(prefab.Id()); found != fx_pools_.end()) {
    if (GameObjectPoolController* pool = found->second.Get()) return &pool->GetObjectFromPool();
  }
  ember::Node& holder = tfPoolContainer ? *tfPoolContainer : GetNode();
  auto& pool = holder.AddComponent<GameObjectPoolController>();
  pool.SetPrefab(prefab);
  if (is_ui && tfFxUIContainer) pool.SetContainer(*tfFxUIContainer);
  fx_pools_[prefab.Id()] = pool;
  return &pool.GetObjectFromPool();
}

void FxManager::PlayFx(ember::Vec2 position, ember::Node& prefab, bool is_ui) {
  if (is_hide_effect_) return;
  if (ember::Node* fx = GetFx(prefab, is_ui)) {
    fx->SetWorldPosition(position);
    fx->SetActive(true);
  }
}

void FxManager::PlayFxImpact(ember::Vec2 position, ember::Node* prefab) {
  if (is_hide_effect_) return;
  ember::Node* fx = nullptr;
  if (prefab) {
    fx = GetFx(*prefab, false);
  } else if (GameObjectPoolController* pool = poolFxImpact.Get()) {
    fx = &pool->GetObjectFromPool();
  }
  if (!fx) return;
  fx->SetWorldPosition(position + offsetImpact);
  fx->SetActive(true);  // particles start afresh whenever a pool switches them back on
}

}  // namespace emberwall
