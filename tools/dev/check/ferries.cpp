// Where the moving platforms stop. He walks on and off them, so each end of the way meets its bank
// flush: a crack narrower than a cell swallows a hero who trusts his eyes, and a lip of a few units
// stops him as a wall would.

#include <optional>

#include "dev/check/rules.hpp"
#include "traps/moving_blocks.hpp"

namespace driftpop::check {
namespace {

constexpr double flush = 1;     // units of crack or lip that the hero's box bridges
constexpr double reach = cell;  // units: a wider gap is plain to see, and is jumped
constexpr double step = 8;      // units: ground further above or below the platform is no bank to walk to

/// How far the bank on one side of a dock lies from it, along the way and upward.
struct Bank {
    double gap = 0;
    double rise = 0;
};

/// The nearest ground that he would walk onto from the dock's end on that side, if any.
std::optional<Bank> bank_beside(const Survey& level, const Box& dock, int side) {
    std::optional<Bank> nearest;
    for (const Box& ground : level.ground()) {
        const double rise = dock.top - ground.top;
        if (std::abs(rise) > step || ground.bottom < dock.top) continue;
        const double gap = side > 0 ? ground.left - (dock.right + 1) : dock.left - (ground.right + 1);
        if (gap <= -reach || gap >= reach) continue;
        if (!nearest || gap < nearest->gap) nearest = Bank{gap, rise};
    }
    return nearest;
}

}  // namespace

void ferries_dock_flush(Survey& level, Report& report) {
    for (Instance* block : level.room().awake_instances()) {
        for (const Dock& dock : docks_of(*block)) {
            // A ferry is boarded at the end it heads for; a lift from either side.
            for (const int side : {-1, +1}) {
                if (!dock.upright && side != dock.heading) continue;
                const auto bank = bank_beside(level, dock.box, side);
                if (!bank || (bank->gap <= flush && std::abs(bank->rise) <= flush)) continue;
                const Vec2 end{side > 0 ? dock.box.right : dock.box.left, dock.box.top};
                const std::string where = dock.upright ? (dock.heading < 0 ? "at the top" : "at the bottom")
                                                       : (side > 0 ? "on its right" : "on its left");
                const std::string what = bank->gap > flush
                                             ? fmt::format("{:.0f} short of its bank", bank->gap)
                                             : fmt::format("{:.0f} {} its bank", std::abs(bank->rise),
                                                           bank->rise > 0 ? "below" : "above");
                report.at(end, fmt::format("the {} from {} stops {} {}: move a marker or the bank",
                                           block->kind().name(), cell_at(block->position()), what, where));
            }
        }
    }
}

}  // namespace driftpop::check
