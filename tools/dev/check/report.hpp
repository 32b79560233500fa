#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "dev/check/survey.hpp"

namespace driftpop::check {

/// One line a finding: "room:line: cell [column, row]: what (rule)". Line and cell where there is one.
using Findings = std::vector<std::string>;

/// Where one rule writes what it finds in one room.
class Report {
public:
    Report(Findings& findings, std::string_view room, std::string_view rule)
        : findings_(findings), room_(room), rule_(rule) {}

    void about_room(std::string_view what) { add("", what); }
    void at(Vec2 point, std::string_view what) { add("", fmt::format("cell {}: {}", cell_at(point), what)); }
    /// `what` goes on from the name of its kind.
    void about(const Thing& thing, std::string_view what) {
        const Vec2 first_cell{thing.box.left, thing.box.top};
        add(thing.line > 0 ? fmt::format(":{}", thing.line) : "",
            fmt::format("cell {}: {} {}", cell_at(thing.size ? first_cell : seat(thing)), thing.name(),
                        what));
    }

private:
    /// A point in the cell that holds its character, also where its position lies on that cell's border.
    static Vec2 seat(const Thing& thing) {
        return thing.at + step_toward(thing.at, thing.box.middle(), 0.25);
    }

    void add(std::string_view line, std::string_view what) {
        findings_.push_back(fmt::format("{}{}: {} ({})", room_, line, what, rule_));
    }

    Findings& findings_;
    std::string_view room_;
    std::string_view rule_;
};

}  // namespace driftpop::check
