/*
 * Gathers SDL events into the state of keys, touches, mouse and pads, and turns that state into
 * one `Input` per frame. `handle` takes the events as they come; `snapshot` then reports what is
 * held together with what was tapped since the last snapshot, so that a press shorter than a frame
 * is not lost. Since `snapshot` uses up the taps and marks touches as reported, it has to be
 * called once for each frame of input.
 */
#include "platform/input_devices.hpp"

#include <algorithm>
#include <utility>

#include "platform/renderer.hpp"

namespace driftpop {
namespace {

// The left mouse button is kept among the touches under this id, which SDL reserves for touches
// that stand for the mouse.
constexpr SDL_TouchID mouse_device = SDL_MOUSE_TOUCHID;

// An axis lets go nearer its rest than it takes hold, so that a trembling thumb is one press.
constexpr int axis_press = 16000;
// At a travel of 13000 a held axis stays held, but one at rest does not take hold.
constexpr int axis_release = 12000;

// Goes by the symbol first, so letters follow the player's layout. Where the top row gives other
// signs without Shift, as on a French keyboard, the first key there still becomes '1' by its
// place.
std::optional<KeyCode> key_code(const SDL_Keysym& key) {
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_BACKSPACE || key.sym == SDLK_AC_BACK) return back_key;
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return enter_key;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
    // A layout that has no Latin letters there, or its digits under Shift, goes by the key's place.
    const SDL_Scancode place = key.scancode;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'A' + (place - SDL_SCANCODE_A);
    // SDL's places run from 1 to 9 with 0 after them, the order of this string.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) return "1234567890"[place - SDL_SCANCODE_1];
    return std::nullopt;
}

int button_code(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return pad_button::face_a;
        case SDL_CONTROLLER_BUTTON_B: return pad_button::face_b;
        case SDL_CONTROLLER_BUTTON_X: return pad_button::face_x;
        case SDL_CONTROLLER_BUTTON_Y: return pad_button::face_y;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad_button::shoulder_left;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad_button::shoulder_right;
        case SDL_CONTROLLER_BUTTON_BACK: return pad_button::select;
        case SDL_CONTROLLER_BUTTON_START: return pad_button::start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad_button::up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad_button::down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad_button::left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad_button::right;
        default: return 0;
    }
}

struct AxisButton {
    int axis;
    int direction;
    int code;
};

// SDL's vertical axes grow downwards, so up is -1. Triggers rest at 0 and travel one way only, so
// each has a single row.
constexpr AxisButton axis_buttons[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, -1, pad_button::left},
    {SDL_CONTROLLER_AXIS_LEFTX, 1, pad_button::right},
    {SDL_CONTROLLER_AXIS_LEFTY, -1, pad_button::up},
    {SDL_CONTROLLER_AXIS_LEFTY, 1, pad_button::down},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, pad_button::trigger_left},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, pad_button::trigger_right},
};

}  // namespace

void InputDevices::handle(const SDL_Event& event) {
    // Refers into the event's union and means something only in the finger cases below.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle_key(event.key); break;

        // SDL repeats the first finger as a mouse; that echo must not become a second touch.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = Vec2(event.motion.x, event.motion.y);
            move_touch(mouse_device, 0, *mouse_, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) handle_mouse_button(event.button);
            break;

        case SDL_FINGERDOWN:
            // Fingers on a laptop's touchpad move the mouse; they do not touch the screen.
            if (finger.touchId == mouse_device ||
                SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
                // Device types above DIRECT are the indirect ones. A device of unknown type has a
                // lower value and is taken for a screen.
                break;
            }
            touches_.push_back({finger.touchId, finger.fingerId, {finger.x, finger.y}});
            // A finger does not hover, so the mouse's last place is forgotten until the mouse
            // moves or clicks again.
            mouse_.reset();
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The mouse's own touch is kept in window coordinates; a finger event under its id
            // carries fractions from 0 to 1 and would put it in the wrong place.
            if (finger.touchId == mouse_device) break;
            move_touch(finger.touchId, finger.fingerId, {finger.x, finger.y}, event.type == SDL_FINGERUP);
            break;

        // Here `which` is a device index; in the other controller events it is the instance id
        // that `find_pad` looks for.
        case SDL_CONTROLLERDEVICEADDED: plug_in(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (Gamepad* pad = find_pad(event.cdevice.which)) *pad = {};
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: handle_pad_button(event.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: handle_pad_axis(event.caxis); break;

        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release_everything();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouse_.reset();
            break;
        default: break;
    }
}

// Held keys are filed by place, not by symbol, so a release finds its press even if the layout or
// Shift has changed the symbol in between.
void InputDevices::handle_key(const SDL_KeyboardEvent& event) {
    if (event.type == SDL_KEYUP) {
        held_keys_.erase(event.keysym.scancode);
    } else if (const auto code = key_code(event.keysym); code && !event.repeat) {
        held_keys_[event.keysym.scancode] = *code;
        tapped_keys_.set(*code);
    }
}

void InputDevices::handle_mouse_button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    mouse_ = Vec2(event.x, event.y);
    // On a press too, this ends any mouse touch whose release never came, so that at most one is
    // down at a time.
    move_touch(mouse_device, 0, *mouse_, true);
    if (event.type == SDL_MOUSEBUTTONDOWN) touches_.push_back({mouse_device, 0, *mouse_});
}

void InputDevices::move_touch(SDL_TouchID device, SDL_FingerID finger, Vec2 to, bool lifted) {
    for (Touch& touch : touches_) {
        // A lifted touch may still be waiting to be reported, and the mouse uses finger 0 for each
        // click: a second click before the next snapshot must not move the first.
        if (touch.device != device || touch.finger != finger || touch.lifted) continue;
        touch.at = to;
        touch.lifted = lifted;
    }
}

void InputDevices::plug_in(int device_index) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    // A pad that already has a slot keeps it, and one that finds no free slot is ignored.
    if (find_pad(id)) return;
    const auto free = std::ranges::find_if(pads_, [](const Gamepad& pad) { return !pad.controller; });
    if (free == pads_.end()) return;
    // If opening fails, the controller stays null and the slot still counts as free, whatever id
    // it is given.
    free->controller.reset(SDL_GameControllerOpen(device_index));
    free->id = id;
}

InputDevices::Gamepad* InputDevices::find_pad(SDL_JoystickID id) {
    const auto found =
        std::ranges::find_if(pads_, [&](const Gamepad& pad) { return pad.controller && pad.id == id; });
    return found == pads_.end() ? nullptr : &*found;
}

void InputDevices::handle_pad_button(const SDL_ControllerButtonEvent& event) {
    Gamepad* pad = find_pad(event.which);
    if (!pad) return;
    const std::uint16_t bit = pad_button::bit(button_code(event.button));
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        pad->buttons |= bit;
        pad->tapped |= bit;
    } else {
        pad->buttons &= ~bit;
    }
}

void InputDevices::handle_pad_axis(const SDL_ControllerAxisEvent& event) {
    Gamepad* pad = find_pad(event.which);
    if (!pad) return;
    for (const auto& [axis, direction, code] : axis_buttons) {
        // Both directions of a stick are looked at for each event, so a jump from far left to far
        // right releases left and presses right at once.
        if (axis != event.axis) continue;
        const std::uint16_t bit = pad_button::bit(code);
        const int travel = event.value * direction;
        if (travel < axis_release) {
            // Axes have a mask apart from the buttons because they share codes: a stick at rest
            // must not let go of a direction held on the cross.
            pad->axes &= ~bit;
        } else if (travel > axis_press && !(pad->axes & bit)) {
            pad->axes |= bit;
            pad->tapped |= bit;
        }
    }
}

/// Releases that happen while another window has the focus are never reported.
void InputDevices::release_everything() {
    held_keys_.clear();
    // The touches are only marked, not erased, so one that no snapshot has seen yet is still
    // reported once. Taps of keys and pads are kept likewise.
    for (Touch& touch : touches_) touch.lifted = true;
    for (Gamepad& pad : pads_) pad.buttons = pad.axes = 0;
}

Input InputDevices::snapshot(Vec2 window_size, Vec2 overlay_size) {
    const Rect screen = fit(overlay_size, window_size);
    const auto in_overlay = [&](Vec2 in_window) {
        // One scale serves both directions. With an overlay 1080 high shown 540 high, a point 100
        // below the top of `screen` lands at 200. The lower bound of 1 prevents a division by zero
        // when the window has no height.
        return (in_window - screen.corner()) * (overlay_size.y / std::max(screen.height, 1.0));
    };

    Input input;
    input.keys = std::exchange(tapped_keys_, {});
    for (const auto& [scancode, code] : held_keys_) input.keys.set(code);

    // Comes before the reporting, so a tap that began and ended between two snapshots appears in
    // the first and is gone from the second.
    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted && touch.reported; });
    for (Touch& touch : touches_) {
        // Mouse places are in window coordinates already; fingers come as fractions of the window
        // and are scaled up to it.
        const Vec2 unit = touch.device == mouse_device ? Vec2{1, 1} : window_size;
        input.touches.push_back(in_overlay({touch.at.x * unit.x, touch.at.y * unit.y}));
        touch.reported = true;
    }
    if (mouse_) input.hover = in_overlay(*mouse_);

    for (int slot = 0; slot < pad_slots; ++slot) {
        Gamepad& pad = pads_[slot];
        if (!pad.controller) continue;
        const char* name = SDL_GameControllerName(pad.controller.get());
        // A button pressed and let go since the last snapshot is in `tapped` alone; the exchange
        // clears it, so it counts as held for one snapshot.
        const auto held = static_cast<std::uint16_t>(pad.buttons | pad.axes | std::exchange(pad.tapped, 0));
        input.pads[slot] = {true, name ? name : "Gamepad", held};
    }
    return input;
}

}  // namespace driftpop
