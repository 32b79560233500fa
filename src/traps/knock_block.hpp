#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// A block that pops up and does something when the hero bumps it from below.
class KnockBlock : public Actor {
public:
    void step() override;
    void on_timer(int /*id*/) override { active_ = false; }
    void draw(Canvas& canvas) override;

protected:
    /// After a bump it ignores the hero for `lock_frames`.
    explicit KnockBlock(int lock_frames) : lock_frames_(lock_frames) {}

private:
    virtual void on_bump() = 0;

    int lock_frames_;
    int y_offset_ = 0;     ///< units by which it is drawn raised
    bool active_ = false;  ///< locked
};

}  // namespace driftpop
