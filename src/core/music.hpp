#pragma once

#include <string_view>

namespace driftpop {

class Game;

namespace song {
constexpr std::string_view world_map = "s_Dreaming_at_Altitude.ogg";
constexpr std::string_view forest = "s_Netherplace_Looping.ogg";
constexpr std::string_view sky = "s_Flying_Over_Lost_Worlds.ogg";
constexpr std::string_view coral = "s_Flying_Over_Ancient_Lands.ogg";
constexpr std::string_view boss = "s_Stratosphere_Looping.ogg";
}  // namespace song

enum class SetGain { always, on_change };

/// Starts a song, unless it is the current one or its file is missing.
void switch_music(Game& game, std::string_view file, double gain, SetGain when);
/// Sets the gain of the open stream, if there is one: to `gain`, or to 0 while music is switched off.
void set_music_gain(Game& game, double gain, int fade_ms = 0);
/// Closes the stream and forgets its title, so that the next switch starts its song anew.
void stop_music(Game& game);
/// The same, and every effect too.
void stop_all_sound(Game& game);

}  // namespace driftpop
