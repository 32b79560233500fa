#include "core/wipes.hpp"

#include "baked/sounds.hpp"
#include "core/ads.hpp"
#include "core/kinds.hpp"
#include "core/room_numbers.hpp"

namespace driftpop {
namespace {

constexpr double covering_radius = 50;  // overlay pixels

/// Columns of circles to both sides of the middle, each 2 pixels larger than the last. Column k
/// shows once r + k * `lead` is above 0.
void draw_circle_grid(Canvas& canvas, double r, double lead) {
    constexpr double pitch = 48;  // overlay pixels
    constexpr int colom = 12;     // rows
    const double xset = canvas.visible().width / 2;
    const double row = xset / pitch + 1;  // columns on each side
    for (int k = 0; k < row && canvas.is_recording(); ++k) {
        if (at_most(r + k * lead, 0)) continue;
        for (int i = 0; i < colom; ++i) {
            for (const int side : {-1, 1}) {
                canvas.disc({{xset + side * pitch * k, pitch * (i + 0.5)}, r + 2 * k}, colour::black);
            }
        }
    }
}

class OpeningWipe : public Actor {
public:
    void create() override {
        play(snd::s_screen_begin, 10);
        set_timer(0, lifetime);
        if (globals().Ads && globals().Ads_count > globals().Ads_count_max) show_interstitial();
    }

    void on_timer(int /*id*/) override {
        preload_interstitial(game());
        remove();
    }

    void draw_late_overlay(Canvas& canvas) override {
        r -= shrink_speed;
        draw_circle_grid(canvas, r, 2);
    }

private:
    static constexpr int lifetime = 100;         // frames
    static constexpr double shrink_speed = 1.2;  // overlay pixels a frame

    void show_interstitial() {
        if (My_MobileAds_InterstitialStatus(game()) == ad_ready) {
            My_MobileAds_ShowInterstitial(game());
            globals().Ads_count = 0;
        } else {
            My_MobileAds_LoadInterstitial(game());  // the next level start tries again
        }
    }

    double r = covering_radius;
};

/// A plain fade from or to black. Opacity above 1 is a pause on the black screen.
class Fade : public Wipe {
public:
    struct Constants {
        double first_alpha;
        double change;  ///< a frame
    };
    static constexpr double darkest = 1.5;

    explicit Fade(const Constants& row) : row_(row) {}

    void create() override { alpha = row_.first_alpha; }

    void step() override {
        alpha += row_.change;
        if (less(alpha, 0)) remove();
        if (greater(alpha, darkest)) change_room();
    }

    void draw_late_overlay(Canvas& canvas) override {
        canvas.rectangle(canvas.visible(), colour::black, alpha);
    }

private:
    const Constants& row_;
};

/// A wipe belongs to the screen: put to sleep with the place where it was made, it would never end.
constexpr KindDef wipe{.depth = -9999, .traits = trait::never_suspended};
constexpr KindOf<OpeningWipe> opening_wipe{"back_out_begin", wipe};
constexpr KindOf<ClosingWipe> back_out_end_room{"back_out_end_room", wipe, {ClosingWipe::Then::stay}};
constexpr KindOf<Fade> fades[] = {
    {"back_out_begin_square", wipe, {Fade::darkest, -0.05}},
    {"back_out_end_square", wipe, {0, 0.05}},
};

}  // namespace

namespace kind {
constinit const KindOf<ClosingWipe> back_out_end_room_go_to{
    "back_out_end_room_go_to", wipe, {ClosingWipe::Then::go_to_target}};
constinit const KindOf<ClosingWipe> back_out_end_room_reset{
    "back_out_end_room_reset", wipe, {ClosingWipe::Then::restart_room}};
constinit const Kind& back_out_begin = opening_wipe;
}  // namespace kind

void Wipe::change_room() const {
    if (room_go_to) game().go_to(room_name(*room_go_to));
}

void ClosingWipe::create() {
    play(snd::s_screen_end, 10);
}

void ClosingWipe::step() {
    if (r <= covering_radius) return;
    if (row_.then == Then::restart_room) game().restart_room();
    if (row_.then == Then::go_to_target) change_room();
}

void ClosingWipe::draw_late_overlay(Canvas& canvas) {
    r += 1;
    draw_circle_grid(canvas, r, 1);
}

void wipe_to(const Instance& from, int room_number) {
    from.room().spawn(kind::back_out_end_room_go_to, from.position()).room_go_to = room_number;
}

void add_wipes(Catalog& catalog) {
    catalog.add(kind::back_out_end_room_go_to, kind::back_out_end_room_reset, back_out_end_room, opening_wipe,
                fades);
}

}  // namespace driftpop
