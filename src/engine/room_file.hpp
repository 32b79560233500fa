#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/room_data.hpp"

// Reads the room files that rooms/README.md describes.

namespace driftpop {

class Catalog;

/// A fault in a room file. Its message is one line: "file:line: what".
class RoomError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The room is named after its file. The legend and the worlds come from the folder common/ beside
/// the file or, where there is none, from the source tree. Throws RoomError.
RoomData load_room(const std::string& path, const Catalog& catalog);

/// The same for a room file's text.
RoomData parse_room(std::string_view text, const std::string& name, const Catalog& catalog);

}  // namespace driftpop
