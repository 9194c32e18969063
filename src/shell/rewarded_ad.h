// A rewarded ad for a claim: shown when one is ready (else the "not ready" toast), `on_rewarded` runs when it
// pays, and the "not watched to the end" toast shows when it closes unpaid. `showing` is the screen's own
// flag that keeps a second request away until the first ad has closed; it lives as long as `owner`.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace emberwall {

void ShowRewardedAd(ember::Ref<ember::Object> owner, bool& showing, std::string placement,
                    std::function<void()> on_rewarded);

}  // namespace emberwall
