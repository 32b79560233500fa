/*
 * Picks spots for decoration: scatter() puts props on floors and ceilings by rule, and bury() sets
 * finds inside solid ground. Chance comes from scramble(), so a room gets the same props at each
 * load. Different salts keep the choices for spot, frame and facing apart. Both functions go
 * through cells row by row and mark the ones they use up, so earlier props limit later ones.
 */
#include "engine/loader/scatter.hpp"

namespace driftpop::loader {
namespace {

// An origin in the picture's upper half means that it grows down from a ceiling.
bool hangs(const Picture& picture) {
    return picture.origin.y < picture.height / 2.0;
}

/// The cells that a prop fills when it grows from the cell at (0, 0).
CellRect footprint(const Picture& picture) {
    // The width is always odd, with the root in the middle, and a picture may overhang by up to a
    // quarter of a cell on each side. If a cell is 16 units, a width of 24 takes one column and 25
    // takes three. Heights round up.
    const int reach = (picture.width - 1 + cell / 2) / (2 * cell);
    const int rows = (picture.height + cell - 1) / cell;
    return {-reach, hangs(picture) ? 0 : 1 - rows, 2 * reach + 1, rows};
}

}  // namespace

Prop prop_in_cell(const Picture& picture, Cell at) {
    const Vec2 root{cell / 2.0, hangs(picture) ? 0.0 : cell};
    return {.picture = &picture,
            .at = at.corner() + root,
            .frame = static_cast<int>(scramble(at, 2) % picture.frames)};
}

std::vector<Prop> scatter(const Plan& plan, const CellMask& covered, CellMask taken,
                          const std::vector<Value>& rules, const Catalog& catalog) {
    const auto ground = [&](Cell at) { return plan.terrain(at) == Terrain::ground; };
    const auto open = [&](Cell at) {
        return plan.terrain(at) == Terrain::air || plan.terrain(at) == Terrain::wall;
    };
    std::vector<Cell> sites;
    plan.area().each([&](Cell at) {
        // A site is an open cell with ground directly below or above it. Which of the two a
        // picture needs is tested per rule.
        if (open(at) && (ground(at.moved(0, 1)) || ground(at.moved(0, -1)))) sites.push_back(at);
    });

    // Kept as it was at the start, so that tall props avoid the things but may stand beside other
    // props.
    const CellMask things = taken;
    std::vector<Prop> props;
    std::uint32_t salt = 100;
    for (const Value rule : rules) {
        rule.allow({"picture", "chance", "footing", "outdoors", "indoors"});
        const Picture& picture = rule["picture"].picture(catalog);
        const double chance = rule["chance"].number();
        const CellRect shape = footprint(picture);
        const int footing = rule.find("footing") ? rule["footing"].integer() : shape.columns;
        const bool outdoors = rule.flag("outdoors");
        const bool indoors = rule.flag("indoors");
        const int toward_ground = hangs(picture) ? -1 : 1;
        CellMask shaded(plan.area());  // by this rule's own props, which would look stamped side by side
        // Each rule draws its own luck. Inserting a rule changes the salt of those after it, and
        // so their props.
        ++salt;

        for (const Cell at : sites) {
            const std::uint32_t luck = scramble(at, salt);
            // A chance of 0.05 lets remainders 0 to 49 through.
            if (luck % 1000 >= chance * 1000 || shaded[at]) continue;
            const CellRect base{at.column - footing / 2, at.row, footing, 1};
            const CellRect body{at.column + shape.column, at.row + shape.row, shape.columns, shape.rows};
            // The whole footing needs free cells with ground on the side the picture grows from. A
            // footing of 3 runs from one cell left of the site to one right of it.
            if (!base.all([&](Cell c) { return !taken[c] && ground(c.moved(0, toward_ground)); })) continue;
            // All cells must match the site in cover, so a prop does not straddle the edge of a
            // covered part.
            if (!body.all([&](Cell c) { return open(c) && covered[c] == covered[at]; })) continue;
            if (outdoors && !body.all([&](Cell c) { return !plan.walls()[c] && !covered[c]; })) continue;
            if (indoors && !body.all([&](Cell c) { return plan.walls()[c]; })) continue;
            // What stands out would fight for the eye with a coin or a trap in front of it or beside it.
            const CellRect surroundings{body.column - 1, body.row, body.columns + 2, body.rows};
            if (shape.rows > 1 && !surroundings.all([&](Cell c) { return !things[c]; })) continue;

            Prop& prop = props.emplace_back(prop_in_cell(picture, at));
            // Uses the digits that the chance test ignored, so a low chance does not favour one
            // side: 3042 passes on 42 and faces -1, as 3 is odd.
            prop.facing = luck / 1000 % 2 == 0 ? 1 : -1;
            taken.set(at, true);
            // Marking to the right is enough, since sites come from left to right. After a prop
            // three columns wide, the next of this rule in the row is at least four columns on.
            shaded.fill({at.column, at.row, shape.columns + 1, 1}, true);
        }
    }
    return props;
}

std::vector<Prop> bury(const Picture& finds, const CellMask& ground) {
    constexpr int rim = 2;  // cells
    constexpr int cells_per_try = 7;
    constexpr Cell spacing{4, 2};
    std::vector<Prop> props;
    CellMask crowded(ground.area());
    ground.area().each([&](Cell at) {
        if (crowded[at] || scramble(at, 3) % cells_per_try != 0) return;
        const CellRect body{at.column, at.row, finds.width / cell, finds.height / cell};
        // Ground must surround the find two cells deep. Beyond the room the border cell is
        // repeated, so ground at the border counts as going on.
        if (!body.grown(rim).all([&](Cell c) { return ground[c]; })) return;
        // Taking the frames in turn keeps two of a kind apart.
        props.push_back({.picture = &finds,
                         .at = body.corner() + finds.origin,
                         .frame = static_cast<int>(props.size() % finds.frames),
                         .facing = scramble(at, 4) % 2 == 0 ? 1 : -1});
        const int reach = body.columns + spacing.column;
        // Marks to the left as well, because later rows may start there. A find of 2 by 1 cells
        // blocks six columns to each side, over three rows.
        crowded.fill({at.column - reach, at.row, 2 * reach + 1, body.rows + spacing.row}, true);
    });
    return props;
}

}  // namespace driftpop::loader
