#include <algorithm>

#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"
#include "traps/standable_base.hpp"

namespace driftpop {
namespace {

/// Marks where the chain of the platform below it hangs from.
constexpr KindOf<Instance> trap_block_down_delete{"trap_block_down_delete",
                                                  {.box = one_cell, .traits = trait::placeable}};
constexpr KindOf<Instance> trap_block_down_base{
    "trap_block_down_base",
    {.parent = &kind::block, .box = Box{0, 0, 31, 7}, .traits = trait::static_ground, .body = carrying_body}};

/// A platform on a chain that sinks under the hero and climbs back when he has left it.
class SinkingPlatform : public Actor {
public:
    void create() override {
        am_.make(trap_block_down_base);
        yset_ = y;
        const Probe chain = upright(chain_x(), y - longest_chain, y);
        if (Instance* anchor = room().find(trap_block_down_delete, chain)) {
            y_draw_ = anchor->y;
            anchor->remove();
        }
    }

    void step() override {
        am_.keep(trap_block_down_base);
        if (const Hero* hero = find_hero(room())) body().set_velocity_y(speed_under(*hero));
        am_.follow();
    }

    void draw(Canvas& canvas) override {
        if (y_draw_) {
            for (int above = 0; y - above >= *y_draw_; above += cell) {
                canvas.picture(pic::sprite1501, 0, {chain_x(), y - above - 1});
            }
            canvas.picture(pic::sprite15011, 0, {chain_x(), *y_draw_});
        }
        draw_self(canvas);
    }

private:
    static constexpr double longest_chain = 320;  // units
    static constexpr double sinking_speed = 0.5;  // units a frame
    static constexpr double climbing_speed = 1;

    double chain_x() const { return x + cell; }

    double speed_under(const Hero& hero) const {
        const double speed = body().velocity().y;
        if (top_line(box(), 1).meets(hero)) {
            // One who lands on it while it climbs is carried upward, yet weighs on it all the same.
            const bool weighs = am_ && hero.body().velocity().y > std::min(speed, 0.0) - 0.01;
            if (weighs) return sinking_speed;
            return std::max(speed, yset_ - y);
        }
        return top_line(box(), 2).meets(hero) ? 0 : std::max(-climbing_speed, yset_ - y);
    }

    StandableBase am_{*this};
    double yset_ = 0;               ///< its rest height
    std::optional<double> y_draw_;  ///< the height of the chain's anchor
};

constexpr KindOf<SinkingPlatform> trap_block_down{
    "trap_block_down",
    {.picture = &pic::spr_block_down, .depth = 10, .traits = trait::placeable, .body = drifting_body}};

}  // namespace

void add_sinking_platform(Catalog& catalog) {
    catalog.add(trap_block_down, trap_block_down_base, trap_block_down_delete);
}

}  // namespace driftpop
