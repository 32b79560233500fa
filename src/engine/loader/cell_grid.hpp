#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"

namespace driftpop::loader {

struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell moved(int right, int down) const { return {column + right, row + down}; }
    /// Its top left, in units.
    constexpr Vec2 corner() const { return Vec2{1.0 * column, 1.0 * row} * cell; }
};

struct CellRect {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;

    constexpr int end_column() const { return column + columns; }
    constexpr int end_row() const { return row + rows; }
    constexpr bool empty() const { return columns <= 0 || rows <= 0; }
    constexpr Vec2 corner() const { return Cell{column, row}.corner(); }
    constexpr Vec2 size() const { return Cell{columns, rows}.corner(); }
    constexpr bool contains(Cell at) const {
        return at.column >= column && at.column < end_column() && at.row >= row && at.row < end_row();
    }
    constexpr CellRect grown(int by) const {
        return {column - by, row - by, columns + 2 * by, rows + 2 * by};
    }
    constexpr CellRect clipped(const CellRect& to) const {
        const int left = std::max(column, to.column);
        const int top = std::max(row, to.row);
        return {left, top, std::max(std::min(end_column(), to.end_column()) - left, 0),
                std::max(std::min(end_row(), to.end_row()) - top, 0)};
    }

    /// Visits the cells row by row.
    void each(auto&& visit) const {
        for (int y = row; y < end_row(); ++y) {
            for (int x = column; x < end_column(); ++x) visit(Cell{x, y});
        }
    }
    bool all(auto&& holds) const {
        for (int y = row; y < end_row(); ++y) {
            for (int x = column; x < end_column(); ++x) {
                if (!holds(Cell{x, y})) return false;
            }
        }
        return true;
    }
};

/// A cell with its eight neighbours.
constexpr CellRect around(Cell at) {
    return {at.column - 1, at.row - 1, 3, 3};
}

/// One value for each cell of a room.
template <class T>
class CellGrid {
public:
    explicit CellGrid(const CellRect& room, T value = {})
        : area_(room), values_(static_cast<std::size_t>(room.columns * room.rows), value) {}

    const CellRect& area() const { return area_; }

    /// Beyond the room its border goes on for ever, which is why the border shows no edge.
    T operator[](Cell at) const {
        return values_[std::clamp(at.row, 0, area_.rows - 1) * area_.columns +
                       std::clamp(at.column, 0, area_.columns - 1)];
    }
    /// Does nothing beyond the room.
    void set(Cell at, T value) {
        if (area_.contains(at)) values_[at.row * area_.columns + at.column] = value;
    }
    void fill(const CellRect& rect, T value) {
        rect.clipped(area_).each([&](Cell at) { set(at, value); });
    }

private:
    CellRect area_;
    std::vector<T> values_;
};

/// A set of cells.
using CellMask = CellGrid<std::uint8_t>;

/// Covers the cells with few rectangles, each as wide as it can be before it grows downward.
std::vector<CellRect> merge_across(CellMask cells, int most_columns, int most_rows);

/// Covers the cells with rectangles of which none lies on top of another.
std::vector<CellRect> merge_down(CellMask cells);

/// The smallest rectangle around the cells.
CellRect bounds(const std::vector<Cell>& cells);

/// Looks random, but is always the same for one cell and one salt.
std::uint32_t scramble(Cell at, std::uint32_t salt);

}  // namespace driftpop::loader
