// The first world's boss walks the floor and answers where the hero is with one of three volleys.
// His pictures face left, so ahead of him is `x - facing()`.

#include "baked/bosses.hpp"
#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "core/music.hpp"
#include "enemies/bosses/arena.hpp"
#include "enemies/bosses/boss.hpp"
#include "enemies/bosses/boss_shot.hpp"
#include "enemies/kinds.hpp"
#include "hero/hero.hpp"
#include "pickups/layer_reveal.hpp"

namespace driftpop {
namespace {

constexpr double shot_speed = 1.5;                 // units a frame
constexpr double slant_speed = 1.224744871391589;  // its square root

constexpr KindOf<OneShot> dino_ball_ex{
    "dino_ball_ex", {.picture = &pic::spr_dino_ball_ex}, {&snd::s_dino_shot_ex, 1}};

constexpr BossShot::Constants fireball(Vec2 velocity) {
    return {.sound = &snd::s_dino_shot,
            .priority = 1,
            .burst = &dino_ball_ex,
            .burst_depth = -10,
            .reach = 5,
            .velocity = velocity,
            .passes_arena_platforms = velocity.y < 0};
}

constexpr KindDef ball = boss_shot.with(pic::spr_dino_ball);
constexpr KindOf<BossShot> dino_ball{"dino_ball", ball, fireball({-shot_speed, 0})};
constexpr KindOf<BossShot> dino_ball_b{"dino_ball_b", ball, fireball({0, -shot_speed})};
constexpr KindOf<BossShot> dino_ball_c{"dino_ball_c", ball, fireball({0, -slant_speed})};

/// One way of spitting fire, as seen with the dinosaur unmirrored.
struct Volley {
    const Picture* wind_up;
    const Picture* firing;
    int loops;  ///< of the firing picture
    const KindOf<BossShot>* shot;
    Vec2 muzzle;
    Vec2 velocity;
    int period;  ///< frames between two shots
    std::optional<int> depth;

    void fire(Instance& dinosaur) const {
        const int facing = dinosaur.facing();
        const Vec2 from = dinosaur.position() + Vec2{muzzle.x * facing, muzzle.y};
        // Behind him, so that the shot first shows where it leaves his mouth.
        dinosaur.room().spawn(*shot, from, dinosaur.depth + 10).launch({velocity.x * facing, velocity.y});
    }
};

// clang-format off
//                        wind-up                      firing                    loops  shot          muzzle     velocity                  period  depth
constexpr Volley level   {&pic::spr_boss_dino_attacka, &pic::spr_boss_dino_attacka1, 5, &dino_ball,   {-8, -14}, {-shot_speed,  0},           7,   50};
constexpr Volley upward  {&pic::spr_boss_dino_attackb, &pic::spr_boss_dino_attackb1, 2, &dino_ball_b, { 4, -20}, {0,            -shot_speed}, 7,   {}};
constexpr Volley diagonal{&pic::spr_boss_dino_attackc, &pic::spr_boss_dino_attackc1, 2, &dino_ball_b, {-6, -18}, {-slant_speed, -shot_speed}, 5,   {}};
// clang-format on

extern const Boss dinosaur;

/// The hub: he paces between the walls until the hero comes into one of his lines of fire.
class Walking : public FightState {
public:
    /// The head start, in frames, that the hero gets when the fight begins and after a capture.
    static constexpr int grace = 10;

    Walking() : FightState(dinosaur) {}

    void create() override {
        hold_frame(0);
        set_timer(0, frames_to_first_step);
        if (globals().boss_hit_delay > 0) attack_a_cout = -grace;
        die_if_beaten();
    }

    void on_timer(int id) override {
        speed_ = random_side();
        set_timer(id, random().whole(50, 80));
    }

    int attack_a_cout = 0;  ///< frames in which he has seen the hero on his own level

private:
    static constexpr int frames_to_first_step = 10;
    static constexpr int patience = 15;     // frames
    static constexpr double wall_gap = 10;  // units

    void fight() override {
        const Box own = box();
        const double ahead = speed_ < 0 ? own.left - wall_gap : own.right + wall_gap;
        if (room().meets(kind::block, upright(ahead, own.top, own.bottom))) speed_ = -speed_;

        const bool on_ground = room().meets(kind::block, Vec2{x, y + 1});
        if (on_ground) choose_volley();
        if (is_removed()) return;

        body().set_velocity_x(on_ground ? speed_ : 0);
        if (speed_ != 0) face(-speed_);
        if (on_ground && speed_ != 0) {
            image_speed = 1;
        } else {
            hold_frame(0);
        }
    }

    void choose_volley();

    int speed_ = 0;  ///< units a frame
};

/// He stands still, winds up, and spits for a few loops of his firing picture.
class Spitting : public FightState {
public:
    using Constants = Volley;

    explicit Spitting(const Volley& volley) : FightState(dinosaur), volley_(volley) {}

    void create() override {
        animate(*volley_.wind_up);
        depth = volley_.depth.value_or(depth);
    }

    void on_timer(int id) override {
        volley_.fire(*this);
        set_timer(id, volley_.period);
    }

    void on_animation_end() override;

private:
    const Volley& volley_;
    int attack_count = 0;  ///< loops so far
};

constexpr KindDef fighting{.parent = &kind::obj_boss, .picture = &pic::spr_boss_dino_run};
/// It reaches one unit below his box, so that the box stays clear of the floor.
constexpr BodyDef feet{.motion = Motion::falling, .shape = Rect{-10, -28, 20, 28}, .mass = 7, .friction = 0};

constexpr KindOf<Walking> dino_run{"dino_run", fighting.with(feet)};
constexpr KindOf<Spitting> dino_attacka{"dino_attacka", fighting, level};
constexpr KindOf<Spitting> dino_attackb{"dino_attackb", fighting, upward};
constexpr KindOf<Spitting> dino_attackc{"dino_attackc", fighting, diagonal};
constexpr KindOf<BossDeath> dino_die{
    "dino_die",
    {.picture = &pic::spr_boss_dino_die, .body = feet},
    {.music_fade_ms = 0, .blast_at = {0, -16}, .world_song = song::forest, .world_song_gain = 1}};

constinit const Boss dinosaur{
    .capture = {.enemies_death_spr = &pic::sprite248,
                .boss_index = &dino_run,
                .capture_offset = {0, -14},
                .return_offset = {0, 16},
                .boss_hit_delay = 100},
    .shield = {{0, -10}, 10},
    .shield_bursts_shots = true,
    .shield_picture_at = {0, -5},
    .death = &dino_die,
};

void Walking::choose_volley() {
    const Hero* hero = find_hero(room());
    if (!hero) return;
    const auto hero_is_on = [&](Vec2 from, Vec2 to) {
        return Probe(Line{position() + from, position() + to}).meets(*hero);
    };
    const int toward_hero = same(x, hero->x) ? facing() : sign(x - hero->x);

    if (hero_is_on({-40.0 * facing(), -64}, {-48.0 * facing(), -72})) {
        start_attack(dino_attackc, position()).face(toward_hero);
    } else if (hero_is_on({0, -72}, {0, -160})) {
        start_attack(dino_attackb, position()).face(facing());
    } else if (hero_is_on({-160, -5}, {160, -5}) && ++attack_a_cout > patience) {
        start_attack(dino_attacka, position()).face(toward_hero);
    }
}

void Spitting::on_animation_end() {
    if (picture == volley_.wind_up) {
        animate(*volley_.firing);
        set_timer(0, 1);
    } else if (++attack_count == volley_.loops) {
        become(dino_run, position()).face(facing());
    }
}

constexpr KindOf<LayerReveal> dino_draw_tiles{
    "dino_draw_tiles",
    LayerReveal::def(100),
    {"dino_tiles", {{&kind::block_jump_on64, {768, 672}}, {&kind::block_jump_on64, {864, 672}}}}};

/// He breaks out of a boulder, spits at the sky, and stamps until the arena's platforms have risen.
class Introduction : public ArenaTrigger {
public:
    Introduction() : ArenaTrigger({-112, -160, 0, 0}, 6) {}

    void on_animation_end() override {
        if (picture == &pic::spr_boss_dino_make) {
            animate(*upward.wind_up, 0, 0);
            set_timer(glare_timer, pause);
        } else if (picture == upward.wind_up) {
            animate(*upward.firing);
            set_timer(shot_timer, 1);
        } else if (picture == upward.firing && ++attack_count == opening_loops) {
            animate(pic::spr_boss_dino_run);
            set_timer(shot_timer, 0);
            set_timer(reveal_timer, pause);
            set_timer(hand_over_timer, 2 * pause);
        }
    }

    void on_timer(int id) override {
        switch (id) {
            case glare_timer: image_speed = 1; break;
            case shot_timer:
                upward.fire(*this);
                set_timer(shot_timer, upward.period);
                break;
            case reveal_timer:
                room().spawn(dino_draw_tiles, position());
                switch_music(game(), song::boss, 1, SetGain::on_change);
                break;
            case hand_over_timer: hand_over(); break;
            default: ArenaTrigger::on_timer(id);
        }
    }

private:
    enum Timer { glare_timer = first_free_timer, shot_timer, reveal_timer, hand_over_timer };
    static constexpr int pause = 50;  // frames
    static constexpr int opening_loops = 5;

    void hand_over() {
        Walking& hub = room().spawn(dino_run, position(), depth);
        hub.face(facing());
        hub.attack_a_cout = -Walking::grace;
        remove();
    }

    int attack_count = 0;  ///< loops of the opening volley so far
};

constexpr KindOf<Introduction> dino_make{"dino_make",
                                         {.picture = &pic::spr_boss_dino_make, .traits = trait::placeable}};

}  // namespace

void add_dinosaur(Catalog& catalog) {
    catalog.add(dino_make, dino_draw_tiles, dino_run, dino_attacka, dino_attackb, dino_attackc, dino_die);
    catalog.add(dino_ball, dino_ball_b, dino_ball_c, dino_ball_ex);
}

}  // namespace driftpop
