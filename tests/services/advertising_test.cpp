/*
 * Checks how ad settings from outside reach the game. Each test queues hand-made async results in
 * box.input.results, runs the sandbox so that a listener takes them, and then reads the globals,
 * the store or the AppLovin settings.
 */
#include <gtest/gtest.h>

#include "support/fake_services.hpp"
#include "support/sandbox.hpp"

namespace driftpop {

TEST(RemoteValues, OnlyNumbersCountAndOnly99SwitchesTheAdsOff) {
    Sandbox box;
    box.game.enter("boot");
    // One sandbox serves all four calls, so each expected tuple builds on the last: the text
    // values leave the defaults 1 and 120 in force, and a key that is missing keeps its earlier
    // value.
    const auto after = [&](decltype(AsyncResult::entries) entries) {
        box.input.results = {{AsyncResult::Channel::social, std::move(entries)}};
        box.run();
        return std::tuple(box.globals.run_ads, box.globals.Ads_NetWork, box.globals.Ads_count_max);
    };
    EXPECT_EQ(after({{"Run_ads", "99"}, {"New_Ads_Network", "2"}, {"Ads_count_max", "x"}}),
              std::tuple(true, 1, 120));
    EXPECT_EQ(after({{"Run_ads", 0.0}, {"New_Ads_Network", 4.0}}), std::tuple(true, 4, 120));
    EXPECT_EQ(after({{"Run_ads", 99.0}, {"Ads_count_max", 30.0}}), std::tuple(false, 4, 30));
    // A 1 does not switch the ads on again once 99 has switched them off.
    EXPECT_EQ(after({{"Run_ads", 1.0}, {"New_Ads_Network", 3.0}}), std::tuple(false, 3, 30));
}

TEST(ConsentListeners, SaveTheChoiceAndPassItOn) {
    struct KeptFlag : AppLovinSettings {
        void set_user_consent(std::string_view flag) override { consent = flag; }
        std::string consent;
    };
    AsyncResult failed = consent_result("PERSONALIZED");
    // The error outweighs the status, so nothing is saved although the result says PERSONALIZED.
    failed.entries.emplace_back("error", "no network");
    const struct {
        const char* listener;
        double network;
        AsyncResult result;
        double saved;
        const char* applovin;
    } cases[] = {
        {"obj_consent", 1, consent_result("PERSONALIZED"), 1, "Yes"},
        {"obj_consent", 1, consent_result("NON_PERSONALIZED"), 0, "No"},
        {"obj_consent", 2, consent_result("PERSONALIZED"), 1, ""},
        {"obj_consent_AppLovin", 1, consent_result("NON_PERSONALIZED"), 0, ""},
        {"obj_consent", 1, consent_result("UNKNOWN"), -1, ""},
        {"obj_consent", 1, failed, -1, ""},
    };
    for (const auto& [listener, network, result, saved, applovin] : cases) {
        const auto flag = std::make_shared<KeptFlag>();
        Sandbox box({}, {.applovin = flag});
        box.start();
        box.spawn(listener, {});
        box.globals.Ads_NetWork = network;
        box.input.results = {result};
        box.run();
        // The default -1 means that no choice was saved, since 0 and 1 are both real choices.
        EXPECT_EQ(box.game.store.read_or("ConsentSetAllowPersonalizedAds", -1), saved) << listener;
        EXPECT_EQ(flag->consent, applovin) << listener;
    }
}

}  // namespace driftpop
