/*
 * Stands in for the ad, consent and analytics services, so that tests run without a network. The
 * fakes count or keep the calls they get, and a test reads those fields afterwards. They send no
 * results themselves: a test builds them with ad_result or consent_result and queues them.
 */
#pragma once

#include <string>
#include <vector>

#include "core/outside_services.hpp"
#include "engine/async_result.hpp"

namespace driftpop {

/// An ad network whose loads succeed at once.
struct FakeAds : AdNetwork {
    void load_interstitial(std::string_view /*unit*/) override { has_interstitial = true; }
    std::string interstitial_status() const override { return has_interstitial ? "Ready" : "Not Ready"; }
    // Showing uses up the loaded ad, so the status is "Not Ready" until the next load. The count
    // grows even if nothing was loaded.
    void show_interstitial() override { ++interstitials_shown, has_interstitial = false; }
    void load_rewarded_video(std::string_view /*unit*/) override { has_video = true; }
    std::string rewarded_video_status() const override { return has_video ? "Ready" : "Not Ready"; }
    void show_rewarded_video() override { ++videos_shown, has_video = false; }

    bool has_interstitial = false;
    bool has_video = false;
    int interstitials_shown = 0;
    int videos_shown = 0;
};

struct FakeGoogle : GoogleAdSettings {
    void start(std::string_view /*unit*/, std::string_view /*app*/) override { ++starts; }
    void show_consent_form(std::string_view, std::string_view, bool, bool, bool) override { ++forms_shown; }
    void allow_personalised_ads(bool allowed) override { personalised = allowed; }
    bool is_in_eea() const override { return in_eea; }

    bool in_eea = false;
    int starts = 0;
    int forms_shown = 0;
    // Empty until the game has made the call, which tells "not called" from "not allowed".
    std::optional<bool> personalised;
};

struct FakeAnalytics : Analytics {
    void send_event(std::string_view name, std::string_view, std::string_view, std::string_view) override {
        events.emplace_back(name);
    }

    std::vector<std::string> events;
};

struct FakeServices {
    // Lets a test pass the whole set where OutsideServices is expected. The pointers are shared,
    // so the test sees the same objects that the game calls.
    operator OutsideServices() const {
        return {.analytics = analytics, .applovin_ads = ads, .facebook_ads = facebook_ads, .google = google};
    }

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();  ///< the network that is active at first
    std::shared_ptr<FakeAds> facebook_ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeGoogle> google = std::make_shared<FakeGoogle>();
};

inline AsyncResult ad_result(const std::string& type) {
    return {AsyncResult::Channel::social, {{"id", ad_result_id}, {"type", type}}};
}

// Consent answers travel as ad results and differ only by their type and the added status.
inline AsyncResult consent_result(const std::string& status) {
    AsyncResult result = ad_result("consent_status");
    result.entries.emplace_back("status", status);
    return result;
}

}  // namespace driftpop
