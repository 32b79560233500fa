/*
 * Carries values between the save and the game's globals, and gets advertising under way with what
 * was read. load_settings drives it: progress first, then the control layout, then advertising,
 * which relies on the UserAge that load_progress has set. adapt_to_device has to run before the
 * control layout is loaded, because button_scale picks the default key offsets and overlay_size
 * bounds the saved ones. The two setting tables serve loading and saving alike, so a key cannot be
 * written under one name and read under another.
 */
#include "core/settings.hpp"

#include <algorithm>
#include <limits>

#include "core/ads.hpp"
#include "core/characters.hpp"
#include "core/game.hpp"
#include "core/music.hpp"
#include "engine/log.hpp"

namespace driftpop {
namespace {

constexpr int first_character_points = 20;
constexpr double first_run_grace = 60;      // more seconds before the first interstitial
constexpr double signed_in_ad_period = 80;  // seconds

/// A saved total, or `first` and that written when there is none.
double total_or_first(Store& store, std::string_view key, double first) {
    if (store.has(key)) return store.read(key);
    store.write(key, first);
    return first;
}

void load_progress(Game& game) {
    Globals& globals = game.globals;
    Store& store = game.store;
    globals.music = store.read_or("music", 1) == 1;
    globals.sfx = store.read_or("sfx", 1) == 1;
    // Having the key is what counts, not its value: even a stored 0 gives 3.
    globals.char_hp_max.set(store.has("shader_add_hp") ? 3 : 2);
    globals.char_hp = globals.char_hp_max;
    // An unusable choice is not clamped: character_count + 1 gives character 1. Char_setup runs
    // after this, so it finds a number within range.
    globals.char_select = store.read_whole("char_select", 1, 1, character_count);
    Char_setup(globals);
    globals.coins.set(total_or_first(store, "coins", 0));
    globals.star.set(total_or_first(store, "star", 1));
    // Unlike the totals above, these two are written at every load, over whatever the save held.
    store.write("1c_unlock", first_character_points);
    store.write("room_1_step", 1);
    // Without a usable age the player counts as exactly age_of_consent, which passes the test in
    // start_advertising.
    globals.UserAge = store.read_whole("UserAge", age_of_consent, 1, oldest_age);
}

/// Hands a saved consent choice to the ad network and tells whether there was one.
bool apply_saved_consent(Game& game) {
    // An absent key means that no choice was made, whereas a stored 0 is a refusal that is handed
    // on.
    if (!game.store.has("ConsentSetAllowPersonalizedAds")) return false;
    game.globals.ConsentSetAllowPersonalizedAds = game.store.read("ConsentSetAllowPersonalizedAds") == 1;
    game.services.google->allow_personalised_ads(game.globals.ConsentSetAllowPersonalizedAds);
    return true;
}

// Sets only the global. Until the key itself is written, apply_saved_consent goes on reporting
// that there is no choice.
void ask_for_consent(Game& game) {
    game.globals.ConsentSetAllowPersonalizedAds = true;
    show_consent_form(game);
}

// The Ads flag, on when absent, governs the interstitial alone; the rewarded video is loaded
// either way.
void load_first_ads(Game& game) {
    game.globals.Ads = game.store.read_or("Ads", 1) == 1;
    if (game.globals.Ads) My_MobileAds_LoadInterstitial(game);
    My_MobileAds_LoadRewardedVideo(game);
}

void start_advertising(Game& game) {
    Globals& globals = game.globals;
    globals.ads_privacy_url = game.build.ads_privacy_url;
    globals.ads_term_url = game.build.ads_term_url;
    if (globals.Ads_NetWork == ad_network::google) {
        game.services.google->start(game.build.Ads_Inter, game.build.Ads_App_id);
    }
    // A saved choice is handed over before load_first_ads requests anything. Without one, a player
    // below age_of_consent is not asked.
    if (apply_saved_consent(game)) {
        game.log.debug("Found ConsentSetAllowPersonalizedAds Setting");
    } else if (globals.UserAge >= age_of_consent) {
        ask_for_consent(game);
    }
    load_first_ads(game);

    // Has to be read before the key is written, or no run would ever count as the first.
    const bool first_run = !game.store.has("first_time");
    if (first_run) game.store.write("first_time", 0);
    // OpeningWipe waits for Ads_count to exceed Ads_count_max, so starting at -60 puts the first
    // interstitial off by that much.
    globals.Ads_count = first_run ? -first_run_grace : 0;
}

void restart_advertising(Game& game) {
    Globals& globals = game.globals;
    GoogleAdSettings& google = *game.services.google;
    globals.ads_privacy_url = game.build.signed_in_privacy_url;
    globals.ads_term_url = game.build.signed_in_term_url;
    google.start(game.build.Ads_Inter, game.build.Ads_App_id);
    globals.Ads_count = 0;
    globals.Ads_count_max = signed_in_ad_period;
    load_first_ads(game);
    // The order of the tests matters, because apply_saved_consent also acts: in the EEA or under
    // age it is not called, and no form is shown either.
    if (!google.is_in_eea() && !google.is_under_age() && !apply_saved_consent(game)) ask_for_consent(game);
}

struct PadSetting {
    std::string_view key;
    // A pointer to member, so that one loop can reach a different field of Globals for each row.
    int Globals::*global;
    int fallback;
};
constexpr PadSetting pad_settings[] = {
    {"gamepad_num", &Globals::gamepad_num, 0},
    {"gamepad_left", &Globals::gamepad_left, pad_button::left},
    {"gamepad_right", &Globals::gamepad_right, pad_button::right},
    {"gamepad_shot", &Globals::gamepad_shot, pad_button::face_y},
    {"gamepad_jump", &Globals::gamepad_jump, pad_button::face_b},
};

struct OffsetSetting {
    std::string_view key;
    double Globals::*global;
    double for_small_keys;  ///< overlay pixels
    double for_large_keys;
};
constexpr OffsetSetting offset_settings[] = {
    {"button_Ax", &Globals::button_Ax1, 48, 48},
    {"button_Dx", &Globals::button_Dx1, 168, 192},
    {"button_Kx", &Globals::button_Kx1, 48, 48},
    {"button_Jx", &Globals::button_Jx1, 168, 192},
};

}  // namespace

void adapt_to_device(Game& game) {
    Globals& globals = game.globals;
    if (game.device.is_phone) globals.width = game.device.view_width(globals.high);
    globals.button_scale = game.device.button_scale();
    // Uses the width as adjusted for a phone just above, so it has to come after that line.
    game.overlay_size = Vec2{1.0 * globals.width, 1.0 * globals.high} * pixels_per_unit;
}

void load_settings(Game& game, SettingsLoad occasion) {
    Globals& globals = game.globals;
    load_progress(game);
    load_control_layout(game);
    if (occasion == SettingsLoad::start_up) {
        globals.music_song = false;
        // No file has this name, so the first switch starts its song.
        globals.music_title = "s_Dreaming_at_Altitude";
        globals.rate_game = false;
        start_advertising(game);
    } else {
        stop_music(game);
        restart_advertising(game);
    }
    globals.step_x_active = 0;
    globals.coin_sound = 1;
    globals.gui_controll = true;
}

void load_control_layout(Game& game) {
    for (const auto& [key, global, fallback] : pad_settings) {
        // A negative, fractional or oversized number gives the row's fallback.
        game.globals.*global = game.store.read_whole(key, fallback, 0, std::numeric_limits<int>::max());
    }
    // The defaults go in first, as the loop below builds on them: an absent key reads back the
    // default, and a saved -5 is refused and leaves it standing.
    reset_touch_key_offsets(game);
    for (const OffsetSetting& setting : offset_settings) {
        double& offset = game.globals.*setting.global;
        const double saved = game.store.read_or(setting.key, offset);
        // A key beyond the screen's edge could never be pressed or dragged back.
        if (saved >= 0 && saved < game.overlay_size.x) offset = saved;
    }
}

// Each of the nine writes stores the whole save and raises its write counter, so one call adds 9
// to it.
void save_control_layout(Game& game) {
    for (const PadSetting& setting : pad_settings) {
        game.store.write(setting.key, game.globals.*setting.global);
    }
    for (const OffsetSetting& setting : offset_settings) {
        game.store.write(setting.key, game.globals.*setting.global);
    }
}

// Only a scale of exactly 1 counts as small keys: button_Dx1 is then 168, and 192 at any other
// scale.
void reset_touch_key_offsets(Game& game) {
    for (const OffsetSetting& setting : offset_settings) {
        game.globals.*setting.global =
            game.globals.button_scale == 1 ? setting.for_small_keys : setting.for_large_keys;
    }
}

// Written as 1 and 0 because load_progress takes only 1 for on.
void save_sound_settings(Game& game) {
    game.store.write("sfx", game.globals.sfx ? 1 : 0);
    game.store.write("music", game.globals.music ? 1 : 0);
}

void save_coins(Game& game) {
    game.store.write("coins", game.globals.coins.get());
}

}  // namespace driftpop
