#include "traps/moving_blocks.hpp"
#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "traps/kinds.hpp"
#include "traps/standable_base.hpp"
#include "traps/stop_marker_law.hpp"

namespace driftpop {
namespace {

/// The base of a shuttle. It runs between the stop markers by itself, from what its block hands it.
class ShuttleBase : public Actor {
public:
    void create() override { first_x_ = x; }

    void take_over(const StopMarkerLaw& law) {
        law_ = law;
        body().set_velocity(law_.velocity());
    }

    void step() override {
        // Undoes the solver's rounding, or it would sooner or later turn a frame apart from its block.
        x -= std::remainder(x - first_x_, StopMarkerLaw::easing);
        law_.step(room(), box());
        body().set_velocity(law_.velocity());
    }

private:
    StopMarkerLaw law_{Axis::x, -1};
    double first_x_ = 0;
};

constexpr KindDef base{.parent = &kind::block, .depth = 50, .body = carrying_body};
constexpr KindOf<ShuttleBase> trap_block_base{"trap_block_base", base.with(Box{0, 0, 47, 7})};
constexpr KindOf<Instance> trap_block_base_up{"trap_block_base_up",
                                              base.with(pic::spr_block_lift).with(trait::static_ground)};

const Kind* master_kind_of(const Kind& slave);

/// A one-way platform that runs between stop markers, or mirrors the master that drives it.
class MovingBlock : public Actor {
public:
    struct Constants {
        int first_target = 0;  ///< +1 or -1; a slave has none
        const Kind* slave = nullptr;
        bool feeds_base = true;  ///< else a base gets the block's motion only when it is made
    };

    std::vector<Dock> docks() {
        MovingBlock* master = is_slave() ? master_in_room() : this;
        if (!master) return {};
        // A slave that is not fed hands its motion to its base once, and the base then turns by itself.
        const bool mirrors = is_slave() && master->row_.feeds_base;
        const MovingBlock& runner = mirrors ? *master : *this;
        StopMarkerLaw law = is_slave() && !mirrors ? master->law_.mirrored() : runner.law_;
        const int mirror = mirrors ? -1 : 1;

        constexpr int longest_way = 20000;  // frames; far more than a crossing of the widest room takes
        constexpr std::size_t rests = 4;    // the first leg may start from anywhere between the markers
        std::vector<Dock> found;
        Vec2 shift{};
        int heading = 0;
        for (int frame = 0; frame < longest_way && found.size() < rests; ++frame) {
            law.step(room(), runner.feelers(runner.box().moved(shift)));
            shift = shift + law.velocity();
            const int now = sign(law.speed);
            if (heading == 0) {
                heading = now;
            } else if (now != heading) {
                found.push_back({box().moved(shift * mirror), law.axis == Axis::y, heading * mirror});
                heading = -heading;
            }
        }
        if (found.size() > 2) found.erase(found.begin(), found.end() - 2);
        return found;
    }

protected:
    MovingBlock(const Constants& row, Axis axis, double base_slack)
        : row_(row), law_{axis, static_cast<double>(row.first_target)}, trap_base_(*this, base_slack) {}

    bool is_slave() const { return row_.first_target == 0; }

    void run() {
        if (!is_slave()) law_.step(room(), feelers(box()));
        move_by(law_);
        if (!row_.slave) return;
        for (Instance* slave : room().all(*row_.slave)) {
            static_cast<MovingBlock*>(slave)->move_by(law_.mirrored());
        }
    }

    const Constants& row_;
    StopMarkerLaw law_;
    StandableBase trap_base_;

private:
    /// The lines that feel for markers are the edges of this box.
    virtual Box feelers(const Box& own) const = 0;
    virtual void feed_base() = 0;

    MovingBlock* master_in_room() {
        const Kind* master = master_kind_of(kind());
        if (!master || !room().has(*master)) return nullptr;
        return static_cast<MovingBlock*>(room().all(*master).front());
    }

    void move_by(const StopMarkerLaw& law) {
        law_ = law;
        body().set_velocity(law_.velocity());
        if (trap_base_ && row_.feeds_base) feed_base();
    }
};

/// Runs left and right. The hero rides its base by his friction joint.
class Shuttle : public MovingBlock {
public:
    explicit Shuttle(const Constants& row) : MovingBlock(row, Axis::x, 0) {}

    void begin_step() override {
        if (works_early()) work();
    }
    void step() override {
        if (!works_early()) work();
    }

private:
    /// A slave that never feeds its base must have this frame's motion before it makes one.
    bool works_early() const { return row_.slave && !row_.feeds_base; }

    void work() {
        if (trap_base_.keep(trap_block_base)) feed_base();
        run();
    }

    Box feelers(const Box& own) const override { return own; }
    void feed_base() override { static_cast<ShuttleBase*>(trap_base_.get())->take_over(law_); }
};

/// Runs up and down. While it has a base, the base is drawn in its place.
class Lift : public MovingBlock {
public:
    explicit Lift(const Constants& row) : MovingBlock(row, Axis::y, 1) {}

    void step() override {
        if (Instance* made = trap_base_.keep(trap_block_base_up)) made->image_index = image_index;
        run();
        visible = !trap_base_;
    }

private:
    static constexpr double feeler_reach = 16;  // units above and below its top edge

    Box feelers(const Box& own) const override {
        return {own.left, own.top - feeler_reach, own.right, own.top + feeler_reach};
    }

    void feed_base() override { trap_base_.follow(); }
};

constexpr KindDef shuttle{
    .picture = &pic::spr_block_shuttle, .depth = 50, .traits = trait::placeable, .body = drifting_body};
constexpr KindDef lift = shuttle.with(pic::spr_block_lift).at_depth(210);

constexpr KindOf<Shuttle> trap_block_go_leftA{"trap_block_go_leftA", shuttle};
constexpr KindOf<Shuttle> trap_block_go_leftA1{"trap_block_go_leftA1", shuttle};
constexpr KindOf<Shuttle> trap_block_go_right_pair{
    "trap_block_go_right_pair", shuttle, {.feeds_base = false}};
constexpr KindOf<Shuttle> shuttles[] = {
    {"trap_block_go_right", shuttle, {+1}},
    {"trap_block_go_left", shuttle, {-1}},
    {"trap_block_go_rightA", shuttle, {+1, &trap_block_go_leftA}},
    {"trap_block_go_rightA1", shuttle, {+1, &trap_block_go_leftA1}},
    {"trap_block_go_right1_pair",
     shuttle,
     {.first_target = +1, .slave = &trap_block_go_right_pair, .feeds_base = false}},
};

constexpr KindOf<Lift> trap_block_go_down{"trap_block_go_down", lift};
constexpr KindOf<Lift> trap_block_go_up{"trap_block_go_up", lift, {-1, &trap_block_go_down}};

const Kind* master_kind_of(const Kind& slave) {
    for (const auto& master : shuttles) {
        if (master.constants.slave == &slave) return &master;
    }
    return &slave == &trap_block_go_down ? &trap_block_go_up : nullptr;
}

}  // namespace

std::vector<Dock> docks_of(Instance& block) {
    auto* moving = dynamic_cast<MovingBlock*>(&block);
    return moving ? moving->docks() : std::vector<Dock>{};
}

void add_moving_blocks(Catalog& catalog) {
    catalog.add(shuttles, trap_block_go_leftA, trap_block_go_leftA1, trap_block_go_right_pair,
                trap_block_base);
    catalog.add(trap_block_go_up, trap_block_go_down, trap_block_base_up);
}

}  // namespace driftpop
