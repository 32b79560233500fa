#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/game.hpp"
#include "engine/catalog.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "support/failing_files.hpp"

namespace driftpop {

/// The path of a file in the source tree, such as "tests/rooms/arena.toml".
std::string source_path(std::string_view relative);

struct KeptLog : Log {
    void warn(std::string_view line) override { warnings.emplace_back(line); }
    std::vector<std::string> warnings;
};

/// The real game with its save in memory and no window.
class Sandbox {
public:
    explicit Sandbox(Device device = {}, OutsideServices services = {}, BuildSettings build = {});

    /// Loads the settings and starts a room given as the text of a room file.
    void start(std::string_view room_text = "size = [1024, 512]", const std::string& name = "room_1");
    /// The same for a room file in the source tree.
    void start_file(std::string_view relative_path, const std::string& name = "room_1");

    /// Runs frames with these keys held ("DK"; '<' is the back key) and whatever else `input` holds.
    /// Results in `input` are delivered once.
    void run(int frames = 1, std::string_view keys = "");
    /// Holds keys for one frame and lets go for another.
    void tap(std::string_view keys);
    /// The same for a finger on an overlay point.
    void touch(Vec2 point);
    /// Runs until `done` holds and returns the frames that took, or -1 when `limit` frames were not enough.
    int run_until(const std::function<bool()>& done, int limit = 1000, std::string_view keys = "");

    Room& room() { return game.room(); }
    const Kind& kind(std::string_view name) const;
    /// With a size it is stretched, as in a room file.
    Instance& spawn(std::string_view kind_name, Vec2 at, std::optional<Vec2> size = {}, int facing = 1);
    void add_ground(const Rect& area) { spawn("block", area.corner(), area.size()); }
    /// The awake instances of exactly that kind.
    std::vector<Instance*> all(std::string_view kind_name);
    int count(std::string_view kind_name) { return static_cast<int>(all(kind_name).size()); }
    /// Null when there is none.
    Instance* first(std::string_view kind_name);

    /// How often an effect has been started.
    int heard(const Sound& sound) const;
    /// The first time that the last frame drew a picture, in the room or on the overlay; else null.
    const drawn::Image* shown(const Picture& picture) const;
    bool shows_text(std::string_view text) const;

    Catalog catalog;
    FailingFiles files;
    KeptLog log;
    Game game;
    Globals& globals = game.globals;
    Input input;
    std::vector<mixer::Command> mixed;  ///< every command so far

private:
    std::shared_ptr<const RoomData> load(const std::string& name) const;

    std::map<std::string, std::shared_ptr<const RoomData>> own_rooms_;
};

}  // namespace driftpop
