/*
 * Keeps a queue of message boxes over the running game and turns keys, pads and pointer into an
 * answer for the box in front. `filter` takes every frame's input first: it feeds `controls_`,
 * blanks what the game must not see, and puts the answer into the same input's `results`. `draw`
 * and `filter` both place the box through `layout`, so the buttons seen and the buttons hit agree
 * as long as both are given the same overlay size.
 */
#include "platform/dialogs.hpp"

#include <algorithm>
#include <utility>

#include "baked/fonts.hpp"
#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "platform/input_devices.hpp"

namespace driftpop {
namespace {

// In overlay pixels.
constexpr double widest_panel = 840;
constexpr double margin = 30;
constexpr Vec2 button_size{156, 60};
constexpr int line_pitch = 36;
constexpr double edge = pixels_per_unit;

/// The tones of a raised plate, from the game's palette.
struct Tones {
    Colour shade, face, light;
};
constexpr Colour ink{0x1b, 0x13, 0x28};
constexpr Tones parchment{{0xe0, 0xa4, 0x76}, {0xff, 0xf0, 0xcf}, colour::white};
constexpr Tones wood{{0x74, 0x43, 0x2f}, {0xa3, 0x67, 0x3a}, {0xcc, 0x94, 0x55}};
constexpr Tones green{{0x2a, 0x6e, 0x45}, {0x48, 0xa0, 0x46}, {0x88, 0xcf, 0x4f}};
constexpr Tones steel{{0x48, 0x3d, 0x66}, {0x5a, 0x62, 0x85}, {0x80, 0x8d, 0xab}};

const Font& dialog_font() {
    return font::font_loading;
}

TextStyle text_style(double panel_width) {
    return {.align = Align::centre,
            .colour = ink,
            .wrap_width = static_cast<int>(panel_width - 2 * margin),
            .line_pitch = line_pitch};
}

// Draws into a list that is thrown away, to let the canvas do the wrapping, and takes each command
// in it as one line. The width must be the one that `draw` uses, or the panel would not fit its
// text.
double text_height(const std::string& text, double panel_width) {
    std::vector<drawn::Command> lines;
    Canvas(&lines, {}, 0).text(dialog_font(), text, {}, text_style(panel_width));
    return static_cast<double>(lines.size()) * line_pitch;
}

Rect inset(const Rect& area, double by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

// Two overlapping bars leave out a square of one `edge` at each corner.
void draw_rounded(Canvas& canvas, const Rect& area, Colour colour) {
    canvas.rectangle({area.x + edge, area.y, area.width - 2 * edge, area.height}, colour);
    canvas.rectangle({area.x, area.y + edge, area.width, area.height - 2 * edge}, colour);
}

// Each layer covers part of the one before, so the order matters. Light and face end at the same
// height, two edges above the bottom: what stays visible is one edge of light at the top and two
// of shade below.
void draw_plate(Canvas& canvas, const Rect& area, const Tones& tones) {
    draw_rounded(canvas, area, ink);
    const Rect inside = inset(area, edge);
    draw_rounded(canvas, inside, tones.shade);
    draw_rounded(canvas, {inside.x, inside.y, inside.width, inside.height - 2 * edge}, tones.light);
    draw_rounded(canvas, {inside.x, inside.y + edge, inside.width, inside.height - 3 * edge}, tones.face);
}

bool anything_held(const Input& input) {
    return input.keys.any() || !input.touches.empty() ||
           std::ranges::any_of(input.pads, [](const Pad& pad) { return pad.buttons != 0; });
}

}  // namespace

int Dialogs::add(std::string text, bool is_question) {
    const double id = ++last_id_;
    // The number is captured by value, since `last_id_` will have moved on if more dialogs are
    // added before this one is closed.
    show({.text = std::move(text), .is_question = is_question, .result = [id](bool yes) {
              return AsyncResult{AsyncResult::Channel::dialog, {{"id", id}, {"status", yes ? 1.0 : 0.0}}};
          }});
    return last_id_;
}

// Needs an open dialog. The three margins in the height lie above the text, between text and
// buttons, and below the buttons.
Dialogs::Layout Dialogs::layout(Vec2 overlay_size) const {
    const Dialog& dialog = waiting_.front();
    const double width = std::min(widest_panel, overlay_size.x - 2 * margin);
    const double height = text_height(dialog.text, width) + button_size.y + 3 * margin;
    const Rect panel{(overlay_size.x - width) / 2, (overlay_size.y - height) / 2, width, height};
    const auto button_at = [&](double from_middle) {
        return Rect{(overlay_size.x - button_size.x) / 2 + from_middle,
                    panel.bottom() - margin - button_size.y, button_size.x, button_size.y};
    };
    if (!dialog.is_question) return {panel, {{button_at(0), "OK", true}}};
    // Half the distance between the two middles: (156 + 30) / 2 = 93 to either side, which leaves
    // one margin of 30 between the buttons.
    const double apart = (button_size.x + margin) / 2;
    return {panel, {{button_at(-apart), "Yes", true}, {button_at(apart), "No", false}}};
}

void Dialogs::filter(Input& input, Vec2 overlay_size) {
    // Also while closed, so that a key which is down when a dialog opens does not count as pressed.
    controls_.update(input);
    // Stays set after the last dialog closes until nothing is held. If Enter closes it and is
    // still down in the next frame, that frame is blanked too; the first frame with everything let
    // go reaches the game as it is.
    awaiting_release_ = is_open() || (awaiting_release_ && anything_held(input));
    if (!awaiting_release_) return;

    // `controls_` has already seen all this. `results` is left alone, so answers from outside
    // services still arrive while a dialog is open.
    input.keys.reset();
    input.touches.clear();
    input.hover.reset();
    for (Pad& pad : input.pads) pad.buttons = 0;

    if (!is_open()) return;
    if (const std::optional<bool> answer = read_answer(layout(overlay_size).buttons)) {
        // Made before the dialog is popped, because the function belongs to it. The next one then
        // starts afresh, with its first button chosen and none touched.
        input.results.push_back(waiting_.front().result(*answer));
        waiting_.pop_front();
        chosen_ = true;
        touched_.reset();
    }
}

// With a lone OK button, `first` and `last` are both true, so N and the back key close a message
// with the same answer as Enter.
std::optional<bool> Dialogs::read_answer(const std::vector<Button>& buttons) {
    const bool first = buttons.front().answer;
    const bool last = buttons.back().answer;
    if (controls_.pressed('Y')) return first;
    if (controls_.pressed('N') || controls_.pressed(back_key)) return last;
    if (controls_.pressed('A') || pressed_on_any_pad(pad_button::left)) chosen_ = first;
    if (controls_.pressed('D') || pressed_on_any_pad(pad_button::right)) chosen_ = last;
    if (controls_.pressed(enter_key) || pressed_on_any_pad(pad_button::face_a)) return chosen_;

    std::optional<bool> pointed_at;
    for (const Button& button : buttons) {
        if (button.area.contains(controls_.pointer())) pointed_at = button.answer;
    }
    // Only a pointer that moves changes the choice; one that merely rests on a button would
    // otherwise undo the arrow buttons in every frame.
    const bool moved = std::exchange(last_pointer_, controls_.pointer()) != controls_.pointer();
    if (moved && pointed_at) chosen_ = *pointed_at;
    if (controls_.pointer_pressed()) touched_ = pointed_at;
    // Counts only if the pointer is let go on the button where it went down: down on Yes and up on
    // No gives nothing. Down and up beside the buttons makes both sides empty, and the empty value
    // returned means no answer.
    if (controls_.pointer_released() && std::exchange(touched_, std::nullopt) == pointed_at) {
        return pointed_at;
    }
    return std::nullopt;
}

bool Dialogs::pressed_on_any_pad(int button) const {
    for (int slot = 0; slot < pad_slots; ++slot) {
        if (controls_.pad_pressed(slot, button)) return true;
    }
    return false;
}

void Dialogs::draw(DrawList& list) const {
    if (!is_open()) return;
    const Font& font = dialog_font();
    const auto [panel, buttons] = layout(list.overlay_size);
    Canvas canvas(&list.overlay, {0, 0, list.overlay_size.x, list.overlay_size.y}, 0);
    canvas.rectangle(canvas.visible(), ink, 0.6);
    // A negative inset grows the area, so the wood shows as a frame four edges wide around the
    // parchment.
    draw_plate(canvas, inset(panel, -4 * edge), wood);
    draw_plate(canvas, panel, parchment);
    canvas.text(font, waiting_.front().text, {list.overlay_size.x / 2, panel.y + margin},
                text_style(panel.width));
    for (auto [area, label, answer] : buttons) {
        // `area` is a copy, so the button sinks only in the picture and its hit area stays put. An
        // empty `touched_` equals neither answer.
        if (touched_ == answer) area.y += edge;
        draw_plate(canvas, area, chosen_ == answer ? green : steel);
        const Vec2 top_middle = area.corner() + Vec2{area.width, area.height - font.height()} / 2;
        canvas.text(font, label, top_middle, {.align = Align::centre});
    }
}

}  // namespace driftpop
