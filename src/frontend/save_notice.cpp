/*
 * Shows the store's trouble over a screen and blocks that screen's input meanwhile.
 * tell_save_trouble() takes the trouble from the store and hands it to a new notice, which closes
 * at a tap or when its timer rings.
 */
#include "core/panel.hpp"
#include "frontend/dialogs.hpp"
#include "frontend/kinds.hpp"
#include "hero/overlays.hpp"

namespace driftpop {
namespace {

constexpr int reading_time = 300;  // frames

/// Holds the screen's input until a tap, or until there has been time to read it.
class SaveNotice : public Actor {
public:
    void create() override {
        globals().gui_controll = false;
        set_timer(0, reading_time);
    }

    void step() override {
        if (controls().pointer_pressed()) close();
    }

    void on_timer(int /*id*/) override { close(); }

    void draw_overlay(Canvas& canvas) override { draw_notice(canvas, trouble.what, trouble.where); }

    Store::Trouble trouble;

private:
    void close() {
        // Set to true whatever it was before the notice came.
        globals().gui_controll = true;
        remove();
    }
};

constexpr KindOf<SaveNotice> save_notice{"save_notice", {.depth = overlay_depth}};

}  // namespace

Instance* tell_save_trouble(Actor& screen) {
    const std::optional<Store::Trouble> trouble = screen.game().store.take_trouble();
    if (!trouble) return nullptr;
    SaveNotice& notice = screen.room().spawn(save_notice, screen.position());
    // Filled in only after spawn() has returned, so nothing that runs during the spawn may rely on
    // it.
    notice.trouble = *trouble;
    return &notice;
}

void add_save_notice(Catalog& catalog) {
    catalog.add(save_notice);
}

}  // namespace driftpop
