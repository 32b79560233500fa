/*
 * Turns the route list of a room file into legs. A point becomes a leg to pass through, while a
 * text is split into words that pick the task and its numbers. The code after a `fail` counts on
 * it to throw, as the lookup in `tasks` does.
 */
#include "dev/pilot/route.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/loader/value.hpp"

namespace driftpop::pilot {
namespace {

using enum Leg::Task;

Leg parse_words(const loader::Value& entry) {
    const std::map<std::string, Leg::Task> tasks{{"stand", stand}, {"star", star},           {"chest", chest},
                                                 {"bump", bump},   {"wait", wait},           {"keys", keys},
                                                 {"boss", boss},   {"exit", Leg::Task::exit}};
    std::string spaced = entry.text();
    // The word stream skips these line breaks like spaces, while the recording parser gets them as
    // line ends.
    std::ranges::replace(spaced, ',', '\n');
    std::istringstream words(spaced);
    std::string word;
    words >> word;
    if (!tasks.contains(word)) entry.fail("expected stand, star, chest, bump, wait, keys, boss or exit");

    Leg leg{.task = tasks.at(word), .text = entry.text(), .line = entry.line()};
    if (leg.task == keys) {
        try {
            leg.keys = to_beats(parse_recording(spaced.substr(spaced.find(word) + word.size()), "keys"));
        } catch (const std::runtime_error& error) {
            entry.fail(error.what());
        }
        return leg;
    }
    if (leg.task == wait && !(words >> leg.frames)) entry.fail("expected \"wait FRAMES\"");
    if (leg.task == stand || leg.task == chest || leg.task == bump) {
        if (!(words >> leg.corner.x >> leg.corner.y)) {
            entry.fail(fmt::format("expected \"{} COLUMN ROW\"", word));
        }
        leg.corner = leg.corner * cell;
    }
    // For example, "star 3 4" fails here at "3", since a star takes no numbers.
    if (words >> word) entry.fail(fmt::format("\"{}\" is one word too many", word));
    return leg;
}

}  // namespace

std::vector<Leg> parse_route(std::string_view room_text, const std::string& file) {
    const toml::table document = loader::parse_document(room_text, file);
    std::vector<Leg> route;
    for (const loader::Value& entry : loader::Value(document).list("route")) {
        if (!route.empty() && route.back().task == Leg::Task::exit) entry.fail("nothing can follow the exit");
        if (!entry.is_text()) {
            const Vec2 at = entry.point();
            route.push_back({pass, fmt::format("[{}, {}]", at.x, at.y), entry.line(), at * cell});
            continue;
        }
        const Leg leg = parse_words(entry);
        // A boss becomes three legs with texts of their own, so that keys from an earlier flight
        // can be matched to each. A route of just "boss" gives arena, boss, star and exit.
        if (leg.task == boss) route.push_back({arena, "into the arena", leg.line});
        route.push_back(leg);
        if (leg.task == boss) route.push_back({star, "the boss's star", leg.line});
    }
    // The task is exit by default, and the line stays 0, for which the pilot leaves the line out
    // of the leg's name.
    if (route.empty() || route.back().task != Leg::Task::exit) route.push_back({.text = "exit"});
    return route;
}

}  // namespace driftpop::pilot
