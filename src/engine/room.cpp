/*
 * Sets up a room and answers questions about its instances. start() and spawn() both go through
 * place(), which fills in an instance from its kind and placement and hands it to the population;
 * the creation handler runs only afterwards. Searches go through the population's awake lists,
 * while suspended instances are picked out of the full ones.
 */
#include "engine/room.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace driftpop {
namespace {

std::vector<Instance*> suspended_among(const Population::List& members) {
    std::vector<Instance*> found;
    for (Instance* member : members) {
        // The full lists still hold instances removed in this frame, which are not merely
        // suspended.
        if (!member->is_awake() && !member->is_removed()) found.push_back(member);
    }
    return found;
}

}  // namespace

Room::Room(Engine& engine, std::shared_ptr<const RoomData> data)
    : view{0, 0, engine.overlay_size.x / pixels_per_unit, engine.overlay_size.y / pixels_per_unit},
      engine_(engine),
      data_(std::move(data)) {
    for (const LayerData& layer : data_->layers) layers_.push_back({.data = &layer, .offset = layer.offset});
    // Layers of equal depth keep the order they have in the room data. Drawing relies on this sort
    // from back to front.
    std::ranges::stable_sort(layers_, std::greater{}, [](const Layer& layer) { return layer.data->depth; });
}

void Room::start() {
    // Everything stands before any handler runs, so that a handler finds its neighbours and markers.
    for (const Placement& placement : data_->placements) place(placement);
    // The loop runs over a copy. What a handler spawns has already had its own create() and is not
    // in it, and what a handler removes is skipped.
    for (Instance* placed : awake_instances()) {
        if (!placed->is_removed()) placed->create();
    }
}

Instance& Room::place(const Placement& placement) {
    const Kind& kind = *placement.kind;
    const KindDef& def = kind.def();
    std::unique_ptr<Instance> instance = kind.make();
    instance->room_ = this;
    instance->kind_ = &kind;
    instance->kind_box_ = def.box ? &*def.box : nullptr;
    instance->picture = def.picture;
    instance->visible = !def.hidden;
    instance->depth = placement.depth.value_or(def.depth);
    instance->move_to(placement.at);
    if (placement.size) {
        // A kind's box 16 wide and a wanted width of 48 give a scale of 3.
        instance->scale = {placement.size->x / kind.box().width(), placement.size->y / kind.box().height()};
    }
    instance->face(placement.facing);
    any_tappable_ = any_tappable_ || def.tappable;
    if (def.body.motion != Motion::none) {
        // The body is made after position, scale and facing are set, as it is built from the
        // finished instance.
        instance->body_ = std::make_unique<Body>(physics_, *instance, def.body);
    }
    return population_.add(std::move(instance));
}

Instance& Room::spawn(const Placement& placement) {
    Instance& instance = place(placement);
    instance.create();
    return instance;
}

Instance& Room::spawn(const Kind& kind, Vec2 at, std::optional<int> depth) {
    return spawn(Placement{.kind = &kind, .at = at, .depth = depth});
}

std::vector<Instance*> Room::suspended_instances() const {
    return suspended_among(population_.all());
}

std::vector<Instance*> Room::suspended(const Kind& kind) {
    return suspended_among(population_.all(kind));
}

Instance* Room::find(const Kind& kind, const Probe& probe) {
    for (Instance* member : population_.awake(kind)) {
        if (probe.meets(*member)) return member;
    }
    return nullptr;
}

void Room::wake(const Kind& kind) {
    for (Instance* member : population_.all(kind)) member->wake();
}

void Room::wake_all() {
    for (Instance* instance : population_.all()) instance->wake();
}

void Room::remove_all(const Kind& kind) {
    // all(kind) copies the awake members, so removal cannot disturb the loop, and suspended
    // members stay.
    for (Instance* member : all(kind)) member->remove();
}

Layer* Room::layer(std::string_view name) {
    const auto found =
        std::ranges::find_if(layers_, [&](const Layer& layer) { return layer.data->name == name; });
    return found == layers_.end() ? nullptr : &*found;
}

Vec2 Room::pointer() const {
    const Vec2 on_screen = engine_.controls().pointer();
    // With the view's left edge at 100, a view 320 wide and an overlay 640 wide, a pointer at 320
    // lands on 100 + 320 * 320 / 640 = 260.
    return view.corner() + Vec2{on_screen.x * view.width / engine_.overlay_size.x,
                                on_screen.y * view.height / engine_.overlay_size.y};
}

}  // namespace driftpop
