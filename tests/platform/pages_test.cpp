/*
 * Fills in the addresses that a build leaves out and checks that the shipped pages exist.
 */
#include "platform/pages.hpp"

#include <gtest/gtest.h>

#include "platform/assets.hpp"
#include "platform/browser.hpp"

namespace driftpop {

TEST(ShippedPages, StandWhereTheBuildNamesNone) {
    const BuildSettings settings =
        with_shipped_pages({.ads_term_url = "https://example.org"}, "/my games/#1");
    // The # must be escaped, since a bare one would start a fragment and cut the path short.
    EXPECT_EQ(settings.signed_in_privacy_url, "file:///my%20games/%231/pages/privacy.html");
    // Just ads_term_url was given, and it serves here too.
    EXPECT_EQ(settings.signed_in_term_url, "https://example.org");

    Browser browser("true");
    browser.open(settings.ads_privacy_url);
    EXPECT_TRUE(browser.take_failures().empty());

    const Assets assets;
    for (const char* page : {"pages/privacy.html", "pages/terms.html"})
        EXPECT_TRUE(exists(assets.folder() / page));
}

}  // namespace driftpop
