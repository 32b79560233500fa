/*
 * Runs rows of crushers in which two kinds strike by turns. A timer starts the strike animation,
 * and the end of that animation sets the timer of adjacent crushers of the other kind, so the blow
 * passes along the row and back.
 */
#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

/// Strikes once and hands the turn to its neighbours of the other kind. All its motion is its picture.
class Crusher : public Hazard {
public:
    struct Constants {
        int first_wait;  ///< frames; 0 waits for a neighbour
        const Kind* other;
    };

    explicit Crusher(const Constants& row) : row_(row) {}

    void create() override {
        hold_frame(0);
        set_timer(0, row_.first_wait);
    }

    void on_timer(int /*id*/) override {
        animate(*picture);
        play_alone_at(position(), snd::s_crush_drop, 10);
    }

    void on_animation_end() override {
        hold_frame(0);
        // A crusher at x 64 probes x 96 and x 32. If two neighbours start the same crusher, its
        // timer is set twice, not added up.
        for (const double side : {spacing, -spacing}) {
            if (Instance* neighbour = room().find(*row_.other, Vec2{x + side, y + 5})) {
                neighbour->set_timer(0, handover_frames);
            }
        }
    }

private:
    static constexpr double spacing = 32;  // units
    static constexpr int handover_frames = 30;

    const Constants& row_;
};

constexpr KindDef crusher{.parent = &kind::trap_spine, .depth = 101, .traits = trait::placeable};

// The two rows hold each other's address, so one must be declared before either is defined.
extern const KindOf<Crusher> trap_crusher_delay;
constinit const KindOf<Crusher> trap_crusher{
    "trap_crusher", crusher.with(pic::spr_crusher), {1, &trap_crusher_delay}};
constinit const KindOf<Crusher> trap_crusher_delay{
    "trap_crusher_delay", crusher.with(pic::spr_crusher_delay), {0, &trap_crusher}};

}  // namespace

void add_crushers(Catalog& catalog) {
    catalog.add(trap_crusher, trap_crusher_delay);
}

}  // namespace driftpop
