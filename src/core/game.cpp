/*
 * Ties the engine to the game's own state: device, build settings, services, store and globals.
 * Its methods size the view and pass requests on to the services.
 */
#include "core/game.hpp"

#include "core/settings.hpp"
#include "engine/log.hpp"

namespace driftpop {

// The store is built from the members `files` and `log`, so the class must go on declaring both
// before it.
Game::Game(GameSetup setup)
    : Engine(std::move(setup.rooms), std::move(setup.songs), setup.seed),
      device(setup.device),
      build(std::move(setup.build)),
      services(std::move(setup.services)),
      files(setup.files),
      log(setup.log),
      store(files, log) {}

void Game::skip_boot_and_enter(const std::string& room_name) {
    adapt_to_device(*this);
    store.prepare();
    // Reads the save file, so the store is prepared first, and the room starts last to find the
    // globals filled.
    load_settings(*this, SettingsLoad::start_up);
    enter(room_name);
}

void Game::size_view(int view_height) {
    room().view.width = device.view_width(view_height);
    room().view.height = view_height;
}

void Game::use_standard_view() {
    room().view.width = globals.width;
    room().view.height = globals.high;
    // The standard 368 by 192 units give 1104 by 576 pixels.
    overlay_size = room().view.size() * pixels_per_unit;
}

void Game::report(std::string_view event, std::string_view parameter) const {
    services.analytics->send_event(event, parameter, parameter, parameter);
}

void Game::open_page(const std::string& url) const {
    if (url.empty()) {
        log.warn("this build has no address for that page");
    } else {
        services.system->open_address(url);
    }
}

void Game::upload_save() const {
    if (const auto text = store.text()) services.cloud->upload("DataGame", *text);
}

}  // namespace driftpop
