#pragma once

#include <string>

#include "core/scrambled.hpp"
#include "engine/picture.hpp"

namespace driftpop {

/// What outlasts a room. The settings load fills most of it from the save file.
struct Globals {
    // The screen.
    int width = 368;  ///< of the levels' view, in units; the overlay space is three times as large
    int high = 192;
    double button_scale = 1;
    bool gui_controll = true;  ///< the screen takes input; false while a dialog or a wipe owns it

    // Sound.
    bool sfx = true;
    bool music = true;
    bool music_song = false;  ///< a music stream is open
    std::string music_title;  ///< its file
    int coin_sound = 1;       ///< which of the four chimes is next

    // Progress.
    Scrambled coins;
    Scrambled star;
    int char_select = 1;
    bool rate_game = false;    ///< asks the world map for the rate prompt
    double step_x_active = 0;  ///< the map x up to which the path dots have popped

    // The selected character's pictures.
    const Picture* char_spr_idle = nullptr;
    const Picture* char_spr_run = nullptr;
    const Picture* char_spr_attack = nullptr;
    const Picture* char_spr_jump_up = nullptr;
    const Picture* char_spr_jump_down = nullptr;
    const Picture* char_spr_death = nullptr;
    const Picture* char_spr_ex = nullptr;             ///< vanishing; played backwards, appearing
    const Picture* char_spr_black_hole_ex = nullptr;  ///< drawn into the exit hole
    const Picture* char_spr_bouble = nullptr;
    const Picture* char_spr_bouble_big = nullptr;
    const Picture* char_spr_bouble_explo = nullptr;

    // The level in play.
    Scrambled char_hp;
    Scrambled char_hp_max;
    bool char_controll = true;   ///< the player controls the hero
    int char_hit_delay = 0;      ///< frames of invulnerability left
    bool char_get_star = false;  ///< the level's star has been taken
    bool char_retry = false;     ///< this attempt's revival has been used
    int boss_hp = 0;
    int boss_hit_delay = 0;     ///< frames in which the boss cannot be trapped
    int boss_buffter_act = 0;   ///< the butterfly's volleys since her last dive
    int boss_optipus_act = 0;   ///< the octopus's attacks so far in his cycle
    int boss_optipus_sign = 1;  ///< the side on which his latest fan began
    bool camera_stop = false;
    double viewx_min = 0;
    double viewy_min = 0;
    double viewx_max = 0;
    double viewy_max = 0;

    // This device's controls.
    int gamepad_num = 0;  ///< the slot that the hero listens to
    int gamepad_left = 0;
    int gamepad_right = 0;
    int gamepad_jump = 0;
    int gamepad_shot = 0;
    double button_Ax1 = 0;  ///< the left key, in overlay pixels from the left edge
    double button_Dx1 = 0;  ///< the right key, likewise
    double button_Kx1 = 0;  ///< the jump key, from the right edge
    double button_Jx1 = 0;  ///< the shoot key, likewise

    // Advertising and outside services.
    bool Ads = true;             ///< interstitials are shown
    bool run_ads = true;         ///< false switches every ad call off
    double Ads_NetWork = 1;      ///< 1 AppLovin, 2 Google Mobile Ads, 3 Facebook Audience Network
    double Ads_count = 0;        ///< seconds since the last interstitial
    double Ads_count_max = 120;  ///< seconds between two
    int UserAge = 16;
    bool ConsentSetAllowPersonalizedAds = false;
    std::string ads_privacy_url;
    std::string ads_term_url;
    int cloud_sync_id = -1;  ///< the awaited download
};

}  // namespace driftpop
