#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace driftpop {

class Game;
struct AsyncResult;

// Each of these six goes to the network that `Ads_NetWork` names at that moment. While advertising
// is off they do nothing, and a status is the empty text.
void My_MobileAds_LoadInterstitial(Game& game);
std::string My_MobileAds_InterstitialStatus(Game& game);
void My_MobileAds_ShowInterstitial(Game& game);
void My_MobileAds_LoadRewardedVideo(Game& game);
std::string My_MobileAds_RewardedVideoStatus(Game& game);
void My_MobileAds_ShowRewardedVideo(Game& game);

/// The values of `Ads_NetWork`.
namespace ad_network {
constexpr double applovin = 1;
constexpr double google = 2;
constexpr double facebook = 3;
}  // namespace ad_network

constexpr int age_of_consent = 16;

/// How often a screen that stays open checks that an ad is at hand, in frames.
constexpr int ad_preload_period = 40 * 60;

/// Loads one unless one is ready or interstitials are off.
void preload_interstitial(Game& game);
/// Loads one unless one is ready.
void preload_rewarded_video(Game& game);
bool is_rewarded_video_ready(Game& game);
/// Whether it is an ad or consent result of that "type".
bool is_ad_result(const AsyncResult& result, std::string_view type);

void show_consent_form(Game& game);
/// What a menu's consent button does; nothing outside the EEA. One who is under age is also told so.
void review_consent(Game& game, bool under_age);
/// The consent listener: saves and applies the choice that a result carries, and returns it.
std::optional<bool> take_consent_answer(Game& game, const AsyncResult& result);

}  // namespace driftpop
