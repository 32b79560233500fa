/*
 * Opens the pause menu over a frozen level and undoes the freeze when the menu has gone. create()
 * freezes, the Menu base runs the choices, and begin_step() cleans up once slide_out() reports the
 * end.
 */
#include "core/activation.hpp"
#include "core/ads.hpp"
#include "core/menu.hpp"
#include "core/room_numbers.hpp"
#include "core/settings.hpp"
#include "hero/kinds.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop {
namespace {

class PauseOverlay : public Menu {
public:
    PauseOverlay()
        : Menu({.exit_key = 'X',
                .exits_on_press = true,
                .home_key = 'Z',
                .home_room = room_number::world_map,
                .music_gain = 0.6}) {}

    void create() override {
        play_click(*this);
        freeze_level(*this);
    }

    void on_result(const AsyncResult& result) override { take_consent_answer(game(), result); }

    void begin_step() override {
        if (!slide_out()) return;
        room().remove_all(kind::char_keep_secret);
        thaw_level(room());
        save_coins(game());
        remove();
    }

private:
    bool is_under_age() const override { return game().services.google->is_under_age(); }

    void on_home() override {
        // Both flags live in the globals and so outlast this overlay.
        globals().char_controll = false;
        globals().camera_stop = true;
    }
};

// Without never_frozen the menu would be caught in its own freeze and could not end it.
constexpr KindOf<PauseOverlay> pause_overlay{
    "game_pause", {.depth = overlay_depth, .traits = trait::never_suspended | trait::never_frozen}};

}  // namespace

constinit const Kind& kind::game_pause = pause_overlay;

void add_pause_overlay(Catalog& catalog) {
    catalog.add(pause_overlay);
}

}  // namespace driftpop
