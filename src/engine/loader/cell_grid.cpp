/*
 * Packs sets of cells into rectangles and hashes cells into repeatable numbers. Both merges scan
 * their own copy of the mask row by row, start a rectangle at a cell still set, grow it, then
 * clear what it covers. That clearing keeps a cell from landing in two rectangles.
 */
#include "engine/loader/cell_grid.hpp"

namespace driftpop::loader {

std::vector<CellRect> merge_across(CellMask cells, int most_columns, int most_rows) {
    // The area test is what stops growth at the border, since the grid repeats its border cells
    // beyond the room.
    const auto left_over = [&](Cell at) { return cells.area().contains(at) && cells[at]; };
    std::vector<CellRect> rects;
    cells.area().each([&](Cell at) {
        if (!cells[at]) return;
        CellRect rect{at.column, at.row, 1, 1};
        while (rect.columns < most_columns && left_over(at.moved(rect.columns, 0))) ++rect.columns;
        while (rect.rows < most_rows && CellRect{at.column, rect.end_row(), rect.columns, 1}.all(left_over)) {
            ++rect.rows;
        }
        cells.fill(rect, false);
        rects.push_back(rect);
    });
    return rects;
}

std::vector<CellRect> merge_down(CellMask cells) {
    const auto left_over = [&](Cell at) { return cells.area().contains(at) && cells[at]; };
    const auto depth_from = [&](Cell top) {
        int depth = 0;
        while (left_over(top.moved(0, depth))) ++depth;
        return depth;
    };
    std::vector<CellRect> rects;
    cells.area().each([&](Cell at) {
        if (!cells[at]) return;
        // Rows above are already cleared, so a rectangle starts at the top of its columns and
        // takes them down to their end. Depths of 3, 3 and 2 side by side give one rectangle of 2
        // by 3 cells and one of 1 by 2.
        CellRect rect{at.column, at.row, 1, depth_from(at)};
        while (depth_from(at.moved(rect.columns, 0)) == rect.rows) ++rect.columns;
        cells.fill(rect, false);
        rects.push_back(rect);
    });
    return rects;
}

CellRect bounds(const std::vector<Cell>& cells) {
    if (cells.empty()) return {};
    const auto [left, right] = std::ranges::minmax(cells, {}, &Cell::column);
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &Cell::row);
    // Both ends count, so columns 3 to 5 are 3 wide.
    return {left.column, top.row, right.column - left.column + 1, bottom.row - top.row + 1};
}

std::uint32_t scramble(Cell at, std::uint32_t salt) {
    std::uint32_t bits = 0;
    // The closing 0 gives the row a second round of mixing. The 1 added to each part keeps cell
    // (0, 0) with salt 0 from hashing to 0.
    for (const int part : {static_cast<int>(salt), at.column, at.row, 0}) {
        bits = (bits + static_cast<std::uint32_t>(part) + 1) * 2654435761U;  // 2^32 over the golden ratio
        bits ^= bits >> 15;
    }
    return bits;
}

}  // namespace driftpop::loader
