#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/geometry.hpp"

namespace driftpop {

/// What the game's command line says.
struct Options {
    std::filesystem::path data_dir;   ///< where the save lies; empty for the user's data folder
    std::optional<Vec2> phone;        ///< the display on which the phone build's rules run
    std::filesystem::path cloud_dir;  ///< stands in for a cloud account; empty for none
    bool fullscreen = false;
};

/// Empty when the command line only asked for the help or the version, which has then been printed.
/// Throws for a mistake in it.
std::optional<Options> parse_options(int argc, const char* const* argv);

/// Reads the "WxH" of --phone. Throws std::invalid_argument.
Vec2 parse_display(const std::string& text);

/// Where this system keeps the player's save. Throws when the user has no home folder.
std::filesystem::path user_data_folder();

}  // namespace driftpop
