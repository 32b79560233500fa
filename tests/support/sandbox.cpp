/*
 * Runs the game frame by frame for the tests and keeps what it emits. The start functions put a
 * room into own_rooms_ and make the game skip its boot and enter it by name; the game's rooms
 * callback then gets that data from load(). run() passes a copy of `input` to each frame and adds
 * the frame's mixer commands to `mixed`, which heard() searches, while shown() and shows_text()
 * read the draw list of the last frame. Spawning and searching work on the game's current room, so
 * start one first.
 */
#include "support/sandbox.hpp"

#include <algorithm>
#include <filesystem>

#include "core/music.hpp"
#include "engine/room_file.hpp"
#include "services/all_kinds.hpp"

namespace driftpop {
namespace {

std::vector<std::string> every_song() {
    std::vector<std::string> files;
    for (const auto file : {song::world_map, song::forest, song::sky, song::coral, song::boss})
        files.emplace_back(file);
    return files;
}

}  // namespace

std::string source_path(std::string_view relative) {
    return std::string(DRIFTPOP_SOURCE_DIR "/").append(relative);
}

Sandbox::Sandbox(Device device, OutsideServices services, BuildSettings build)
    : catalog(make_catalog()),
      game({.files = files,
            .log = log,
            .rooms = [this](const std::string& name) { return load(name); },
            .songs = every_song(),
            .device = device,
            .services = std::move(services),
            .build = std::move(build)}) {}

// A room started by the test comes before a file of the same name. With neither, the game gets a
// bare room of 368 by 192, so entering a room that nobody wrote does not fail here.
std::shared_ptr<const RoomData> Sandbox::load(const std::string& name) const {
    if (own_rooms_.contains(name)) return own_rooms_.at(name);
    const std::string path = source_path("rooms/" + name + ".toml");
    return std::make_shared<RoomData>(std::filesystem::exists(path)
                                          ? load_room(path, catalog)
                                          : RoomData{.name = name, .size = {368, 192}});
}

void Sandbox::start(std::string_view room_text, const std::string& name) {
    own_rooms_[name] = std::make_shared<RoomData>(parse_room(room_text, name, catalog));
    game.skip_boot_and_enter(name);
}

void Sandbox::start_file(std::string_view relative_path, const std::string& name) {
    RoomData data = load_room(source_path(relative_path), catalog);
    // The room is entered and looked up under this name, whatever the file is called.
    data.name = name;
    own_rooms_[name] = std::make_shared<RoomData>(std::move(data));
    game.skip_boot_and_enter(name);
}

void Sandbox::run(int frames, std::string_view keys) {
    input.keys.reset();
    for (const char key : keys) input.keys.set(key == '<' ? back_key : key);
    for (int frame = 0; frame < frames; ++frame) {
        // The frame reads its results from this copy, so clearing `input` delivers them once and
        // leaves held touches in place.
        Input snapshot = input;
        input.results.clear();  // before the frame, in which a fake service may add the next
        game.frame(snapshot);
        mixed.insert(mixed.end(), game.mixer_commands().begin(), game.mixer_commands().end());
    }
}

void Sandbox::tap(std::string_view keys) {
    run(1, keys);
    run(1);
}

void Sandbox::touch(Vec2 point) {
    input.touches = {point};
    run(1);
    input.touches.clear();
    run(1);
}

int Sandbox::run_until(const std::function<bool()>& done, int limit, std::string_view keys) {
    for (int frames = 0; frames < limit; ++frames) {
        // Tested before a frame is run, so 0 means that it held from the start. The test after the
        // loop covers the last frame.
        if (done()) return frames;
        run(1, keys);
    }
    return done() ? limit : -1;
}

const Kind& Sandbox::kind(std::string_view name) const {
    const Kind* found = catalog.kind(name);
    if (!found) throw std::invalid_argument("no kind is named " + std::string(name));
    return *found;
}

Instance& Sandbox::spawn(std::string_view kind_name, Vec2 at, std::optional<Vec2> size, int facing) {
    return room().spawn(Placement{.kind = &kind(kind_name), .at = at, .size = size, .facing = facing});
}

std::vector<Instance*> Sandbox::all(std::string_view kind_name) {
    const Kind& wanted = kind(kind_name);
    std::vector<Instance*> found = room().all(wanted);
    // Drops whatever the room lists under this kind but is of another, so that count() is exact.
    std::erase_if(found, [&](const Instance* instance) { return instance->kind() != wanted; });
    return found;
}

Instance* Sandbox::first(std::string_view kind_name) {
    const std::vector<Instance*> found = all(kind_name);
    return found.empty() ? nullptr : found.front();
}

int Sandbox::heard(const Sound& sound) const {
    return static_cast<int>(std::ranges::count_if(mixed, [&](const mixer::Command& command) {
        const auto* effect = std::get_if<mixer::PlayEffect>(&command);
        // Sounds are told apart by address, so pass the baked object itself and not a copy.
        return effect && effect->sound == &sound;
    }));
}

const drawn::Image* Sandbox::shown(const Picture& picture) const {
    for (const auto* commands : {&game.draw_list().room, &game.draw_list().overlay}) {
        for (const drawn::Command& command : *commands) {
            const auto* image = std::get_if<drawn::Image>(&command);
            if (image && image->picture == &picture) return image;
        }
    }
    return nullptr;
}

bool Sandbox::shows_text(std::string_view text) const {
    // The whole line must match, and text drawn in the room does not count.
    return std::ranges::any_of(game.draw_list().overlay, [&](const drawn::Command& command) {
        const auto* line = std::get_if<drawn::Text>(&command);
        return line && line->text == text;
    });
}

}  // namespace driftpop
