/*
 * Stamps a room's base, sketches and fills into a grid of marks, then derives terrain, back walls,
 * things and overlays from it. A mark is a symbol with its line in the room file, and a later
 * stamp replaces an earlier one. Stamps that name a layer go straight to that layer's overlay and
 * leave the marks alone. Settling runs once all stamps are down, because a thing's cell takes its
 * terrain from the final marks around it.
 */
#include "engine/loader/plan.hpp"

#include <fmt/core.h>

namespace driftpop::loader {
namespace {

const Symbol& look_up(const Legend& legend, char character, Value where, int line) {
    const Symbol* symbol = legend.find(character);
    if (symbol) return *symbol;
    if (character < ' ' || character > '~') {
        where.fail_at(line, "a sketch holds only plain ASCII, without tabs");
    }
    where.fail_at(line, fmt::format("unknown character '{}'", character));
}

// Empty lines are kept, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b". The
// pieces are views into the text, which must outlive them.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

}  // namespace

Plan::Plan(Value room, const CellRect& area, const Legend& common)
    : marks_(area), terrain_(area), walls_(area) {
    // Legends are held by pointer because marks, things and inner legends point into them, and the
    // vector may move its elements as it grows.
    const Legend& legend = *legends_.emplace_back(std::make_unique<Legend>(room, &common));
    if (const auto base = room.find("base")) {
        // Filled directly, not through put(), as nothing lies below the base yet.
        marks_.fill(area, {&look_up(legend, base->character(), *base, base->line()), base->line()});
    }
    for (const Value rect : room.list("walls")) walls_.fill(rect.cell_rect(), true);

    // The two arrays are stamped in the order of the file.
    std::multimap<int, std::pair<Value, bool>> stamps;
    // Entries that share a line keep the order of insertion, so the sketch goes first.
    for (const Value sketch : room.list("sketch")) stamps.emplace(sketch.line(), std::pair(sketch, true));
    for (const Value fill : room.list("fill")) stamps.emplace(fill.line(), std::pair(fill, false));
    for (const auto& [line, stamp] : stamps) {
        const auto& [table, is_sketch] = stamp;
        if (is_sketch) {
            stamp_sketch(table, *legends_.emplace_back(std::make_unique<Legend>(table, &legend)));
        } else {
            stamp_fill(table, legend);
        }
    }
    // Settling writes no marks, so a cell's surroundings do not depend on which cells were settled
    // before it. The row order carries over to the list of things.
    area.each([this](Cell at) { settle(at); });
}

bool Plan::blank() const {
    // Any named layer counts as something to draw, even where the terrain is all air.
    return overlays_.empty() &&
           area().all([&](Cell at) { return terrain_[at] == Terrain::air && !walls_[at]; });
}

CellMask Plan::cells_of(Terrain terrain) const {
    CellMask cells(area());
    area().each([&](Cell at) { cells.set(at, terrain_[at] == terrain); });
    return cells;
}

void Plan::stamp_sketch(Value sketch, const Legend& legend) {
    sketch.allow({"at", "rows", "legend", "floor", "wall", "layer"});
    const Cell origin = sketch.find("at") ? sketch["at"].cell() : Cell{};
    const auto layer = sketch.find("layer");
    const bool to_floor = sketch.flag("floor");
    const bool walled = sketch.flag("wall");
    const Value text = sketch["rows"];
    const auto rows = lines_of(text.text());
    const int first_line = text.last_line() - static_cast<int>(std::ranges::count(text.text(), '\n'));

    for (int y = 0; y < std::ssize(rows); ++y) {
        // Newlines written as escapes take up no line of the file, so the count can land before
        // the text starts. The later line wins.
        const int line = std::max(first_line + y, text.line());
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            // A space leaves the cell as it was, mark and back wall alike.
            if (rows[y][x] == ' ') continue;
            const Mark mark{&look_up(legend, rows[y][x], text, line), line};
            const bool plain = mark.symbol->kinds.empty() && !mark.symbol->prop;
            const Cell at = origin.moved(x, y);
            // Terrain may hang over the border and is clipped, but a thing there would vanish, so
            // it is refused.
            if (!plain && !area().contains(at)) {
                text.fail_at(line, fmt::format("'{}' lies outside the room", rows[y][x]));
            }
            // With `floor`, plain symbols in the last row run down to the room's bottom: from row
            // 17 of 20 they cover rows 17 to 19. Things stay in their one cell.
            const bool goes_down = to_floor && plain && y + 1 == std::ssize(rows);
            const CellRect cells{at.column, at.row, 1, goes_down ? area().rows - at.row : 1};
            cells.clipped(area()).each([&](Cell each) { put(each, mark, layer); });
            if (walled) walls_.fill(cells, true);
        }
    }
}

void Plan::stamp_fill(Value fill, const Legend& legend) {
    fill.allow({"with", "rect", "layer"});
    const Value with = fill["with"];
    // A fill sees the room's legend and the common one, not those of single sketches.
    const Symbol& symbol = look_up(legend, with.character(), with, with.line());
    const auto layer = fill.find("layer");
    if (!fill.find("rect")) fill.fail("missing key 'rect'");
    for (const Value rect : fill.tuples("rect")) {
        const CellRect cells = rect.cell_rect().clipped(area());
        // A rectangle partly outside is clipped, and only one with no cell inside is refused.
        if (cells.empty()) rect.fail("the rectangle lies outside the room");
        cells.each([&](Cell at) { put(at, {&symbol, rect.line()}, layer); });
    }
}

void Plan::put(Cell at, Mark mark, const std::optional<Value>& layer) {
    if (!layer) {
        const Mark& before = marks_[at];
        const Symbol* thing = before.symbol;
        // Recorded only when a different symbol replaces a thing. Stamping the same symbol again
        // changes nothing but the line.
        if (thing && thing != mark.symbol && (!thing->kinds.empty() || thing->prop)) {
            const Value& what = thing->kinds.empty() ? *thing->prop : thing->kinds.front();
            stamped_over_.push_back({what.text(), at.column, at.row, before.line, mark.line});
        }
        return marks_.set(at, mark);
    }

    Overlay& overlay = overlays_[layer->text()];
    if (mark.symbol->terrain == Terrain::ground) {
        overlay.ground.push_back(at);
    } else if (mark.symbol->terrain == Terrain::platform) {
        overlay.platforms.push_back(at);
    } else if (mark.symbol->terrain != Terrain::air) {
        layer->fail_at(mark.line, "a named layer holds only ground and platforms");
    }
}

/// What a thing's cell would be without the thing: the water, wall or cover that its row runs through.
const Symbol* Plan::surroundings(Cell at) const {
    // Each walk passes over things and platforms to the first other cell. Leaving the room or
    // meeting ground tells nothing, while open air or an unmarked cell settles the matter as air,
    // even if another side found water. Between two finds, the first direction wins: water on the
    // left beats a wall on the right.
    const Symbol* found = nullptr;
    // Sideways first; up and down only where the row is shut in at both ends.
    for (const auto& [right, down] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (found && down != 0) break;
        Cell next = at;
        const auto passable = [&] {
            const Symbol* symbol = marks_[next].symbol;
            return symbol && (symbol->is_thing() || symbol->terrain == Terrain::platform);
        };
        while (area().contains(next) && passable()) next = next.moved(right, down);
        if (!area().contains(next)) continue;

        const Symbol* symbol = marks_[next].symbol;
        if (!symbol || (symbol->terrain == Terrain::air && symbol->layer.empty())) return nullptr;
        if (!found && symbol->terrain != Terrain::ground && symbol->kinds.empty()) found = symbol;
    }
    return found;
}

void Plan::settle(Cell at) {
    const auto [symbol, line] = marks_[at];
    // Nothing was stamped and there is no base, so the terrain keeps its initial value, air.
    if (!symbol) return;
    if (!symbol->kinds.empty() || symbol->prop) things_.push_back({symbol, at, line});

    const bool see_through = symbol->is_thing() || symbol->terrain == Terrain::platform;
    const Symbol* behind = see_through ? surroundings(at) : symbol;
    // A platform keeps its own terrain and takes only wall and cover from behind. A coin in a pool
    // becomes water, so it leaves no hole when water is merged.
    terrain_.set(at,
                 symbol->terrain.value_or(behind ? behind->terrain.value_or(Terrain::air) : Terrain::air));
    if (!behind) return;
    if (behind->terrain == Terrain::wall) walls_.set(at, true);
    // A cell that looks like ground on a named layer joins its overlay here, whether by its own
    // symbol or by the one behind it.
    if (!behind->layer.empty()) overlays_[behind->layer].ground.push_back(at);
}

}  // namespace driftpop::loader
