#include "platform/browser.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace driftpop {
namespace {

TEST(Browser, ReportsWhatDoesNotOpen) {
    // The opener "true" would succeed, so the first two failures come from the address check. In
    // the last case a shell would run the second command and succeed.
    const struct {
        const char* opener;
        const char* address;
        const char* reason;
    } cases[] = {
        {"true", "--help", "not a web address"},
        {"true", "file:///etc/passwd", "not a web address"},
        {"no-such-opener", "https://example.org", "No such file"},
        {"false", "https://example.org; true", "false has failed"},
    };
    for (const auto& [opener, address, reason] : cases) {
        Browser browser(opener);
        browser.open(address);
        std::vector<std::string> failures;
        // The failure may arrive later from the opener, so this polls for up to 2000 x 5 ms = 10
        // seconds.
        for (int tries = 0; failures.empty() && tries < 2000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            failures = browser.take_failures();
        }
        ASSERT_EQ(failures.size(), 1U) << address;
        EXPECT_NE(failures[0].find(reason), std::string::npos) << failures[0];
    }
}

}  // namespace
}  // namespace driftpop
