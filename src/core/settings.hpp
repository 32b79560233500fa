#pragma once

namespace driftpop {

class Game;

/// The highest `UserAge`. It stands for everyone above twenty.
constexpr int oldest_age = 21;

/// Fixes the size of the view, the overlay space and the touch keys for the whole run.
void adapt_to_device(Game& game);

enum class SettingsLoad {
    start_up,
    sign_in,  ///< again, after the player has taken a newer save from the cloud
};

/// Fills the globals from the save file, writes the keys that must always be there and gets the ads going.
void load_settings(Game& game, SettingsLoad occasion);

/// The nine settings that belong to this device rather than to the player's progress.
void load_control_layout(Game& game);
void save_control_layout(Game& game);
/// Puts the four touch keys where they lie by default, in memory only.
void reset_touch_key_offsets(Game& game);
/// Saves whether effects and music are on.
void save_sound_settings(Game& game);
void save_coins(Game& game);

}  // namespace driftpop
