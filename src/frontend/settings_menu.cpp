/*
 * Shows the settings over the world map. Creating the menu switches `gui_controll` off, which
 * keeps the map from handling drags and buttons. Once the menu has slid out, it removes itself and
 * switches the flag on again, unless the player is going home.
 */
#include "core/ads.hpp"
#include "core/menu.hpp"
#include "core/room_numbers.hpp"
#include "frontend/dialogs.hpp"
#include "frontend/kinds.hpp"
#include "frontend/world_map.hpp"
#include "hero/overlays.hpp"

namespace driftpop {
namespace {

class SettingsMenu : public Menu {
public:
    SettingsMenu()
        : Menu({.exit_key = '4',
                .exits_on_press = false,
                .home_key = '5',
                .home_room = room_number::title,
                .music_gain = WorldMap::music_gain}) {}

    void create() override {
        play_click(*this);
        globals().gui_controll = false;
    }

    void step() override {
        Menu::step();
        if (!slide_out()) return;
        remove();
        if (going_home_) return;  // the map stays deaf under the wipe
        globals().gui_controll = true;
        // The map's `drag` did not run in the meantime, so its pointer place is stale. A finger
        // already down would make the view jump.
        if (WorldMap* map = room().first(kind::swipe_controll)) map->forget_drag();
    }

private:
    void on_home() override { going_home_ = true; }
    bool is_under_age() const override { return globals().UserAge < age_of_consent; }

    bool going_home_ = false;
};

constexpr KindOf<SettingsMenu> settings_menu{"game_setting", {.depth = overlay_depth}};

}  // namespace

constinit const Kind& kind::game_setting = settings_menu;

void add_settings_menu(Catalog& catalog) {
    catalog.add(settings_menu);
}

}  // namespace driftpop
