/*
 * Plays out an enemy's defeat and times its idle rests. A creature calls burst_if_defeated from
 * its step; once flip is set, a DefeatBurst takes over its picture and position, and then ends
 * itself through its own timer and animation.
 */
#include "enemies/creature.hpp"

#include "baked/enemies.hpp"
#include "enemies/kinds.hpp"

namespace driftpop {
namespace {

/// A beaten enemy: its white silhouette for a moment, then a pop.
class DefeatBurst : public Actor {
public:
    void create() override {
        hold_frame(0);
        set_timer(0, flash_frames);
    }

    void on_timer(int /*id*/) override { animate(pic::sprite123); }
    void on_animation_end() override { remove(); }

    void draw(Canvas& canvas) override {
        // The timer tells the two phases apart: while it runs, the silhouette is drawn, and
        // afterwards the pop at its offset.
        if (timer(0) > 0) {
            draw_self(canvas, {.scale = {image_xscale_x, 1}, .shader_white = true});
        } else {
            canvas.picture(*picture, frame(), position() + Vec2{x_offset, y_offset});
        }
    }

    double image_xscale_x = 1;  ///< the facing of the silhouette
    double x_offset = 0;        ///< where the pop is drawn
    double y_offset = 0;

private:
    static constexpr int flash_frames = 7;
};

constexpr KindOf<DefeatBurst> enemies_pop{"enemies_pop", {.depth = -99}};

}  // namespace

Creature::Creature(const Defeat& defeat) : flash_(defeat.flash), burst_offset_(defeat.burst_offset) {
    // Assigned in the body because these two are inherited members, which an initialiser list
    // cannot name.
    enemies_death_spr = defeat.caught;
    capture_offset = defeat.capture_offset;
}

void Creature::burst_if_defeated() {
    if (!flip) return;
    DefeatBurst& burst = room().spawn(enemies_pop, position());
    burst.picture = picture;
    burst.x_offset = burst_offset_.x;
    burst.y_offset = burst_offset_.y;
    // For faces_right the scale stays at 1.
    if (flash_ == Flash::keeps_facing) burst.image_xscale_x = facing();
    remove();
}

void Fidget::rest(Instance& owner, int frames) {
    animation_count = 0;
    owner.hold_frame(0);
    owner.set_timer(timer_, frames);
}

// The second loop's end starts the rest, and rest clears the count for the next pair.
void Fidget::count_loop(Instance& owner) {
    if (++animation_count == 2) rest(owner, rest_frames_);
}

void add_defeat_burst(Catalog& catalog) {
    catalog.add(enemies_pop);
}

}  // namespace driftpop
