/*
 * Lets the player move the touch keys and bind gamepad buttons while the level is frozen.
 * `begin_step` drags the keys and refreshes the list of pads; `step` handles the panel's buttons
 * once the panel has settled. Dragged keys change `layout_` until `save` stores it, whereas a new
 * binding goes into the globals at once. Saving also sets `delete_`, which stops the handling of
 * buttons and lets `begin_step` slide the panel out, thaw the level and remove the editor.
 */
#include <algorithm>
#include <vector>

#include "baked/fonts.hpp"
#include "baked/overlays.hpp"
#include "core/activation.hpp"
#include "core/panel.hpp"
#include "core/settings.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop {
namespace {

constexpr double panel_width = 162;  // units
constexpr double y_up = 16;          // units that the panel bounces back after its drop
constexpr std::size_t longest_pad_name = 15;
constexpr SlidingPanel::Slide slide{.rest = 8,
                                    .drop = 192,
                                    .drop_speed = 32,
                                    .overshoot = y_up,
                                    .return_speed = 8,
                                    .leave_speed = 16,
                                    .leave_limit = 192};

struct PadButtonName {
    int code;
    std::string_view name;
};
/// Of several buttons pressed in one frame, the last in this order is bound.
constexpr PadButtonName pad_buttons[] = {
    {pad_button::face_a, "D-pad A"},
    {pad_button::face_b, "D-pad B"},
    {pad_button::face_x, "D-pad X"},
    {pad_button::face_y, "D-pad Y"},
    {pad_button::down, "D-pad Down"},
    {pad_button::left, "D-pad Left"},
    {pad_button::right, "D-pad Right"},
    {pad_button::up, "D-pad Up"},
    {pad_button::shoulder_left, "Shoulder L"},
    {pad_button::trigger_left, "Shoulder LB"},
    {pad_button::shoulder_right, "Shoulder R"},
    {pad_button::trigger_right, "Shoulder RB"},
    {pad_button::select, "Select"},
    {pad_button::start, "Start"},
};

/// The name of a gamepad button; empty for a code that is none.
std::string_view GamePad_Button_Get_String(int code) {
    const auto* found = std::ranges::find(pad_buttons, code, &PadButtonName::code);
    return found == std::end(pad_buttons) ? "" : found->name;
}

/// One of the hero's actions, with the button that arms it for binding.
struct Action {
    // A pointer to a member of `Globals`, so that one loop can read, compare and write the binding
    // of any action.
    int Globals::*binding;
    Button button;
    Vec2 label;  ///< the middle of its top, in units from the panel's corner
};
constexpr Action actions[] = {
    {&Globals::gamepad_left, {'3', {8, 38}, {219, 42}}, {54, 41}},
    {&Globals::gamepad_right, {'5', {8, 56}, {219, 42}}, {54, 60}},
    {&Globals::gamepad_jump, {'4', {84, 38}, {219, 42}}, {130, 41}},
    {&Globals::gamepad_shot, {'6', {84, 56}, {219, 42}}, {130, 60}},
};

constexpr Button previous_button{'1', {19, 12}, {54, 69}, &pic::spr_age_prev};
constexpr Button next_button{'2', {130, 12}, {54, 69}, &pic::spr_age_next};
constexpr Button default_button{'X', {93, 93}, {105, 60}, &pic::spr_gamepad_default};
constexpr Button save_button{'Z', {131, 93}, {75, 60}, &pic::spr_gamepad_save};
// Both the keys and the drawing go by this list, so a button left out would neither react nor
// show.
constexpr Button buttons[] = {previous_button,   next_button,       default_button,    save_button,
                              actions[0].button, actions[1].button, actions[2].button, actions[3].button};

/// The connected pads in the order first seen, and which of them is chosen.
class PadChoice {
public:
    void update(const Controls& controls) {
        for (int slot = 0; slot < pad_slots; ++slot) {
            if (controls.pad_connected(slot) && std::ranges::count(gamepad_list, slot) == 0) {
                gamepad_list.push_back(slot);
            }
        }
        // Goes backwards because erasing a place shifts the ones after it, and those have been
        // looked at already.
        for (int place = last(); place >= 0; --place) {
            if (controls.pad_connected(gamepad_list[place])) continue;
            gamepad_list.erase(gamepad_list.begin() + place);
            // When the chosen pad is unplugged, the choice falls to the one before it: place 2
            // becomes 1. Place 0 stays 0 and then means the pad that moved up, if there is one.
            if (place == gamepad_list_count && place > 0) --gamepad_list_count;
        }
    }

    bool empty() const { return gamepad_list.empty(); }
    // Wraps round at the ends: with three pads, going back from place 0 leads to place 2, and
    // `next` leads from 2 to 0.
    void previous() { gamepad_list_count = gamepad_list_count > 0 ? gamepad_list_count - 1 : last(); }
    void next() { gamepad_list_count = gamepad_list_count < last() ? gamepad_list_count + 1 : 0; }

    std::optional<int> slot() const {
        // Without pads `last` is -1, so even place 0 is outside and the answer is empty instead of
        // a read past the list.
        if (gamepad_list_count < 0 || gamepad_list_count > last()) return std::nullopt;
        return gamepad_list[gamepad_list_count];
    }

private:
    int last() const { return static_cast<int>(gamepad_list.size()) - 1; }

    std::vector<int> gamepad_list;
    int gamepad_list_count = 0;  ///< the chosen place; one outside the list chooses no pad
};

class ControlsEditor : public Actor {
public:
    void create() override {
        game().report("Edit Button", "Edit Button");
        play_click(*this);
        freeze_level(*this);
        // A working copy. Dragging changes this one, and the globals keep the old layout until
        // `save`.
        layout_ = KeyLayout(globals());
    }

    void begin_step() override {
        drag_keys();
        pads_.update(controls());
        // The order of the test matters: `slide_out` must not be called before the editor has been
        // saved.
        if (!delete_ || !panel_.slide_out()) return;
        room().remove_all(kind::char_keep_secret);
        thaw_level(room());
        if (Hero* hero = find_hero(room())) hero->rebuild_keys_soon();
        remove();
    }

    void step() override {
        // `corner` moves with the panel, so the keys are added when `slide_in` reports true and
        // not at creation.
        if (panel_.slide_in()) keys_.add(controls(), buttons, corner());
        if (!panel_.is_settled() || delete_) return;
        if (controls().released(default_button.code)) restore_default_layout();
        if (controls().released(save_button.code)) save();
        // Binding comes last, so a gamepad press in the same frame as a tap already goes to the
        // newly armed action and is read from the newly chosen pad.
        arm_action();
        choose_pad();
        bind_armed_action();
    }

    void draw_overlay(Canvas& canvas) override {
        draw_veil(canvas);
        draw_enlarged(canvas, pic::spr_gamepad_base, 0, corner());
        const auto slot = pads_.slot();
        // A shorter description is kept whole, since `substr` stops at the end of the text.
        write(canvas, slot ? controls().pad_description(*slot).substr(0, longest_pad_name) : "Not Detected!",
              {81, 20});
        draw_buttons(canvas, controls(), buttons, corner());
        for (const Action& action : actions) {
            // `botton_set` points into `actions`, so the addresses are compared. The loop must
            // take references, as the address of a copy would not match.
            if (&action == botton_set) {
                write(canvas, "Press GamePad", action.label, colour::yellow);
            } else {
                write(canvas, GamePad_Button_Get_String(globals().*action.binding), action.label);
            }
        }
        for (const KeyCode code : KeyLayout::codes) layout_.draw(canvas, code, select == code);
    }

private:
    // Centres the panel across the screen: a width of 242 units leaves 40 on either side.
    Vec2 corner() const { return {(globals().width - panel_width) / 2, panel_.y_draw()}; }

    void write(Canvas& canvas, std::string_view text, Vec2 at, Colour ink = colour::white) const {
        canvas.text(font::font_gamepad, text, (corner() + at) * pixels_per_unit,
                    {.align = Align::centre, .colour = ink});
    }

    void drag_keys() {
        if (!controls().pointer_held()) {
            select.reset();
            return;
        }
        const Vec2 pointer = controls().pointer();
        for (const KeyCode code : KeyLayout::codes) {
            // With no key selected, `value_or` yields the code itself, so the first key under the
            // pointer is taken; after that the others are skipped until the finger lifts. A key
            // whose square the pointer leaves stays selected and stands still until the pointer is
            // over it again.
            if (select.value_or(code) != code || !layout_.square(code).surrounds(pointer)) continue;
            // The first touch just records the place, because `mouse_x_p` still belongs to an
            // earlier drag. A touch at 100 that goes on to 104 then slides the key by 4.
            if (select) layout_.slide(code, pointer.x - mouse_x_p);
            select = code;
            mouse_x_p = pointer.x;
        }
    }

    void restore_default_layout() {
        botton_set = nullptr;
        // The scale and the offsets must be reset before the layout is built anew, since it is
        // built from the globals.
        globals().button_scale = game().device.button_scale();
        reset_touch_key_offsets(game());
        layout_ = KeyLayout(globals());
    }

    void save() {
        botton_set = nullptr;
        // With no pad chosen, the number stored earlier is kept.
        globals().gamepad_num = pads_.slot().value_or(globals().gamepad_num);
        // The layout has to be in the globals before the next call, which is handed nothing but
        // the game.
        layout_.store_in(globals());
        save_control_layout(game());
        play_click(*this);
        keys_.remove(controls());
        delete_ = true;
    }

    void arm_action() {
        for (const Action& action : actions) {
            if (controls().released(action.button.code)) botton_set = &action;
        }
        // Without a pad no press could come, and the label would go on asking for one.
        if (pads_.empty()) botton_set = nullptr;
    }

    void choose_pad() {
        if (controls().released(previous_button.code)) {
            play_click(*this);
            pads_.previous();
        }
        if (controls().released(next_button.code)) {
            play_click(*this);
            pads_.next();
        }
    }

    void bind_armed_action() {
        const auto slot = pads_.slot();
        if (!botton_set || !slot) return;
        std::optional<int> pressed;
        for (const PadButtonName& button : pad_buttons) {
            if (controls().pad_pressed(*slot, button.code)) pressed = button.code;
        }
        if (!pressed) return;

        // A button may serve one action at a time. The armed action is left out of the search, so
        // pressing the button it already has is accepted and changes nothing.
        const bool taken = std::ranges::any_of(actions, [&](const Action& other) {
            return &other != botton_set && globals().*other.binding == *pressed;
        });
        if (taken) {
            play_refusal(*this);
        } else {
            globals().*botton_set->binding = *pressed;
        }
        // Disarms after a refusal too, so the player must tap the action again for another try.
        botton_set = nullptr;
    }

    SlidingPanel panel_{slide};
    ButtonKeys keys_;
    KeyLayout layout_;
    PadChoice pads_;
    const Action* botton_set = nullptr;  ///< the action armed for binding
    std::optional<KeyCode> select;       ///< the key being dragged
    double mouse_x_p = 0;                ///< where the pointer was when that key last moved
    bool delete_ = false;                ///< saved, and leaving
};

constexpr KindOf<ControlsEditor> controls_editor{"game_pad", {.depth = overlay_depth}};

}  // namespace

// The class is local to this file, so other code reaches the editor through this reference to its
// base.
constinit const Kind& kind::game_pad = controls_editor;

void add_controls_editor(Catalog& catalog) {
    catalog.add(controls_editor);
}

}  // namespace driftpop
