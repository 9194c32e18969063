// The daily login calendars.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(daily-login): declared with neutral answers until it is built.
class DailyLoginManager : public Singleton<DailyLoginManager> {
  DESCRIBE(DailyLoginManager, ember::Component)
};

}  // namespace emberwall
