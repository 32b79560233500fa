#pragma once

#include <string>

/// The saved keys that the levels write and the screens between them read. A level goes by its room's name.
namespace driftpop::save_key {

/// The level has been won.
inline std::string won(const std::string& level) {
    return level + "_unlock";
}

/// The level's star is banked.
inline std::string star(const std::string& level) {
    return level + "_star";
}

/// How many of the level's chests have been opened.
inline std::string chest_count(const std::string& level) {
    return level + "_chestnumb";
}

/// The level's node on the world map is revealed.
inline std::string revealed(const std::string& level) {
    return level + "_step";
}

/// The points that chests have given toward a character.
inline std::string unlock_points(int character) {
    return std::to_string(character) + "c_unlock";
}

}  // namespace driftpop::save_key
