/*
 * Runs the game without a window and counts the hearts lost on the way. The constructor builds
 * log, files and game and enters the starting room; frame() then steps the game and compares the
 * hearts with those of the frame before. replay() only calls frame(), so recorded and single
 * frames add to the same totals.
 */
#include "dev/session.hpp"

#include <fmt/format.h>

#include "core/room_numbers.hpp"
#include "engine/room_file.hpp"
#include "platform/console_log.hpp"
#include "platform/data_folder.hpp"

namespace driftpop {
namespace {

RoomSource rooms_with(const std::shared_ptr<const RoomData>& own, const RoomSource& others) {
    return [=](const std::string& name) { return name == own->name ? own : others(name); };
}

}  // namespace

std::shared_ptr<const RoomData> load_room_argument(const Assets& assets, const std::string& room) {
    // "rooms/a" and "a.txt" are read as files, a bare "a" is looked up by name.
    const bool is_path = room.find_first_of("/.") != room.npos;
    return is_path ? std::make_shared<const RoomData>(load_room(room, assets.catalog()))
                   : assets.rooms()(room);
}

// Members are built in the header's order: the folder needs the log, and the game needs the log
// and its files.
Session::Session(const Assets& assets, SessionSetup setup)
    : log_(setup.quiet ? std::make_unique<Log>() : std::make_unique<ConsoleLog>()),
      folder_(setup.data_dir.empty() ? nullptr : std::make_unique<DataFolder>(setup.data_dir, *log_)),
      game_({.files = folder_ ? folder_->files() : memory_,
             .log = *log_,
             .rooms = rooms_with(setup.room, assets.rooms()),
             .songs = assets.songs(),
             .seed = setup.seed,
             .device = setup.device,
             .services = std::move(setup.services)}) {
    game_.records_drawing = setup.draws;
    if (number_of_room(setup.room->name) == room_number::boot) {
        game_.enter(setup.room->name);
    } else {
        game_.skip_boot_and_enter(setup.room->name);
    }
    hearts_ = static_cast<int>(game_.globals.char_hp.get());
}

// Defined here because the header only declares DataFolder, and unique_ptr needs the whole type to
// delete it.
Session::~Session() = default;

void Session::frame(const Input& input) {
    game_.frame(input);
    ++frames_;
    const int hearts = static_cast<int>(game_.globals.char_hp.get());
    // A new level hands out its own hearts, which is no loss.
    const bool same_room = room().frame() > 0;
    // Only drops add up: hearts of 3, 2, 3, 2 count as two lost.
    if (same_room && hearts < hearts_) hearts_lost_ += hearts_ - hearts;
    hearts_ = hearts;
}

void Session::replay(const Recording& recording) {
    for (Playback playback(recording); !playback.finished();) frame(playback.next());
}

std::string Session::summary() {
    return fmt::format("frames={} room={} hearts={} coins={:.0f} hearts_lost={}", frames_, room().name(),
                       hearts_, game_.globals.coins.get(), hearts_lost_);
}

}  // namespace driftpop
