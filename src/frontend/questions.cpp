/*
 * Runs the two yes-or-no panels, one for ending the game and one for a rating. A panel slides in,
 * takes one answer, slides out and removes itself. The answer reaches a subclass in two steps:
 * on_yes() at the tap, and on_gone() after the panel has left, whichever answer was given. Each
 * subclass therefore keeps its own flag to tell on_gone() what was chosen.
 */
#include <array>

#include "baked/frontend.hpp"
#include "core/panel.hpp"
#include "frontend/dialogs.hpp"
#include "frontend/kinds.hpp"
#include "hero/overlays.hpp"

namespace driftpop {
namespace {

constexpr SlidingPanel::Slide slide{.rest = 48,
                                    .drop = 160,
                                    .drop_speed = 32,
                                    .overshoot = 16,
                                    .return_speed = 8,
                                    .leave_speed = 32,
                                    .leave_limit = 320};
constexpr Vec2 button_size{93, 63};  // overlay pixels

/// A panel that takes one answer, No or Yes.
class Question : public Actor {
public:
    struct Constants {
        const Picture* panel;
        Vec2 no_corner;  ///< units from the panel's corner
        Vec2 yes_corner;
    };

    explicit Question(const Constants& row)
        : row_(row),
          no_button{'N', row.no_corner, button_size, &pic::spr_no_botton},
          yes_button{'Y', row.yes_corner, button_size, &pic::spr_yes_botton} {}

    void step() override {
        // The touch keys are placed from corner(), which moves with the panel, so they are added
        // only when slide_in() reports true.
        if (panel_.slide_in()) keys_.add(controls(), std::array{no_button, yes_button}, corner());
        if (panel_.is_settled() && !answered_) take_answer();
        // answered_ stays set, so no second answer is taken while the panel leaves.
        if (answered_ && panel_.slide_out()) {
            keys_.remove(controls());
            remove();
            // on_gone() still reads the subclass's members, so the instance has to outlast
            // remove() until this step ends.
            on_gone();
        }
    }

    void draw_overlay(Canvas& canvas) override {
        draw_veil(canvas);
        draw_enlarged(canvas, *row_.panel, 0, corner());
        draw_buttons(canvas, controls(), std::array{no_button, yes_button}, corner());
    }

protected:
    virtual void on_yes() = 0;
    /// The panel has risen out of sight.
    virtual void on_gone() = 0;

private:
    Vec2 corner() const { return {(globals().width - row_.panel->width) / 2.0, panel_.y_draw()}; }

    void take_answer() {
        for (const KeyCode code : {no_button.code, yes_button.code}) {
            if (!controls().released(code)) continue;
            play_click(*this);
            answered_ = true;
            if (code == yes_button.code) on_yes();
        }
    }

    // Held by reference, so the row must outlive the panel; the rows below are constants that last
    // as long as the program.
    const Constants& row_;
    Button no_button;
    Button yes_button;
    SlidingPanel panel_{slide};
    ButtonKeys keys_;
    bool answered_ = false;
};

class ExitDialog : public Question {
public:
    using Question::Question;

private:
    // Only noted here, so that the panel slides out before the game ends.
    void on_yes() override { exit_game = true; }
    void on_gone() override {
        if (exit_game) game().services.system->end_game();
    }

    bool exit_game = false;
};

class RatePrompt : public Question {
public:
    using Question::Question;
    void create() override { globals().gui_controll = false; }

private:
    void on_yes() override {
        agreed_ = true;
        // Stored at the tap, and only for Yes; after a No the key is not written.
        store().write("rate", 1);
    }
    void on_gone() override {
        if (agreed_) game().open_page(game().build.store_url);
        // Given back after either answer, since create() took the input away.
        globals().gui_controll = true;
    }

    bool agreed_ = false;
};

constexpr KindDef dialog{.depth = overlay_depth};
constexpr KindOf<ExitDialog> exit_dialog{"obj_exit_game", dialog, {&pic::spr_exit_base, {14, 36}, {55, 36}}};
constexpr KindOf<RatePrompt> rate_prompt{"obj_rate_game", dialog, {&pic::spr_rate_base, {18, 50}, {57, 50}}};

}  // namespace

// constinit makes the compiler set these references before any dynamic initialisation, so other
// files can use them in their own initialisers.
constinit const Kind& kind::obj_exit_game = exit_dialog;
constinit const Kind& kind::obj_rate_game = rate_prompt;

void add_questions(Catalog& catalog) {
    catalog.add(exit_dialog, rate_prompt);
}

}  // namespace driftpop
