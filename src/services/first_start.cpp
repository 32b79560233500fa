// The two panels of the very first start: the policy screen, and after it the age gate.

#include "baked/fonts.hpp"
#include "baked/overlays.hpp"
#include "baked/services.hpp"
#include "core/panel.hpp"
#include "core/room_numbers.hpp"
#include "core/settings.hpp"
#include "core/wipes.hpp"
#include "services/kinds.hpp"

namespace driftpop {
namespace {

/// Whether the button has just been let go, which clicks.
bool clicked(const Actor& screen, const Button& button) {
    const bool released = screen.controls().released(button.code);
    if (released) play_click(screen);
    return released;
}

// Asks for the player's age and stores it. It slides in, takes the buttons while settled, and
// after a confirm slides out and wipes to the title room.
class AgeGate : public Actor {
public:
    void step() override {
        // `corner()` moves with the panel, so the keys wait for `slide_in` to report true.
        if (panel_.slide_in()) keys_.add(controls(), buttons, corner());
        if (panel_.is_settled() && !delete_) handle_buttons();
        // Tested after the buttons, so the panel starts to leave in the same step in which the
        // confirm button was let go.
        if (delete_ && panel_.slide_out()) {
            wipe_to(*this, room_number::title);
            remove();
        }
    }

    void draw_overlay(Canvas& canvas) override {
        const int age = globals().UserAge;
        // The highest value means that age or more, and so is drawn with a plus sign.
        draw_enlarged(canvas, pic::spr_age_panel, 0, corner());
        canvas.text(font::font_age, age == oldest_age ? "20+" : std::to_string(age),
                    (corner() + Vec2{half_width, 27}) * pixels_per_unit, {.align = Align::centre});
        draw_buttons(canvas, controls(), buttons, corner());
    }

private:
    // Half the panel's width: `corner` subtracts it from the middle of the view, and the age text
    // adds it back to be centred. With a view 240 wide the corner is at 120 - 48 = 72, and the
    // text is centred on 72 + 48 = 120.
    static constexpr double half_width = 48;  // units
    static constexpr SlidingPanel::Slide slide{.rest = 48,
                                               .drop = 320,
                                               .drop_speed = 16,
                                               .overshoot = 16,
                                               .return_speed = 4,
                                               .leave_speed = 16,
                                               .leave_limit = 144};
    static constexpr Button previous_button{'4', {7, 22}, {45, 75}, &pic::spr_age_prev};
    static constexpr Button next_button{'5', {74, 22}, {45, 75}, &pic::spr_age_next};
    static constexpr Button confirm_button{'6', {30, 56}, {108, 48}, &pic::spr_age_confirm};
    static constexpr Button buttons[] = {previous_button, next_button, confirm_button};

    Vec2 corner() const { return {globals().width / 2.0 - half_width, panel_.y_draw()}; }

    // Steps the age round a ring from 1 to `oldest_age`: previous from 1 gives `oldest_age`, and
    // next from there gives 1. The ends are tested by equality, so the age has to start inside the
    // range.
    void handle_buttons() {
        int& age = globals().UserAge;
        if (clicked(*this, previous_button)) age = age == 1 ? oldest_age : age - 1;
        if (clicked(*this, next_button)) age = age == oldest_age ? 1 : age + 1;
        if (clicked(*this, confirm_button)) {
            delete_ = true;
            keys_.remove(controls());
            // Only the confirmed age is written; until then the changes are in the globals alone.
            store().write("UserAge", age);
        }
    }

    SlidingPanel panel_{slide};
    ButtonKeys keys_;
    bool delete_ = false;  ///< it is leaving
};

constexpr KindOf<AgeGate> obj_age{"obj_age"};

// Shows the terms and opens their pages on request. Only the accept button moves on, and the age
// gate takes over once this panel has left.
class PolicyScreen : public Actor {
public:
    void create() override {
        game().size_view(view_height);
        // A room without this layer simply goes without the drift.
        if (Layer* background = room().layer("Backgrounds_3")) background->drift = {-0.3, 0.3};
    }

    void step() override {
        if (panel_.slide_in()) keys_.add(controls(), buttons, corner());
        if (panel_.is_settled() && !delete_) handle_buttons();
        if (delete_ && panel_.slide_out()) {
            // The keys stay until the panel is gone, but `delete_` already keeps `handle_buttons`
            // from running during the slide.
            keys_.remove(controls());
            // The gate gets this actor's position and depth, so it has to be spawned while they
            // are still at hand, before the removal.
            room().spawn(obj_age, position(), depth);
            remove();
        }
    }

    void draw_overlay(Canvas& canvas) override {
        draw_enlarged(canvas, pic::spr_policy_panel, 0, corner());
        canvas.text(font::font_policy, policy, (corner() + Vec2{13, 12}) * pixels_per_unit,
                    {.wrap_width = 420, .line_pitch = 22});
        draw_enlarged(canvas, pic::spr_before, 0, corner() + Vec2{46, 0});
        draw_buttons(canvas, controls(), buttons, corner());
    }

private:
    static constexpr std::string_view policy =
        "If you continue, you declare to be 16 years old or older. If you are not, your legal guardian "
        "declares to have read and agree, giving you consent to use the service. The parties involved agree "
        "the Terms of Service and Privacy\nPolicy in their entirety.";

    static constexpr int view_height = 128;  // units
    static constexpr double half_width = 80;
    static constexpr SlidingPanel::Slide slide{.rest = 32,
                                               .drop = 640,
                                               .drop_speed = 16,
                                               .overshoot = 16,
                                               .return_speed = 4,
                                               .leave_speed = 16,
                                               .leave_limit = 304};
    static constexpr Button privacy_button{'1', {8, 69}, {204, 48}, &pic::spr_privacy};
    static constexpr Button term_button{'2', {86, 69}, {204, 48}, &pic::spr_term};
    static constexpr Button accept_button{'3', {64, 90}, {99, 48}, &pic::spri_accpet};
    static constexpr Button buttons[] = {privacy_button, term_button, accept_button};

    Vec2 corner() const { return {globals().width / 2.0 - half_width, panel_.y_draw()}; }

    void handle_buttons() {
        if (clicked(*this, privacy_button)) game().open_page(globals().ads_privacy_url);
        if (clicked(*this, term_button)) game().open_page(globals().ads_term_url);
        // Accepting is not written to the store; it only starts the slide out.
        if (clicked(*this, accept_button)) delete_ = true;
    }

    SlidingPanel panel_{slide};
    ButtonKeys keys_;
    bool delete_ = false;  ///< it is leaving
};

constexpr KindOf<PolicyScreen> obje_policy{"obje_policy"};

}  // namespace

void add_first_start_screens(Catalog& catalog) {
    catalog.add(obje_policy, obj_age);
}

}  // namespace driftpop
