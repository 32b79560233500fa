/*
 * Supplies ad, consent and database services that need no phone. Showing a loaded ad or the
 * consent form opens a dialog, whose callback builds the result once it is closed; an ad that was
 * not loaded posts its failure at once. Database reads are answered from a table of prepared
 * values. Calls that only pass on a privacy setting end in the debug log and change nothing else.
 */
#include "platform/stand_ins/phone_services.hpp"

#include <fmt/core.h>

#include <set>
#include <utility>

#include "engine/log.hpp"
#include "platform/dialogs.hpp"

namespace driftpop {
namespace {

// Ads and the consent form share one id, so only "type" tells their results apart. The network is
// not named in it.
AsyncResult ad_event(const char* type) {
    return {AsyncResult::Channel::social, {{"id", ad_result_id}, {"type", type}}};
}

/// An ad network whose ads load at once and are plain cards.
class StandInAds : public AdNetwork {
public:
    StandInAds(const char* name, StandInSetup setup) : name_(name), setup_(std::move(setup)) {}

    // Only sets the flag and posts nothing: a caller learns of the loaded ad by asking for its
    // status.
    void load_interstitial(std::string_view /*unit*/) override { interstitial_.is_loaded = true; }
    std::string interstitial_status() const override { return status(interstitial_); }
    void show_interstitial() override { show(interstitial_); }
    void load_rewarded_video(std::string_view /*unit*/) override { video_.is_loaded = true; }
    std::string rewarded_video_status() const override { return status(video_); }
    void show_rewarded_video() override { show(video_); }

private:
    // One kind of ad. The interstitial and the video each have their own, so loading one does not
    // make the other ready.
    struct Slot {
        const char* what;
        const char* closed;  ///< the "type" of the result when the card is closed
        const char* failed;  ///< and when there is nothing to show
        bool is_loaded = false;
    };

    static std::string status(const Slot& slot) {
        return std::string(slot.is_loaded ? ad_ready : "Not Ready");
    }

    void show(Slot& slot) {
        // The exchange uses the ad up as it is shown: one load allows one show, and a second show
        // without a new load posts the failure.
        if (!std::exchange(slot.is_loaded, false)) return setup_.post(ad_event(slot.failed));
        // The callback keeps only the pointer to a string literal, so it depends on neither the
        // slot nor this object.
        setup_.dialogs.show(
            {.text = fmt::format("AD STAND-IN\nOn a phone, {} would show {} here.", name_, slot.what),
             .pauses_game = true,
             .result = [type = slot.closed](bool /*yes*/) { return ad_event(type); }});
    }

    const char* name_;
    StandInSetup setup_;
    Slot interstitial_{"an ad", "interstitial_closed", "interstitial_failed"};
    Slot video_{"a rewarded video", "rewardedvideo_watched", "rewardedvideo_loadfailed"};
};

// Asks for consent with a yes-or-no dialog, and gives the region and age flags as they were set at
// construction.
class StandInConsent : public GoogleAdSettings {
public:
    StandInConsent(const StandInAnswers& answers, const StandInSetup& setup)
        : dialogs_(setup.dialogs),
          log_(setup.log),
          in_eea_(answers.in_eea),
          under_age_(answers.under_age),
          quirks_(answers.consent) {}

    void show_consent_form(std::string_view /*publisher_id*/, std::string_view /*privacy_url*/,
                           bool /*offer_personalised*/, bool /*offer_plain*/,
                           bool /*offer_ad_free*/) override {
        // While a form is open, a further request opens no second one and gets no result of its
        // own.
        if (std::exchange(form_is_open_, true)) return;
        // The callback holds `this`, so the object has to live until the form is closed.
        dialogs_.show({.text = "CONSENT FORM STAND-IN\nMay the ads that you see be personalised?",
                       .is_question = true,
                       .result = [this](bool yes) { return close_form(yes); }});
    }

    void allow_personalised_ads(bool allowed) override {
        log_.debug(fmt::format("Google Mobile Ads: personalised ads {}", allowed ? 1 : 0));
    }
    void set_under_age(bool under_age) override {
        log_.debug(fmt::format("Google Mobile Ads: under age {}", under_age ? 1 : 0));
    }
    bool is_in_eea() const override { return in_eea_; }
    bool is_under_age() const override { return under_age_; }

private:
    AsyncResult close_form(bool personalised) {
        // Cleared as the form closes, so that the next request can open a new one.
        form_is_open_ = false;
        AsyncResult result = ad_event("consent_status");
        // An error does not replace the status: the result then carries both. A status from the
        // settings wins over the player's choice, so with "UNKNOWN" set, yes and no both give
        // "UNKNOWN".
        if (quirks_.error) result.entries.emplace_back("error", *quirks_.error);
        result.entries.emplace_back(
            "status", quirks_.status.value_or(personalised ? "PERSONALIZED" : "NON_PERSONALIZED"));
        return result;
    }

    Dialogs& dialogs_;
    Log& log_;
    bool in_eea_;
    bool under_age_;
    ConsentQuirks quirks_;
    bool form_is_open_ = false;
};

/// It has no ads of its own to stand in for: the flags are only written down.
class StandInAppLovinSettings : public AppLovinSettings {
public:
    explicit StandInAppLovinSettings(Log& log) : log_(log) {}

    void set_user_consent(std::string_view flag) override {
        log_.debug(fmt::format("AppLovin: user consent {}", flag));
    }
    void set_under_16(std::string_view flag) override {
        log_.debug(fmt::format("AppLovin: under 16 {}", flag));
    }

private:
    Log& log_;
};

/// A path is a table of the file. A key that holds a list gets an answer for each of its values, in order.
class StandInDatabase : public RemoteDatabase {
public:
    // The table is copied, so the database does not depend on `answers` once it is built.
    StandInDatabase(const StandInAnswers& answers, Post post)
        : answers_(answers.remote), post_(std::move(post)), in_one_answer_(answers.in_one_answer) {}

    void read_number(std::string_view path, std::string_view key) override {
        // Without in_one_answer each request is answered afresh, with the values of its own key
        // alone.
        if (!in_one_answer_) return post_answers(path, {key});
        // The first request for a path brings all of its keys.
        if (!answered_paths_.emplace(path).second) return;
        // The views point into the keys of answers_, which stays unchanged while they are in use.
        // For an unknown path the list stays empty, and post_answers() returns without posting.
        std::vector<std::string_view> keys;
        if (const toml::table* table = answers_[path].as_table()) {
            for (const auto& [stored, value] : *table) keys.push_back(stored.str());
        }
        post_answers(path, keys);
    }

private:
    /// The n-th answer holds the n-th value of each key that has one.
    void post_answers(std::string_view path, const std::vector<std::string_view>& keys) {
        // With a = [1, 2, 3] and b = "x", the answers are {a: 1, b: "x"}, {a: 2} and {a: 3}. At n
        // = 3 nothing is left and the loop ends.
        for (std::size_t n = 0;; ++n) {
            AsyncResult answer{AsyncResult::Channel::social, {}};
            for (const std::string_view key : keys) {
                const toml::node_view stored = answers_[path][key];
                // A single value counts only for n = 0; otherwise it would come back in every
                // round and the loop would never end. Past the end of a list the view is empty,
                // which is neither a number nor a string.
                const toml::node_view value = stored.is_array() ? stored[n]
                                              : n == 0          ? stored
                                                                : decltype(stored){};
                if (value.is_number()) answer.entries.emplace_back(key, *value.value<double>());
                if (value.is_string()) answer.entries.emplace_back(key, *value.value<std::string>());
            }
            // Lists have no gaps, since the settings reader admits only numbers and texts in them,
            // so the first empty round means that all are used up. A key that is not stored gets
            // no answer at all.
            if (answer.entries.empty()) return;
            post_(std::move(answer));
        }
    }

    toml::table answers_;
    Post post_;
    bool in_one_answer_;
    std::set<std::string, std::less<>> answered_paths_;
};

}  // namespace

// Each network gets an object of its own, so an ad loaded in one is not ready in another. The
// consent form and the AppLovin settings keep references to the log, and the form one to the
// dialogs, which must therefore outlive them.
OutsideServices stand_in_phone_services(const StandInSetup& setup, const StandInAnswers& answers) {
    return {.database = std::make_shared<StandInDatabase>(answers, setup.post),
            .applovin_ads = std::make_shared<StandInAds>("AppLovin", setup),
            .google_ads = std::make_shared<StandInAds>("Google Mobile Ads", setup),
            .facebook_ads = std::make_shared<StandInAds>("Facebook Audience Network", setup),
            .google = std::make_shared<StandInConsent>(answers, setup),
            .applovin = std::make_shared<StandInAppLovinSettings>(setup.log)};
}

}  // namespace driftpop
