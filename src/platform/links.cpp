/*
 * Judges an address by its text alone, with no lookup, and passes it to SDL if it qualifies. Both
 * ways Open can fail leave a warning in the log.
 */
#include "platform/links.h"

#include <SDL.h>

#include <string>

#include "engine/core/error.h"

namespace ember::platform {
namespace {

// `prefix` must be in lower case, since only `text` is folded.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebLink(std::string_view url) {
  std::size_t rest = 0;
  if (StartsWithIgnoringCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithIgnoringCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up would be negative and compare wrongly without the
    // cast.
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return false;
    if (c == '"' || c == '\'' || c == '`' || c == '<' || c == '>' || c == '\\') return false;
  }
  std::string_view host = url.substr(rest);
  host = host.substr(0, host.find_first_of("/?#"));
  if (auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
  return !host.empty() && host.front() != ':';
}

bool BrowserLinks::Open(std::string_view url) {
  if (!IsWebLink(url)) {
    LogWarning("Link refused: only http and https addresses are opened: " + std::string(url));
    return false;
  }
  std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    LogWarning("Link could not be opened: " + text + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace ember::platform
