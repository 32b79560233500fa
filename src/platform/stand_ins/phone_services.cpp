#include "platform/stand_ins/phone_services.hpp"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <utility>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "platform/dialogs.hpp"

namespace driftpop {
namespace {

constexpr const char* answers_file = "stand-ins.toml";

toml::table read_answers(const Files& data, Log& log) {
    try {
        if (data.exists(answers_file)) return toml::parse(data.read(answers_file));
    } catch (const toml::parse_error& error) {
        log.warn(fmt::format("{}:{}: {}", answers_file, error.source().begin.line, error.description()));
    } catch (const FileError& error) {
        log.warn(error.what());
    }
    return {};
}

AsyncResult ad_event(const char* type) {
    return {AsyncResult::Channel::social, {{"id", ad_result_id}, {"type", type}}};
}

/// An ad network whose ads load at once and are plain cards.
class StandInAds : public AdNetwork {
public:
    StandInAds(const char* name, StandInSetup setup) : name_(name), setup_(std::move(setup)) {}

    void load_interstitial(std::string_view /*unit*/) override { interstitial_.is_loaded = true; }
    std::string interstitial_status() const override { return status(interstitial_); }
    void show_interstitial() override { show(interstitial_); }
    void load_rewarded_video(std::string_view /*unit*/) override { video_.is_loaded = true; }
    std::string rewarded_video_status() const override { return status(video_); }
    void show_rewarded_video() override { show(video_); }

private:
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
        if (!std::exchange(slot.is_loaded, false)) return setup_.post(ad_event(slot.failed));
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

class StandInConsent : public GoogleAdSettings {
public:
    StandInConsent(const toml::table& answers, Dialogs& dialogs)
        : dialogs_(dialogs),
          in_eea_(answers["in_eea"].value_or(false)),
          under_age_(answers["under_age"].value_or(false)) {}

    void show_consent_form(std::string_view /*publisher_id*/, std::string_view /*privacy_url*/,
                           bool /*offer_personalised*/, bool /*offer_plain*/,
                           bool /*offer_ad_free*/) override {
        if (std::exchange(form_is_open_, true)) return;
        dialogs_.show({.text = "CONSENT FORM STAND-IN\nMay the ads that you see be personalised?",
                       .is_question = true,
                       .result = [this](bool yes) { return close_form(yes); }});
    }

    bool is_in_eea() const override { return in_eea_; }
    bool is_under_age() const override { return under_age_; }

private:
    AsyncResult close_form(bool personalised) {
        form_is_open_ = false;
        AsyncResult result = ad_event("consent_status");
        result.entries.emplace_back("status", personalised ? "PERSONALIZED" : "NON_PERSONALIZED");
        return result;
    }

    Dialogs& dialogs_;
    bool in_eea_;
    bool under_age_;
    bool form_is_open_ = false;
};

/// A path is a table of the file. A key that holds neither a number nor a text gets no answer.
class StandInDatabase : public RemoteDatabase {
public:
    StandInDatabase(toml::table answers, Post post) : answers_(std::move(answers)), post_(std::move(post)) {}

    void read_number(std::string_view path, std::string_view key) override {
        const auto answer = [&](AsyncResult::Value value) {
            post_({AsyncResult::Channel::social, {{std::string(key), std::move(value)}}});
        };
        const auto stored = answers_[path][key];
        if (const auto number = stored.value<double>()) answer(*number);
        if (const auto text = stored.value<std::string>()) answer(*text);
    }

private:
    toml::table answers_;
    Post post_;
};

}  // namespace

OutsideServices stand_in_phone_services(const StandInSetup& setup) {
    const toml::table answers = read_answers(setup.data, setup.log);
    return {.database = std::make_shared<StandInDatabase>(answers, setup.post),
            .applovin_ads = std::make_shared<StandInAds>("AppLovin", setup),
            .google_ads = std::make_shared<StandInAds>("Google Mobile Ads", setup),
            .facebook_ads = std::make_shared<StandInAds>("Facebook Audience Network", setup),
            .google = std::make_shared<StandInConsent>(answers, setup.dialogs)};
}

}  // namespace driftpop
