#include "baked/traps.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

constexpr KindOf<Hazard> trap_fired_cir{
    "trap_fired_cir", {.parent = &kind::trap_spine, .picture = &pic::spr_fire_ball, .depth = -10}};

/// Strings fire balls along a path of the room, and goes.
class FireCircleMaker : public Actor {
public:
    struct Constants {
        std::string_view path;
        int balls;
        int places;  ///< evenly spread over the path; those without a ball make a travelling gap
    };

    explicit FireCircleMaker(const Constants& row) : row_(row) {}

    void create() override {
        for (int place = 0; place < row_.balls; ++place) {
            const double phase = static_cast<double>(place) / row_.places;
            room().spawn(trap_fired_cir, position()).follow_path(row_.path, speed, phase);
        }
        remove();
    }

private:
    static constexpr double speed = 0.8;  // units a frame

    const Constants& row_;
};

constexpr KindDef maker{.traits = trait::placeable};

constexpr KindOf<FireCircleMaker> makers[] = {
    {"trap_fired_cir_make", maker, {"path9", 6, 6}},
    {"trap_fired_cir_make1", maker, {"path10", 9, 12}},
};

}  // namespace

void add_fire_circles(Catalog& catalog) {
    catalog.add(makers, trap_fired_cir);
}

}  // namespace driftpop
