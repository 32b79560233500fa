#pragma once

#include <memory>
#include <string>
#include <string_view>

/// What the game asks of the world outside it. Each class here behaves as on a platform without that
/// service; a platform that has it overrides the calls. Answers come later, in `Input::results`.
namespace driftpop {

/// The "id" of every ad and consent result.
constexpr double ad_result_id = 9817;
/// The status of an ad that is loaded and can be shown.
constexpr std::string_view ad_ready = "Ready";

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void send_event(std::string_view /*name*/, std::string_view /*first*/,
                            std::string_view /*second*/, std::string_view /*third*/) {}
};

class RemoteDatabase {
public:
    virtual ~RemoteDatabase() = default;
    /// The answer, if one comes, is a social result that holds `key` with its value.
    virtual void read_number(std::string_view /*path*/, std::string_view /*key*/) {}
};

/// Showing an ad ends in a social result whose "type" is "interstitial_closed", "interstitial_failed",
/// "rewardedvideo_watched" or "rewardedvideo_loadfailed".
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void load_interstitial(std::string_view /*unit*/) {}
    virtual std::string interstitial_status() const { return {}; }
    virtual void show_interstitial() {}
    virtual void load_rewarded_video(std::string_view /*unit*/) {}
    virtual std::string rewarded_video_status() const { return {}; }
    virtual void show_rewarded_video() {}
};

/// What Google Mobile Ads offers beside its ads.
class GoogleAdSettings {
public:
    virtual ~GoogleAdSettings() = default;
    virtual void start(std::string_view /*interstitial_unit*/, std::string_view /*app_id*/) {}
    /// The answer is a social result of "type" "consent_status" with a "status" or an "error".
    virtual void show_consent_form(std::string_view /*publisher_id*/, std::string_view /*privacy_url*/,
                                   bool /*offer_personalised*/, bool /*offer_plain*/,
                                   bool /*offer_ad_free*/) {}
    virtual void allow_personalised_ads(bool /*allowed*/) {}
    virtual void set_under_age(bool /*under_age*/) {}
    virtual bool is_in_eea() const { return false; }
    virtual bool is_under_age() const { return false; }
};

/// What AppLovin offers beside its ads. Its flags are the texts "Yes" and "No".
class AppLovinSettings {
public:
    virtual ~AppLovinSettings() = default;
    virtual void set_user_consent(std::string_view /*flag*/) {}
    virtual void set_under_16(std::string_view /*flag*/) {}
};

/// The values of a cloud result's "status".
namespace cloud_status {
constexpr double done = 0;
constexpr double not_signed_in = 1;
constexpr double failed = 2;
constexpr double pending = 3;
}  // namespace cloud_status

/// A request is answered by a cloud result with its "id" and a "status".
class CloudSave {
public:
    static constexpr int no_request = -1;

    virtual ~CloudSave() = default;
    virtual bool is_available() const { return false; }
    virtual bool is_signed_in() const { return false; }
    /// The player has chosen to, in this run or an earlier one, and has not signed in since.
    virtual bool has_signed_out() const { return false; }
    virtual void sign_in() {}
    virtual void sign_out() {}
    virtual int upload(std::string_view /*description*/, std::string_view /*text*/) { return no_request; }
    /// Its result's "resultString" is the copy's text, or the number 0 when there is no copy.
    virtual int download() { return no_request; }
};

class System {
public:
    virtual ~System() = default;
    virtual void open_address(std::string_view /*url*/) {}
    /// Returns at once.
    virtual void show_message(std::string_view /*text*/) {}
    /// Returns at once with the "id" of the dialog result to come, whose "status" is 1 for Yes.
    virtual int ask(std::string_view /*question*/) { return -1; }
    virtual void end_game() {}
};

struct OutsideServices {
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<RemoteDatabase> database = std::make_shared<RemoteDatabase>();
    std::shared_ptr<AdNetwork> applovin_ads = std::make_shared<AdNetwork>();
    std::shared_ptr<AdNetwork> google_ads = std::make_shared<AdNetwork>();
    std::shared_ptr<AdNetwork> facebook_ads = std::make_shared<AdNetwork>();
    std::shared_ptr<GoogleAdSettings> google = std::make_shared<GoogleAdSettings>();
    std::shared_ptr<AppLovinSettings> applovin = std::make_shared<AppLovinSettings>();
    std::shared_ptr<CloudSave> cloud = std::make_shared<CloudSave>();
    std::shared_ptr<System> system = std::make_shared<System>();
};

/// Identifiers and addresses that a build may set. An address that is empty is never opened.
struct BuildSettings {
    std::string Facebook_Inter_String;   ///< interstitial placement
    std::string Facebook_Reward_String;  ///< rewarded placement
    std::string AdsReward;               ///< Google's rewarded-video unit
    std::string Ads_Inter;               ///< Google's interstitial unit
    std::string Ads_App_id;              ///< Google's application identifier
    std::string ads_consent_id;          ///< publisher identifier for the consent form
    std::string ads_privacy_url;
    std::string ads_term_url;
    std::string signed_in_privacy_url;  ///< in force after a sign-in has reloaded the settings
    std::string signed_in_term_url;
    std::string twitter_url;
    std::string facebook_url;
    std::string store_url;
};

}  // namespace driftpop
