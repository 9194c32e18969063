// Opening a web page for the player: the store page, the terms, the privacy notice. On the desktop the
// system's browser opens it, and only http and https addresses are ever handed over: any other scheme, or
// text that is not a plain address, is refused, so nothing from content or configuration can start another
// program or reach a local file.
#pragma once

#include <string_view>

namespace ember::platform {

// An http or https address with a host, of printable ASCII without spaces, quotes or angle brackets.
bool IsWebLink(std::string_view url);

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // False when the address was refused or the system could not open it; the reason goes to the log.
  virtual bool Open(std::string_view url) = 0;
};

// The system browser, through SDL.
class BrowserLinks final : public LinkOpener {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace ember::platform
