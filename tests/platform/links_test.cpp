/*
 * Checks which addresses count as web links, first with IsWebLink over a table, then with
 * BrowserLinks, whose Open returns false for other schemes.
 */
#include "platform/links.h"

#include <gtest/gtest.h>

namespace ember::platform {
namespace {

TEST(WebLinks, OnlyPlainHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The case of the scheme does not matter. A host must remain once user and port are taken off,
  // and a space, line break, quote, backtick or byte outside ASCII refuses the whole address.
  const Case cases[] = {
      {"https://example.com", true},
      {"HTTP://Example.com/terms?lang=en&v=2#top", true},
      {"https://user@example.com:8443/privacy", true},
      {"market://details?id=com.emberwall.game", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"/usr/bin/xterm", false},
      {"https://", false},
      {"https://:80/", false},
      {"https://user@/", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/\"; rm -rf ~", false},
      {"https://example.com/`id`", false},
      {"https://ex\xc3\xa4mple.com", false},
      {" https://example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebLink(c.url), c.opens) << c.url;
}

TEST(WebLinks, TheBrowserIsNeverAskedForOtherSchemes) {
  BrowserLinks links;
  EXPECT_FALSE(links.Open("file:///etc/passwd"));
  EXPECT_FALSE(links.Open("market://details?id=com.emberwall.game"));
}

}  // namespace
}  // namespace ember::platform
