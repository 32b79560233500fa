#pragma once

#include <vector>

#include "engine/input.hpp"
#include "engine/instance.hpp"

namespace driftpop {

/// Names a registered touch key. The default value names none.
enum class TouchKey : int {};

/// The state of keys, pointer and pads in this frame. Presses and releases last one frame and are
/// seen by every reader. A touch key raises its code exactly as the keyboard does.
class Controls {
public:
    void update(const Input& input);

    bool held(KeyCode code) const { return held_[code]; }
    bool pressed(KeyCode code) const { return held_[code] && !held_before_[code]; }
    bool released(KeyCode code) const { return released_[code]; }

    /// `area` is in overlay pixels. A key with an owner raises nothing while its owner is not awake,
    /// so that what lies under a frozen level's keys is left to the overlay over it; a finger that rests
    /// on it meanwhile still holds it when the owner wakes.
    TouchKey add_touch_key(KeyCode code, const Rect& area, const Instance* owner = nullptr);
    /// Leaves `key` naming none. A key that is taken from under a finger does not count as released.
    void remove_touch_key(TouchKey& key);
    void remove_touch_keys() { touch_keys_.clear(); }

    /// The oldest finger or the mouse, in overlay pixels. It stays where it last was.
    Vec2 pointer() const { return pointer_; }
    /// Whether a finger is down, has just been lifted, or there is a mouse.
    bool has_pointer() const { return hovering_ || pointer_held_ || pointer_held_before_; }
    bool pointer_held() const { return pointer_held_; }
    bool pointer_pressed() const { return pointer_held_ && !pointer_held_before_; }
    bool pointer_released() const { return !pointer_held_ && pointer_held_before_; }

    /// Any slot and button may be asked for: what does not exist is neither connected nor held.
    bool pad_connected(int slot) const { return is_slot(slot) && pads_[slot].connected; }
    std::string_view pad_description(int slot) const;
    bool pad_held(int slot, int button) const;
    bool pad_pressed(int slot, int button) const;

private:
    struct Area {
        TouchKey key;
        KeyCode code;
        Rect rect;
        std::optional<Handle<const Instance>> owner;
        bool touched = false;

        bool is_live() const { return !owner || (*owner && (*owner)->is_awake()); }
    };

    static bool is_slot(int slot) { return slot >= 0 && slot < pad_slots; }
    void update_keys(const Input& input);
    void update_pointer(const Input& input);

    KeySet keyboard_;
    KeySet held_;
    KeySet held_before_;
    KeySet released_;
    std::vector<Area> touch_keys_;
    int touch_keys_added_ = 0;

    Vec2 pointer_;
    bool hovering_ = false;
    bool pointer_held_ = false;
    bool pointer_held_before_ = false;

    std::array<Pad, pad_slots> pads_;
    std::array<std::uint16_t, pad_slots> pad_buttons_before_{};
};

}  // namespace driftpop
