/*
 * Holds the installed host in a static made on first use, with a quiet one standing in for null,
 * so Current can always dereference it.
 */
#include "player/section_host.h"

#include <utility>

namespace emberwall {
namespace {

std::shared_ptr<SectionHost>& Installed() {
  static std::shared_ptr<SectionHost> host = std::make_shared<SectionHost>();
  return host;
}

}  // namespace

SectionHost& SectionHost::Current() { return *Installed(); }

void SectionHost::Install(std::shared_ptr<SectionHost> host) {
  Installed() = host ? std::move(host) : std::make_shared<SectionHost>();
}

}  // namespace emberwall
