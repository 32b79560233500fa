/*
 * Turns the command line into a running game: options lead to the assets, the data folder, the
 * host and the game, and the host then drives the game through a callback that runs one frame. A
 * standard exception from any of these steps ends in `main` as a warning and a failing exit
 * status.
 */
#include <csignal>
#include <cstdlib>
#include <random>

#include "core/room_numbers.hpp"
#include "platform/build_settings.hpp"
#include "platform/console_log.hpp"
#include "platform/data_folder.hpp"
#include "platform/host.hpp"
#include "platform/notice_window.hpp"
#include "platform/options.hpp"
#include "platform/pages.hpp"
#include "platform/sdl.hpp"
#include "platform/stand_ins/stand_ins.hpp"

namespace driftpop {
namespace {

OutsideServices outside_services(const Options& options, Files& files, Log& log, Host& host) {
    // Holds a reference to the host, so no result may be posted once the host is gone.
    const Post post = [&host](AsyncResult result) { host.post(std::move(result)); };
    OutsideServices services = stand_ins_for(options, {files, log, host.dialogs(), post});
    services.system = host.system();
    return services;
}

void play(const Options& options, Log& log) {
    const Assets assets;
    assets.require_sounds();
    const Device device = options.phone ? Device::phone(options.phone->x, options.phone->y) : Device{};
    const std::filesystem::path folder = options.data_dir.empty() ? user_data_folder() : options.data_dir;
    DataFolder data(folder, log);
    Files& files = data.files();
    Host host(assets, log, device, options.fullscreen);

    // Declared last and so destroyed first, while the files, host and assets that it was given
    // still exist.
    Game game({.files = files,
               .log = log,
               .rooms = assets.rooms(),
               .songs = assets.songs(),
               .seed = std::random_device{}(),
               .device = device,
               .services = outside_services(options, files, log, host),
               .build = with_shipped_pages(configured_build_settings(), assets.folder())});
    game.enter(room_name(room_number::boot));
    std::string last_room;
    host.play(game, [&](const Input& input) {
        game.frame(input);
        if (game.room().name() != last_room) log.debug("room: " + (last_room = game.room().name()));
        return true;
    });
}

}  // namespace
}  // namespace driftpop

int main(int argc, char** argv) {
    // Under a limit on file sizes, a save should fail like on a full disk and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Outside the `try`, so that the handlers can still write to it.
    driftpop::ConsoleLog log;
    try {
        // Empty options, after the help or the version, skip the game and still count as success.
        if (const auto options = driftpop::parse_options(argc, argv)) driftpop::play(*options, log);
        return EXIT_SUCCESS;
    } catch (const driftpop::FolderInUse& error) {
        log.warn(error.what());
        driftpop::show_notice(error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        log.warn(error.what());
        return EXIT_FAILURE;
    }
}
