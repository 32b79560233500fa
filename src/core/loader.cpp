#include "core/loader.hpp"

#include "baked/core.hpp"
#include "baked/fonts.hpp"
#include "core/kinds.hpp"
#include "core/room_numbers.hpp"
#include "core/settings.hpp"

namespace driftpop {
namespace {

constexpr int settings_delay = 150;  // frames in which remote values and a cloud copy may arrive
constexpr int exit_delay = 10;       // frames
constexpr double full_bar = 300;     // overlay pixels

/// Gives a room that places it the view of the levels.
class StandardView : public Actor {
public:
    void create() override {
        game().use_standard_view();
        remove();
    }
};

constexpr KindOf<StandardView> object885_re_size{"object885_re_size"};

}  // namespace

void Loader::create() {
    adapt_to_device(game());
    game().use_standard_view();
    store().prepare();
    for (const char* key : {"New_Ads_Network", "Ads_count_max", "Run_ads"}) {
        game().services.database->read_number("AppData", key);
    }
    set_timer(settings_timer, settings_delay);
    game().report("Install_Game", "Install_Game");
}

void Loader::hurry() {
    bar_run_speed += 1;
    set_timer(settings_timer, 1);
    // An exit that is due in this very frame has to wait for that load.
    if (timer(exit_timer) == 1) set_timer(exit_timer, 2);
}

void Loader::on_timer(int id) {
    if (id == settings_timer) {
        load_settings(game(), SettingsLoad::start_up);
        bar_run += 10;
        setup = true;
    } else {
        game().go_to(room_name(store().has("UserAge") ? room_number::title : room_number::policy));
    }
}

void Loader::step() {
    bar_run += bar_run_speed;
    if (bar_run > full_bar && setup && !move_on) {
        move_on = true;
        set_timer(exit_timer, exit_delay);
    }
}

void Loader::draw_overlay(Canvas& canvas) {
    const Vec2 caption{canvas.visible().width / 2, 1.0 * globals().high};
    canvas.text(font::font_loading, setup ? "COMPLETE" : "NOW LOADING ...", caption,
                {.align = Align::centre});

    const Vec2 bar = caption + Vec2{-144, 24};
    constexpr Vec2 enlarged{pixels_per_unit, pixels_per_unit};
    canvas.picture(pic::spr_loading_bar, 0, bar, {.scale = enlarged});
    canvas.picture(pic::spr_loading_bar, 1, bar, {.scale = enlarged, .shader_postion_x = bar.x + bar_run});
}

void add_loader(Catalog& catalog) {
    catalog.add(object885_re_size);
}

}  // namespace driftpop
