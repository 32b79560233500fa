/*
 * Opens a level and brings in the hero. create() sets the view, the wipe and the music; the timer
 * then plays the arrival, and its end puts the real hero in the marker's place.
 */
#include <algorithm>
#include <array>

#include "core/level_kinds.hpp"
#include "core/music.hpp"
#include "core/room_numbers.hpp"
#include "core/wipes.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"
#include "hero/revival.hpp"

namespace driftpop {
namespace {

std::string_view song_of_level(int level) {
    constexpr std::array world_songs{song::forest, song::sky, song::coral};
    // Counts levels from 1, so level 1 gives index 0, and max() keeps anything lower in the first
    // world. A level beyond the third world makes at() throw.
    return world_songs.at(std::max(level - 1, 0) / levels_per_world);
}

/// Opens a level and brings the hero in where it stands.
class StartMarker : public Actor {
public:
    void create() override {
        game().use_standard_view();
        room().spawn(kind::back_out_begin, position());
        set_timer(0, frames_before_arrival);

        const std::string_view song = song_of_level(level_of_room(room().name()));
        if (!game().audio().has_song(song)) globals().music_title.clear();
        switch_music(game(), song, 1, SetGain::always);
    }

    void on_timer(int /*id*/) override {
        // step() has been adding opacity all through the hidden wait, about 60 x 0.1 = 6 by now.
        // Starting again from 0 gives a fade that is full after 10 frames.
        alpha = 0;
        play_arrival(*this);
    }

    void step() override { alpha += fade_in_speed; }

    void on_animation_end() override {
        // Until he is spawned, find_hero() may find nobody, so its callers must allow for null.
        room().spawn(kind::char_, position());
        remove();
    }

private:
    static constexpr int frames_before_arrival = 60;
    static constexpr double fade_in_speed = 0.1;  // opacity a frame
};

constexpr KindOf<StartMarker> char_circle{"char_circle",
                                          {.parent = &kind::start_marker,
                                           .box = Hero::own_box,
                                           .depth = -20,
                                           .traits = trait::never_suspended | trait::placeable,
                                           .hidden = true}};

}  // namespace

void add_start_marker(Catalog& catalog) {
    catalog.add(char_circle);
}

}  // namespace driftpop
