#include "engine/controls.hpp"

#include <algorithm>
#include <utility>

namespace driftpop {

void Controls::update(const Input& input) {
    update_keys(input);
    update_pointer(input);
    for (int slot = 0; slot < pad_slots; ++slot) pad_buttons_before_[slot] = pads_[slot].buttons;
    pads_ = input.pads;
}

void Controls::update_keys(const Input& input) {
    KeySet releasable = keyboard_;
    held_before_ = held_;
    held_ = keyboard_ = input.keys;
    for (Area& area : touch_keys_) {
        const bool was_touched = std::exchange(
            area.touched,
            std::ranges::any_of(input.touches, [&](Vec2 finger) { return area.rect.contains(finger); }));
        // A silent key keeps its finger but raises nothing. One that falls silent under a finger is not
        // let go, and one that wakes under a finger that has rested on it all along is not pressed anew.
        if (!area.is_live()) continue;
        if (was_touched) {
            held_before_.set(area.code);
            releasable.set(area.code);
        }
        if (area.touched) held_.set(area.code);
    }
    released_ = releasable & ~held_;
}

void Controls::update_pointer(const Input& input) {
    pointer_held_before_ = pointer_held_;
    pointer_held_ = !input.touches.empty();
    hovering_ = input.hover.has_value();
    if (pointer_held_) {
        pointer_ = input.touches.front();
    } else if (input.hover && !pointer_released()) {  // a release belongs where the finger was
        pointer_ = *input.hover;
    }
}

TouchKey Controls::add_touch_key(KeyCode code, const Rect& area, const Instance* owner) {
    std::optional<Handle<const Instance>> kept;
    if (owner) kept = owner;
    return touch_keys_.emplace_back(Area{TouchKey{++touch_keys_added_}, code, area, kept}).key;
}

void Controls::remove_touch_key(TouchKey& key) {
    std::erase_if(touch_keys_, [&](const Area& area) { return area.key == key; });
    key = {};
}

std::string_view Controls::pad_description(int slot) const {
    return pad_connected(slot) ? pads_[slot].description : std::string_view{};
}

bool Controls::pad_held(int slot, int button) const {
    return pad_connected(slot) && (pads_[slot].buttons & pad_button::bit(button)) != 0;
}

bool Controls::pad_pressed(int slot, int button) const {
    return pad_held(slot, button) && (pad_buttons_before_[slot] & pad_button::bit(button)) == 0;
}

}  // namespace driftpop
