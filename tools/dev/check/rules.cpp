/*
 * Runs a fixed table of rules over one level and returns what they found as one list. Findings
 * come in the order of the table, and a rule that finds something does not stop those after it.
 */
#include "dev/check/rules.hpp"

namespace driftpop::check {
namespace {

struct Rule {
    // Printed in brackets at the end of a finding. Several functions may share a name, as the five
    // under "partners" or "blockers" and "inside ground" do in part, so it names a topic rather
    // than a function.
    std::string_view name;
    void (*apply)(Survey&, Report&);
};

constexpr Rule rules[] = {
    {"essentials", has_one_of_each_essential},
    {"start", start_leaves_room_for_the_view},
    {"paths", followers_have_their_paths},
    {"layers", owners_have_their_layers},
    {"layers", layers_have_one_owner},
    {"closed room", room_is_closed},
    {"walled in", goals_are_not_walled_in},
    {"inside ground", placed_things_are_clear_of_ground},
    {"inside ground", enemies_are_clear_of_ground},
    {"inside ground", what_bricks_make_is_clear_of_ground},
    {"stamped over", nothing_is_stamped_over},
    {"partners", kinds_have_their_partners},
    {"partners", tongues_have_a_wall},
    {"partners", gated_secrets_have_their_trap},
    {"partners", blockers_lie_on_a_secret},
    {"blockers", blockers_hide_only_what_is_covered},
    {"docks", ferries_dock_flush},
    {"muzzles", muzzles_are_clear},
    {"zones", zones_cover_hero_and_view},
    {"together", rows_lie_in_one_zone},
    {"together", brick_groups_lie_in_one_zone},
    {"together", coin_bricks_lie_with_their_grids},
    {"together", owners_are_awake_with_their_layers},
    {"treasure", holds_its_share_of_treasure},
};

}  // namespace

Findings check_level(Survey& level) {
    Findings findings;
    for (const Rule& rule : rules) {
        // Made anew for each rule to carry its name. It writes straight into `findings` and keeps
        // views of both names, so it must not outlive them.
        Report report(findings, level.data().name, rule.name);
        rule.apply(level, report);
    }
    return findings;
}

}  // namespace driftpop::check
