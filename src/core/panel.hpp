#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/actor.hpp"

/// What every dialog is made of. Places are in units of the standard view and are drawn at three
/// times that in the overlay space.
namespace driftpop {

/// The way of a panel that falls in from above, overshoots, settles, and later rises out of sight.
class SlidingPanel {
public:
    /// Units, and units a frame.
    struct Slide {
        double rest;  ///< the top of the settled panel
        double drop;
        double drop_speed;
        double overshoot;
        double return_speed;
        double leave_speed;
        double leave_limit;  ///< it is gone once it has risen further than this
    };

    explicit SlidingPanel(const Slide& slide) : slide_(slide), y_down(slide.drop), y_shake(slide.overshoot) {}

    /// One frame of coming in. True once: in the first frame in which there is no way left to go.
    bool slide_in();
    /// One frame of leaving. True when it is gone.
    bool slide_out();

    bool is_settled() const { return settled_; }
    /// The panel's top.
    double y_draw() const { return slide_.rest - y_down + y_shake - y_delete; }

private:
    Slide slide_;
    double y_down;        ///< still to fall
    double y_shake;       ///< of the overshoot, still to undo
    double y_delete = 0;  ///< risen while leaving
    bool settled_ = false;
};

/// A touch key with its picture, whose frame 1 is the pressed look.
struct Button {
    KeyCode code;
    Vec2 corner;                       ///< units from the corner of its panel
    Vec2 size;                         ///< overlay pixels
    const Picture* picture = nullptr;  ///< null when it is part of the panel's, or changes
};

/// The touch keys of a set of buttons.
class ButtonKeys {
public:
    void add(Controls& controls, std::span<const Button> buttons, Vec2 panel_corner = {});
    /// Does nothing when none were added.
    void remove(Controls& controls);

private:
    std::vector<TouchKey> keys_;
};

/// Draws a picture in the overlay space at the size that it would have in the view.
void draw_enlarged(Canvas& canvas, const Picture& picture, int frame, Vec2 at);
/// Draws the buttons that have a picture, each pressed while its code is held.
void draw_buttons(Canvas& canvas, const Controls& controls, std::span<const Button> buttons,
                  Vec2 panel_corner = {});
/// Draws one button with a picture that depends on some state.
void draw_button(Canvas& canvas, const Controls& controls, const Button& button, const Picture& look,
                 Vec2 panel_corner = {});
/// Darkens the screen under a dialog.
void draw_veil(Canvas& canvas, double opacity = 0.5);
/// Darkens the screen and writes a line across it, and a smaller one below.
void draw_notice(Canvas& canvas, std::string_view text, std::string_view text1 = {});

void play_click(const Actor& menu);
void play_refusal(const Actor& menu);

}  // namespace driftpop
