/*
 * Keeps one music stream and its record in the globals: music_song tells whether a stream is open,
 * music_title which song it plays.
 */
#include "core/music.hpp"

#include "core/game.hpp"

namespace driftpop {

// When the file is missing, the current song and its title stay, and SetGain::always still applies
// the gain to that song. music_song must be set before the gain, which is otherwise ignored.
void switch_music(Game& game, std::string_view file, double gain, SetGain when) {
    const bool changes = game.globals.music_title != file && game.audio().has_song(file);
    if (changes) {
        game.audio().play_music(file);
        game.globals.music_title = file;
        game.globals.music_song = true;
    }
    if (changes || when == SetGain::always) set_music_gain(game, gain);
}

void set_music_gain(Game& game, double gain, int fade_ms) {
    if (game.globals.music_song) game.audio().set_music_gain(game.globals.music ? gain : 0, fade_ms);
}

void stop_music(Game& game) {
    if (game.globals.music_song) game.audio().stop_music();
    game.globals.music_song = false;
    game.globals.music_title.clear();
}

void stop_all_sound(Game& game) {
    game.audio().stop_effects();
    stop_music(game);
}

}  // namespace driftpop
