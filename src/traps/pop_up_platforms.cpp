/*
 * Makes two kinds of balloon platform take turns. The picture is the state: a platform is there
 * while it shows the swelling, and step keeps a separate floor in the room for that time. A full
 * platform sets the other kind running backwards from its gone frame; the end of that run starts
 * the other's swelling, while the full one bursts after 5 frames.
 */
#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "hero/one_way_platform.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

constexpr const Picture& swelling = pic::sprite1942;
constexpr const Picture& bursting = pic::sprite194;

/// Not standable: a hero revived on it while it is gone would fall into the water a second time.
constexpr KindOf<OneWayPlatform> pop_up_floor{"pop_up_floor",
                                              OneWayPlatform::def(16).with(trait::static_ground)};

/// A platform on a balloon. When the balloon is full it calls up the other kind and bursts.
class PopUpPlatform : public Actor {
public:
    struct Constants {
        const Kind* partner;
    };

    explicit PopUpPlatform(const Constants& row) : row_(row) {}

    void create() override {
        if (!is_there()) hold_frame(gone_frame);
        // Makes the floor at once for a platform that starts out swelling, instead of a step
        // later.
        step();
    }

    void step() override {
        if (is_there() && !floor_) {
            floor_ = room().spawn(
                {.kind = &pop_up_floor, .at = position(), .size = Vec2{box().width(), box().height()}});
        } else if (!is_there() && floor_) {
            floor_->remove();
        }
    }

    void on_animation_end() override {
        if (is_there()) {
            hold_frame(full_frame);
            set_timer(0, frames_before_burst);
            for (Instance* partner : room().all(*row_.partner)) partner->image_speed = -1;
        } else if (image_speed < 0) {
            // The negative speed tells a call from the other kind apart from the end of a burst,
            // which runs forward.
            animate(swelling);
        } else {
            hold_frame(gone_frame);
        }
    }

    void on_timer(int /*id*/) override {
        // The change of picture also makes is_there false, so the next step removes the floor.
        animate(bursting);
        play_alone_at(position(), snd::s_trap_pop, 10);
    }

private:
    static constexpr int gone_frame = 1;
    static constexpr int full_frame = 8;
    static constexpr int frames_before_burst = 5;

    bool is_there() const { return picture == &swelling; }

    const Constants& row_;
    Handle<> floor_;
};

constexpr KindDef balloon{.depth = 50, .traits = trait::placeable};

// Declared ahead because the two kinds point at each other.
extern const KindOf<PopUpPlatform> trap_block_popB;
constinit const KindOf<PopUpPlatform> trap_block_popA{
    "trap_block_popA", balloon.with(swelling), {&trap_block_popB}};
constinit const KindOf<PopUpPlatform> trap_block_popB{
    "trap_block_popB", balloon.with(bursting), {&trap_block_popA}};

}  // namespace

void add_pop_up_platforms(Catalog& catalog) {
    catalog.add(trap_block_popA, trap_block_popB, pop_up_floor);
}

}  // namespace driftpop
