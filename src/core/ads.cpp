/*
 * Sends each ad call to the network chosen in the globals, and handles the consent form and its
 * answer. The route is worked out anew for every call, so a change of network or of `run_ads`
 * takes effect with the next one. Showing the consent form returns no choice: that comes later as
 * an `AsyncResult`, which `take_consent_answer` has to be given.
 */
#include "core/ads.hpp"

#include "core/game.hpp"

namespace driftpop {
namespace {

/// The active network with the units that its load calls take.
struct Route {
    // Null when no ad call should go out; callers test it first. The route owns nothing: the
    // network belongs to the game's services and the units are views, so use it at once and do not
    // store it.
    AdNetwork* network = nullptr;
    std::string_view interstitial_unit;
    std::string_view rewarded_unit;
};

Route active_route(const Game& game) {
    // With ads off the choice becomes 0, which matches none of the three networks and so falls
    // through to the empty route, as would an unknown number such as 4.
    const double chosen = game.globals.run_ads ? game.globals.Ads_NetWork : 0;
    if (chosen == ad_network::applovin) return {game.services.applovin_ads.get()};
    // The empty braces leave the interstitial unit blank, so the rewarded unit lands in the third
    // field.
    if (chosen == ad_network::google) return {game.services.google_ads.get(), {}, game.build.AdsReward};
    if (chosen == ad_network::facebook) {
        return {game.services.facebook_ads.get(), game.build.Facebook_Inter_String,
                game.build.Facebook_Reward_String};
    }
    return {};
}

}  // namespace

void My_MobileAds_LoadInterstitial(Game& game) {
    if (const Route route = active_route(game); route.network) {
        route.network->load_interstitial(route.interstitial_unit);
    }
}

std::string My_MobileAds_InterstitialStatus(Game& game) {
    const AdNetwork* network = active_route(game).network;
    return network ? network->interstitial_status() : "";
}

void My_MobileAds_ShowInterstitial(Game& game) {
    if (AdNetwork* network = active_route(game).network) network->show_interstitial();
}

void My_MobileAds_LoadRewardedVideo(Game& game) {
    if (const Route route = active_route(game); route.network) {
        route.network->load_rewarded_video(route.rewarded_unit);
    }
}

std::string My_MobileAds_RewardedVideoStatus(Game& game) {
    const AdNetwork* network = active_route(game).network;
    return network ? network->rewarded_video_status() : "";
}

void My_MobileAds_ShowRewardedVideo(Game& game) {
    if (AdNetwork* network = active_route(game).network) network->show_rewarded_video();
}

void preload_interstitial(Game& game) {
    // `Ads` is tested here and not in the load and show calls above, so whoever calls those
    // directly must test it. Rewarded videos do not depend on it.
    if (game.globals.Ads && My_MobileAds_InterstitialStatus(game) != ad_ready) {
        My_MobileAds_LoadInterstitial(game);
    }
}

void preload_rewarded_video(Game& game) {
    if (!is_rewarded_video_ready(game)) My_MobileAds_LoadRewardedVideo(game);
}

bool is_rewarded_video_ready(Game& game) {
    return My_MobileAds_RewardedVideoStatus(game) == ad_ready;
}

bool is_ad_result(const AsyncResult& result, std::string_view type) {
    return result.channel == AsyncResult::Channel::social && result.number("id") == ad_result_id &&
           result.text("type") == type;
}

void show_consent_form(Game& game) {
    game.services.google->show_consent_form(game.build.ads_consent_id, game.globals.ads_privacy_url, true,
                                            true, false);
}

void review_consent(Game& game, bool under_age) {
    if (!game.services.google->is_in_eea()) return;
    show_consent_form(game);
    if (under_age) game.services.system->show_message("User is under the age of consent set by GDPR!");
}

std::optional<bool> take_consent_answer(Game& game, const AsyncResult& result) {
    if (!is_ad_result(result, "consent_status") || result.has("error")) return std::nullopt;
    const bool allowed = result.text("status") == "PERSONALIZED";
    // Any other status leaves the earlier choice as it was. The caller must tell an empty result
    // from one that holds false: the first is no answer, the second a refusal of personalised ads.
    if (!allowed && result.text("status") != "NON_PERSONALIZED") return std::nullopt;

    // The running game, the store and the ad service all get the same answer here, so that they
    // agree.
    game.globals.ConsentSetAllowPersonalizedAds = allowed;
    game.store.write("ConsentSetAllowPersonalizedAds", allowed ? 1 : 0);
    game.services.google->allow_personalised_ads(allowed);
    return allowed;
}

}  // namespace driftpop
