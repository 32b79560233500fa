#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"
#include "traps/shake.hpp"

namespace driftpop {
namespace {

/// A pillar that sinks into the ground under it once the hero has stepped on it.
class SinkingBlock : public Actor {
public:
    struct Constants {
        double sinking_depth;  ///< units
    };

    explicit SinkingBlock(const Constants& row) : row_(row) {}

    void create() override { yset_ = y + row_.sinking_depth; }

    void step() override {
        shake_.step();
        if (!active_ && hero_is_on(*this)) {
            active_ = true;
            shake_.start(1);
            hold_frame(1);
        }
        if (active_) body().set_velocity_y(sinking_speed);
        if (greater(y, yset_)) remove();
    }

    void draw(Canvas& canvas) override { shake_.draw(canvas, *this, {.shader_postion = yset_}); }

private:
    static constexpr double sinking_speed = 0.2;  // units a frame

    const Constants& row_;
    Shake shake_{0.25, 3};
    double yset_ = 0;  ///< the height of the ground that swallows it
    bool active_ = false;
};

constexpr KindDef pillar{
    .parent = &kind::block, .depth = 100, .traits = trait::placeable, .body = carrying_body};
constexpr KindOf<SinkingBlock> sinking_blocks[] = {
    {"blockx4", pillar.with(pic::spr_blockx4), {64}},
    {"blockx6", pillar.with(pic::spr_blockx6), {96}},
    {"blockx8", pillar.with(pic::spr_blockx8), {128}},
};

}  // namespace

void add_sinking_blocks(Catalog& catalog) {
    catalog.add(sinking_blocks);
}

}  // namespace driftpop
