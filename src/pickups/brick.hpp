#pragma once

#include "core/level_kinds.hpp"

namespace driftpop {

/// A cell that breaks two frames after it is struck, and stays broken until the room starts anew.
class Brick : public Actor {
public:
    /// A brick that is no ground by itself.
    static constexpr KindDef def(const Picture& look) {
        return {.picture = &look, .box = one_cell, .depth = -1, .traits = trait::placeable};
    }

    /// A second strike starts the count again.
    void strike();
    bool is_struck() const { return active; }

    void on_timer(int id) override;

protected:
    /// What its break does besides leaving debris.
    virtual void on_break() {}
    void play_break() const;
    void leave_coin() const;

private:
    bool active = false;
};

/// A brick that is solid ground and that the hero strikes with his head.
class BumpBrick : public Brick {
public:
    static constexpr KindDef def(const Picture& look);

    void step() override;

protected:
    virtual void on_bump() {}
};

/// A bump brick that leaves one coin.
class SingleCoinBrick : public BumpBrick {
    void on_break() override;
};

namespace kind {
/// Parent of every brick that a bump breaks: plain ones, group masters and coin bricks.
extern const KindOf<BumpBrick> bump_brick;
extern const KindOf<SingleCoinBrick> trap_brick_coin;
}  // namespace kind

constexpr KindDef BumpBrick::def(const Picture& look) {
    return Brick::def(look).under(kind::bump_brick).with(fixed_body).with(trait::static_ground);
}

}  // namespace driftpop
