#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/layer.hpp"
#include "engine/physics.hpp"
#include "engine/population.hpp"
#include "engine/probe.hpp"

namespace driftpop {

class Engine;
struct Input;

/// A room in play: its instances, layers, view and physics. Every search covers the derived kinds,
/// sees only awake instances and goes in creation order.
class Room {
public:
    Room(Engine& engine, std::shared_ptr<const RoomData> data);

    Engine& engine() const { return engine_; }
    const RoomData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Vec2 size() const { return data_->size; }
    /// Counts from 1; 0 while the room is being set up.
    int frame() const { return frame_; }

    /// Makes an instance and runs its creation handler. The reference holds until the frame ends.
    Instance& spawn(const Kind& kind, Vec2 at, std::optional<int> depth = {});
    template <class T>
    T& spawn(const KindOf<T>& kind, Vec2 at, std::optional<int> depth = {}) {
        return static_cast<T&>(spawn(static_cast<const Kind&>(kind), at, depth));
    }
    /// The same for an instance that is stretched or mirrored before its body is made.
    Instance& spawn(const Placement& placement);

    bool has(const Kind& kind) { return !population_.awake(kind).empty(); }
    /// Null when there is none.
    template <class T>
    T* first(const KindOf<T>& kind) {
        const auto& members = population_.awake(kind);
        return members.empty() ? nullptr : static_cast<T*>(members.front());
    }
    /// A copy, so a loop over it may make and remove instances.
    template <class T>
    std::vector<T*> all(const KindOf<T>& kind) {
        std::vector<T*> found;
        for (Instance* member : population_.awake(kind)) found.push_back(static_cast<T*>(member));
        return found;
    }
    std::vector<Instance*> all(const Kind& kind) { return population_.awake(kind); }
    std::vector<Instance*> awake_instances() { return population_.awake(); }
    std::vector<Instance*> suspended_instances() const;
    /// The suspended ones of a kind.
    std::vector<Instance*> suspended(const Kind& kind);

    /// The first member that the probe meets and that `accept` takes, or null.
    template <class T, class Accept>
    T* find(const KindOf<T>& kind, const Probe& probe, Accept accept) {
        for (Instance* member : population_.awake(kind)) {
            if (probe.meets(*member) && accept(static_cast<const T&>(*member))) {
                return static_cast<T*>(member);
            }
        }
        return nullptr;
    }
    Instance* find(const Kind& kind, const Probe& probe);
    template <class T>
    T* find(const KindOf<T>& kind, const Probe& probe) {
        return static_cast<T*>(find(static_cast<const Kind&>(kind), probe));
    }
    bool meets(const Kind& kind, const Probe& probe) { return find(kind, probe) != nullptr; }

    void wake(const Kind& kind);
    void wake_all();
    void remove_all(const Kind& kind);

    /// Null when the room has no such layer.
    Layer* layer(std::string_view name);
    void pause_physics(bool paused) { physics_.paused = paused; }

    /// Where the pointer is in the room.
    Vec2 pointer() const;

    /// The part of the room that fills the screen.
    Rect view;
    /// Off, no instance is told of the pointer or the back key.
    bool takes_input = true;

private:
    friend class Engine;
    friend class Instance;

    Instance& place(const Placement& placement);
    void start();
    void run_frame(const Input& input, DrawList* picture);
    void for_each_awake(auto handler);
    void deliver_pointer_events();
    void move_everything();
    void draw(DrawList* picture);
    void draw_pass(auto handler);

    Engine& engine_;
    std::shared_ptr<const RoomData> data_;
    std::vector<Layer> layers_;  ///< back to front
    Physics physics_;            ///< outlives the population, whose bodies lie in it
    Population population_;
    Population::List phase_members_;
    bool any_tappable_ = false;
    int frame_ = 0;
};

}  // namespace driftpop
