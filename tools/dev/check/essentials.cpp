// What no level runs without.

#include <algorithm>

#include "dev/check/needs.hpp"
#include "dev/check/rules.hpp"

namespace driftpop::check {

// The first one found is accepted and the rest are reported one by one, so three starts give two
// reports. A missing one has no place, so the report is about the room.
void has_one_of_each_essential(Survey& level, Report& report) {
    constexpr std::pair<std::string_view, std::string_view> essentials[] = {
        {"camera_controll", "level = true"}, {names::start, "an S"}, {names::exit, "an E"}};
    for (const auto& [name, remedy] : essentials) {
        const auto found = level.all(name);
        if (found.empty()) report.about_room(fmt::format("has no {}: it needs {}", name, remedy));
        for (std::size_t i = 1; i < found.size(); ++i) report.about(*found[i], "is one too many");
    }
    if (!level.room().layer("Background")) {
        report.about_room("has no layer \"Background\": it needs level = true");
    }
}

/// Until the hero arrives the view hangs from the marker, and nothing keeps it inside the room.
void start_leaves_room_for_the_view(Survey& level, Report& report) {
    // Measured to the nearer of top and bottom, so a room less than 192 units high has no good
    // place for a start. At y = 40 in a room 300 high the distances are 40 and 260, and the report
    // names the top.
    constexpr double least = 96;  // units
    for (const Thing* start : level.all(names::start)) {
        const double above = start->at.y;
        const double below = level.data().size.y - above;
        if (std::min(above, below) >= least) continue;
        report.about(*start, fmt::format("is {} from the room's {}; the view needs {}",
                                         std::min(above, below), above < below ? "top" : "bottom", least));
    }
}

// Goes by the path's name alone. If it is missing, every thing that would follow it is reported.
void followers_have_their_paths(Survey& level, Report& report) {
    const auto& paths = level.data().paths;
    for (const auto& [path, kinds] : path_needs()) {
        if (std::ranges::find(paths, path, &PathData::name) != paths.end()) continue;
        for (const Thing* follower : level.all(kinds)) {
            report.about(*follower, fmt::format("needs a [[path]] named \"{}\"", path));
        }
    }
}

}  // namespace driftpop::check
