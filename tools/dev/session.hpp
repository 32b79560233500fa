#pragma once

#include <memory>
#include <string>

#include "core/game.hpp"
#include "dev/recording.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "platform/assets.hpp"

namespace driftpop {

class DataFolder;

/// `room` is a room's name or the path of a room file. Throws RoomError.
std::shared_ptr<const RoomData> load_room_argument(const Assets& assets, const std::string& room);

struct SessionSetup {
    /// Where it starts. In this session it stands for the game's room of the same name.
    std::shared_ptr<const RoomData> room;
    std::uint64_t seed = 1;
    std::string data_dir;  ///< empty keeps the save in memory; throws FolderInUse when a game holds it
    Device device;
    OutsideServices services;
    bool draws = false;  ///< whether frames make a draw list
    bool quiet = false;  ///< drops the game's warnings
};

/// A game without a window. In any room but the boot room it starts with the save made and the
/// settings loaded.
class Session {
public:
    /// The assets must outlive it.
    Session(const Assets& assets, SessionSetup setup);
    ~Session();

    void frame(const Input& input = {});
    /// Runs all frames of a recording. Its seed is for the session's setup.
    void replay(const Recording& recording);

    Game& game() { return game_; }
    Room& room() { return game_.room(); }
    long frames() const { return frames_; }
    int hearts() const { return hearts_; }
    int hearts_lost() const { return hearts_lost_; }
    /// "frames=N room=NAME hearts=N coins=N hearts_lost=N"
    std::string summary();

private:
    std::unique_ptr<Log> log_;
    std::unique_ptr<DataFolder> folder_;  ///< held while the session runs
    MemoryFiles memory_;                  ///< for a session without a folder
    Game game_;
    long frames_ = 0;
    int hearts_ = 0;
    int hearts_lost_ = 0;
};

}  // namespace driftpop
