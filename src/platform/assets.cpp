/*
 * Finds the game's data folder once, at construction, and builds the paths of rooms, songs and
 * sounds from it. Room files are read later, each time the source from rooms is called, against
 * the catalog held here.
 */
#include "platform/assets.hpp"

#include "baked/sounds.hpp"
#include "engine/files.hpp"
#include "engine/room_file.hpp"
#include "services/all_kinds.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

fs::path find_folder() {
    // Starts from the program's own location, so the working directory does not matter.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = beside / "data";
    const fs::path installed = (beside / DRIFTPOP_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        // The rooms subfolder decides, and the folder beside the program wins when both have one.
        if (fs::is_directory(folder / "rooms")) return folder;
    }
    throw FileError("the game's rooms are in neither " + built.string() + " nor " + installed.string());
}

}  // namespace

Assets::Assets() : folder_(find_folder()), catalog_(make_catalog()) {}

fs::path Assets::room_file(const std::string& name) const {
    return folder_ / "rooms" / (name + ".toml");
}

RoomSource Assets::rooms() const {
    return [this](const std::string& name) {
        return std::make_shared<const RoomData>(load_room(room_file(name), catalog_));
    };
}

std::vector<std::string> Assets::songs() const {
    std::vector<std::string> names;
    // With an error code, a missing songs folder gives an empty list instead of an exception.
    std::error_code no_songs;
    for (const auto& file : fs::directory_iterator(folder_ / "songs", no_songs)) {
        names.push_back(file.path().filename());
    }
    return names;
}

void Assets::require_sounds() const {
    for (const Sound* sound : all_sounds()) {
        const fs::path file = folder_ / "sounds" / (std::string(sound->name) + ".wav");
        if (!fs::exists(file)) throw FileError(file.string() + ": this file of the game is missing");
    }
}

}  // namespace driftpop
