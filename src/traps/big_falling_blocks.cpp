#include "traps/big_falling_blocks.hpp"

#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "traps/edge_lines.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"
#include "traps/shake.hpp"

namespace driftpop {

namespace kind {
constinit const KindOf<Instance> big_block{"big_block", {.parent = &block}};
}  // namespace kind

namespace {

/// Where a block feels the ground or the hero that it comes down on.
Probe underside(const Instance& block) {
    return bottom_line(block.box(), 5);
}

/// Crushes the hero if he is right under the block, and tells whether it did.
bool crush_hero_under(const Instance& block) {
    Hero* hero = hero_at(block.room(), underside(block));
    if (!hero || hero->death) return false;
    hero->crush();
    return true;
}

/// A big block on its way down. One that has crushed the hero never settles, but is ground all the same.
class FallingBlock : public Actor {
public:
    struct Constants {
        const Kind* settled;
    };

    explicit FallingBlock(const Constants& row) : row_(row) {}

    void step() override {
        if (!active_) return;
        if (room().meets(kind::block, underside(*this))) {
            active_ = false;
            set_timer(0, frames_to_settle);
            play_at(position(), snd::s_trap_drop, 10);
        } else if (crush_hero_under(*this)) {
            active_ = false;
        }
    }

    void on_timer(int /*id*/) override {
        // The solver leaves a body a hair above the floor, which would make a step in level ground.
        room().spawn(*row_.settled, {std::round(x), std::round(y)}, depth);
        remove();
    }

private:
    static constexpr int frames_to_settle = 25;

    const Constants& row_;
    bool active_ = true;
};

/// A big block that hangs until the hero comes under it, then shakes and falls.
class DormantBlock : public Actor {
public:
    struct Constants {
        double trigger_depth;  ///< units below its bottom
        bool needs_clear_line;
        int frames_to_fall;
        bool rumbles;
        const Kind* falling;
    };

    explicit DormantBlock(const Constants& row) : row_(row) {}

    void step() override {
        shake_.step();
        if (!active_ && sees_hero()) {
            active_ = true;
            shake_.start(1);
            set_timer(fall_timer, row_.frames_to_fall);
            if (row_.rumbles) set_timer(sound_timer, 1);
        }
        if (crush_hero_under(*this)) active_ = false;
    }

    void on_timer(int id) override {
        if (id == sound_timer) {
            play_at({x + box().width() / 2, y + cell}, snd::s_spine_shake, 5);
            set_timer(sound_timer, frames_a_rumble);
        } else {
            room().spawn(*row_.falling, position(), depth);
            remove();
        }
    }

    void draw(Canvas& canvas) override { shake_.draw(canvas, *this); }

private:
    enum Timer { fall_timer, sound_timer };
    static constexpr int frames_a_rumble = 10;

    bool sees_hero() const {
        const Box own = box();
        const Hero* hero =
            hero_at(room(), Box{own.left, own.bottom, own.right, own.bottom + row_.trigger_depth});
        if (!hero) return false;
        return !row_.needs_clear_line ||
               !room().meets(kind::block, upright(hero->x, own.bottom + cell, hero->y - cell));
    }

    const Constants& row_;
    Shake shake_{0.5, 4};
    bool active_ = false;
};

constexpr KindDef stone{.parent = &kind::block, .depth = 100, .body = fixed_body};

constexpr KindDef settled(const Picture& picture) {
    return stone.with(picture).with(trait::standable);
}

constexpr KindDef dormant(const Picture& picture) {
    return stone.with(picture).with(trait::placeable).under(kind::big_block);
}

/// Its shape is a little narrower than its picture, so that it slides down a shaft of its own width.
constexpr KindDef falling(const Picture& picture, Vec2 size) {
    constexpr double clearance = 0.25;  // units on each side
    return stone.under(kind::big_block)
        .with(picture)
        .with(BodyDef{.motion = Motion::falling,
                      .solidity = Solidity::ground,
                      .shape = Rect{clearance, 0, size.x - 2 * clearance, size.y},
                      .mass = 200});
}

constexpr KindOf<Instance> settled64{"trap_big_block_fall_block", settled(pic::spr_block64_settled)};
constexpr KindOf<Instance> settled48{"trap_big_block_fall_block3", settled(pic::spr_block48_settled)};
constexpr KindOf<Instance> settled32{"trap_big_block_fall1_block", settled(pic::spr_block32_settled)};
constexpr KindOf<Instance> settled_tall{"trap_big_block_fall2_block", settled(pic::spr_block_tall_settled)};

// clang-format off
constexpr KindOf<FallingBlock>
    falling64   {"trap_big_block_fall",  falling(pic::spr_block64,    {64, 32}), {&settled64}},
    falling48   {"trap_big_block_fall3", falling(pic::spr_block48,    {48, 32}), {&settled48}},
    falling32   {"trap_big_block_fall1", falling(pic::spr_block32,    {32, 32}), {&settled32}},
    falling_tall{"trap_big_block_fall2", falling(pic::spr_block_tall, {32, 48}), {&settled_tall}};

constexpr KindOf<DormantBlock> dormant_blocks[] = {
    //                                                              depth clear  fall rumbles
    {"trap_big_block_fall_active",   dormant(pic::spr_block64),    {160,  false, 60,  true,  &falling64}},
    {"trap_big_block_fall_active31", dormant(pic::spr_block48),    {160,  false, 60,  true,  &falling48}},
    {"trap_big_block_fall_active3",  dormant(pic::spr_block64),    {160,  false, 60,  false, &falling64}},
    {"trap_big_block_fall_active1",  dormant(pic::spr_block32),    {112,  true,  40,  true,  &falling32}},
    {"trap_big_block_fall_active2",  dormant(pic::spr_block_tall), {160,  true,  40,  false, &falling_tall}},
};
// clang-format on

}  // namespace

namespace kind {
constinit const Kind& trap_big_block_fall_active = dormant_blocks[0];
constinit const Kind& trap_big_block_fall_active31 = dormant_blocks[1];
}  // namespace kind

void add_big_falling_blocks(Catalog& catalog) {
    catalog.add(dormant_blocks, falling64, falling48, falling32, falling_tall);
    catalog.add(settled64, settled48, settled32, settled_tall);
}

}  // namespace driftpop
