/*
 * Sells the tiers strictly in table order and pays coins for a watched video. fairy_mode is both
 * the number of tiers bought and the index of the next one for sale, so it equals tier_count once
 * all are sold. The video's reward does not come with the tap but later, through take_result().
 */
#include "frontend/fairy_shop.hpp"

#include <array>

#include "baked/frontend.hpp"
#include "baked/sounds.hpp"
#include "core/ads.hpp"
#include "core/settings.hpp"

namespace driftpop {
namespace {

struct Tier {
    std::string_view key;
    int price;  ///< coins; the button's picture shows it too
    const Picture& button;
};

constexpr Tier tiers[] = {
    {"fairy_1", 500, pic::shop_buy_500},
    {"fairy_2", 1000, pic::shop_buy_1000},
    {"fairy_3", 1999, pic::shop_buy_1999},
};
constexpr int tier_count = std::size(tiers);
constexpr int video_reward = 50;  // coins

constexpr Button buy_button{'1', {89, 42}, {111, 57}};
constexpr Button ads_button{'2', {140, 42}, {96, 57}};

void show_coin_video(const Actor& host) {
    if (!is_rewarded_video_ready(host.game())) return play_refusal(host);
    My_MobileAds_ShowRewardedVideo(host.game());
    play_click(host);
}

}  // namespace

void FairyShop::open(const Actor& host, ButtonKeys& keys) {
    corner_ = {(host.globals().width - pic::sprite390.width) / 2.0, 112};
    // Each key found adds one: with fairy_1 and fairy_2 stored the count is 2, and the tier for
    // 1999 is next. The count starts from the member's 0, so open() must run only once.
    for (const Tier& tier : tiers) fairy_mode += host.store().has(tier.key);
    keys.add(host.controls(), std::array{buy_button, ads_button}, corner_);
}

void FairyShop::handle_buttons(const Actor& host) {
    if (host.controls().released(ads_button.code) && host.game().device.is_phone) show_coin_video(host);
    if (host.controls().released(buy_button.code) && fairy_mode < tier_count) buy(host);
}

void FairyShop::buy(const Actor& host) {
    // The caller has checked that fairy_mode is below tier_count; otherwise this would read past
    // the table.
    const Tier& tier = tiers[fairy_mode];
    Scrambled& coins = host.globals().coins;
    // A balance equal to the price is enough and leaves 0.
    if (coins.get() < tier.price) return play_refusal(host);
    host.store().write(tier.key, 1);
    coins.add(-tier.price);
    save_coins(host.game());
    ++fairy_mode;
    host.play(snd::s_game_start, 50);
}

void FairyShop::take_result(const Actor& host, const AsyncResult& result) const {
    // The host passes on its results unsorted, so any other kind is ignored here.
    if (!is_ad_result(result, "rewardedvideo_watched")) return;
    host.globals().coins.add(video_reward);
    save_coins(host.game());
}

void FairyShop::draw(const Actor& host, Canvas& canvas) const {
    const Picture& video =
        is_rewarded_video_ready(host.game()) ? pic::shop_video_ready : pic::shop_video_waiting;
    draw_enlarged(canvas, pic::sprite390, 0, corner_);
    if (fairy_mode < tier_count) {
        draw_button(canvas, host.controls(), buy_button, tiers[fairy_mode].button, corner_);
    }
    draw_button(canvas, host.controls(), ads_button, video, corner_);
    draw_enlarged(canvas, pic::sprite422, fairy_mode, corner_ + Vec2{35, 8});
}

}  // namespace driftpop
