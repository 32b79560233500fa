#pragma once

#include <deque>
#include <vector>

#include "dev/pilot/simulation.hpp"

namespace driftpop::pilot {

/// Something in the room that matters to the hero's way.
struct Feature {
    enum Sort : std::uint8_t { wall = 1, ledge = 2, harm = 4, prey = 8 };

    Box box;
    Sort sort;
    const void* identity = nullptr;
    Vec2 velocity;

    bool is_ground() const { return sort == wall || sort == ledge; }
};

/// The room as a grid of half cells, each holding a set of `Feature::Sort`s.
class Terrain {
public:
    static constexpr int tile = 8;  ///< units

    explicit Terrain(Vec2 size);

    static int tile_of(double units) { return static_cast<int>(units + tile) / tile - 1; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Outside the room is wall.
    int at(int column, int row) const {
        const bool inside = column >= 0 && column < columns_ && row >= 0 && row < rows_;
        return inside ? tiles_[row * columns_ + column] : int{Feature::wall};
    }
    /// All sorts that lie in an area, whose edges are exact.
    int within(double left, double top, double right, double bottom) const {
        int sorts = 0;
        for (int row = tile_of(top); row <= tile_of(bottom); ++row) {
            for (int column = tile_of(left); column <= tile_of(right); ++column) sorts |= at(column, row);
        }
        return sorts;
    }
    /// Of a ledge only its top row.
    void add(const Box& box, Feature::Sort sort);

private:
    int columns_;
    int rows_;
    std::vector<std::uint8_t> tiles_;
};

/// What the room is going to do if the hero leaves it alone, found by running it ahead without him.
class Survey {
public:
    static constexpr int frames_per_tick = 2;

    /// Looks so many frames ahead of the simulation's present moment, and leaves it at another.
    Survey(Simulation& simulation, int frames);

    /// What stays as it is.
    const Terrain& terrain() const { return terrain_; }
    /// Everywhere that there is a foothold some of the time.
    const Terrain& passing_ground() const { return passing_ground_; }
    void add_passing_ground(const Box& box) { passing_ground_.add(box, Feature::ledge); }

    /// What moves, comes or goes, as it is in a frame. Looking further ahead moves the simulation.
    const std::vector<Feature>& movers(int frame);

private:
    void look_further(int ticks);
    void keep_movers(std::vector<Feature> features);

    Simulation& simulation_;
    int first_frame_;
    Simulation::Moment horizon_;
    Terrain terrain_;
    Terrain passing_ground_;
    std::vector<Feature> fixtures_;  ///< those of the terrain, ordered by identity
    std::deque<std::vector<Feature>> ticks_;
};

}  // namespace driftpop::pilot
