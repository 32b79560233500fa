#include "baked/services.hpp"
#include "core/panel.hpp"
#include "services/kinds.hpp"
#include "services/sign_in.hpp"

namespace driftpop {
namespace {

constexpr double from_right_edge = 68;  // units; beside the map's own two buttons
constexpr Button buttons[] = {{'G', {0, 1}, {60, 72}}};
constexpr const Button& button = buttons[0];

/// The map's way to the sign-in overlay, where there is a cloud. The overlay comes by itself only to a
/// player who has never signed in; whoever has, or has logged out since, is left alone until they ask.
class CloudButton : public Actor {
public:
    void create() override {
        if (!cloud().is_available()) return remove();
        invites_ = !cloud().is_signed_in() && !cloud().has_signed_out();
        keys_.add(controls(), buttons, corner());
    }

    void step() override {
        if (!takes_input() || !(invites_ || controls().released(button.code))) return;
        invites_ = false;
        room().spawn(kind::obj_googleplay_loin, position());
    }

    void draw_overlay(Canvas& canvas) override {
        const Picture& look = cloud().is_signed_in() ? pic::spr_cloud_on : pic::spr_cloud_off;
        const bool pressed = takes_input() && controls().held(button.code);
        draw_enlarged(canvas, look, pressed ? 1 : 0, corner() + button.corner);
    }

private:
    const CloudSave& cloud() const { return *game().services.cloud; }
    Vec2 corner() const { return {globals().width - from_right_edge, 0}; }
    /// The sign-in overlay leaves the screen its input while it waits, but one at a time is enough.
    bool takes_input() const {
        return globals().gui_controll && !room().has(kind::obj_googleplay_logout) &&
               !room().has(kind::obj_googleplay_loin);
    }

    ButtonKeys keys_;
    bool invites_ = false;  ///< it opens the overlay as soon as no other dialog is in the way
};

/// Behind every dialog of the map.
constexpr KindOf<CloudButton> cloud_button{"cloud_button", {.depth = 100}};

}  // namespace

void add_cloud_button(Catalog& catalog) {
    catalog.add(cloud_button);
}

}  // namespace driftpop
