#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/catalog.hpp"
#include "engine/engine.hpp"

namespace driftpop {

/// What the game is made of: the kinds and pictures that are compiled in, and the folder with its
/// rooms, sounds and songs.
class Assets {
public:
    /// Finds the folder beside the running program or under its install prefix. Throws FileError.
    Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const Catalog& catalog() const { return catalog_; }

    std::filesystem::path room_file(const std::string& name) const;
    /// Reads a room's file whenever the room is entered. It must not outlive the assets.
    RoomSource rooms() const;
    /// The names of the music files.
    std::vector<std::string> songs() const;

    /// Throws FileError for the first sound effect whose file is missing.
    void require_sounds() const;

private:
    std::filesystem::path folder_;
    Catalog catalog_;
};

}  // namespace driftpop
