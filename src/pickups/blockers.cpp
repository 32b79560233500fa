#include "pickups/brick_group.hpp"
#include "pickups/kinds.hpp"

// A blocker lies over a part of the level that the player cannot see yet. While it is opaque, what is
// under it counts as off screen: traps and enemies there are silent, and the fairy leaves them alone.
namespace driftpop {
namespace {

/// As opaque as the cover of the secret zone that it lies in.
class ZoneBlocker : public Actor {
public:
    void step() override {
        if (!active) am = room().find(kind::secret_parent, box());
        active = true;
        if (am) alpha = am->alpha;
    }

private:
    bool active = false;  ///< it has looked for its zone
    Handle<> am;          ///< that zone
};

/// Opaque until a brick group has been opened.
class EraserBlocker : public Actor {
public:
    struct Constants {
        const Kind* eraser;
    };

    explicit EraserBlocker(const Constants& row) : row_(row) {}

    void step() override { alpha = room().has(*row_.eraser) ? 1 : 0; }

private:
    const Constants& row_;
};

constexpr KindDef blocker{.parent = &kind::visibility_blocker, .box = one_cell, .traits = trait::placeable};

constexpr KindOf<ZoneBlocker> on_sreen_check_block{"on_sreen_check_block", blocker};
constexpr KindOf<EraserBlocker> eraser_blockers[] = {
    {"on_sreen_check_block1", blocker, {&kind::room_draw_tiles_delete6}},
    {"on_sreen_check_block11", blocker, {&kind::room_draw_tiles_delete}},
    {"on_sreen_check_block61", blocker, {&kind::room_draw_tiles_delete61}},
};

}  // namespace

void add_blockers(Catalog& catalog) {
    catalog.add(on_sreen_check_block, eraser_blockers);
}

}  // namespace driftpop
