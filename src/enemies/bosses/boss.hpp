#pragma once

#include <string_view>

#include "core/effects.hpp"
#include "hero/boss_state.hpp"

/// A boss is a chain of instances. One of them is the boss at any time, and ends by making the next.
/// Every attack and every capture leads back to the hub state, which alone looks at the hit points.
namespace driftpop {

/// What all the states of one boss share. Positions are relative to the state.
struct Boss {
    BossCapture capture;
    Circle shield;  ///< boubles in it burst while the boss cannot be trapped
    bool shield_bursts_shots = false;
    Vec2 shield_picture_at;
    const Kind* death;
};

/// A state in which the boss fights: it hurts, can be trapped, and is shielded for a while after that.
class FightState : public BossState {
public:
    explicit FightState(const Boss& boss) : BossState(boss.capture), boss_(boss) {}

    void step() final;
    void draw(Canvas& canvas) override;

protected:
    /// The state's own step, after the shield's.
    virtual void fight() {}
    virtual bool is_always_shielded() const { return false; }

    /// A hub ends its creation with this: without hit points it gives way to the death state.
    void die_if_beaten();

    /// Replaces this state by the next.
    template <class T>
    T& become(const KindOf<T>& next, Vec2 at) {
        remove();
        return room().spawn(next, at, depth);
    }
    /// The same for a hub that starts an attack, which carries on a running flash of the shield.
    template <class T>
    T& start_attack(const KindOf<T>& attack, Vec2 at) {
        T& state = become(attack, at);
        static_cast<FightState&>(state).flash_ = flash_;
        return state;
    }

    /// A flying boss's sideways speed, reversed when it is about to reach a turning marker.
    double turned_at_markers(double speed) const;
    /// -1 or +1, equally likely.
    int random_side() const { return random().whole(0, 1) * 2 - 1; }

private:
    struct ShieldFlash {
        double shiled_alpha = 0;
        double shiled_alpha_speed = 0;  ///< opacity a frame
    };

    void burst_at_shield(const Kind& boubles);
    void draw_shield(Canvas& canvas);

    const Boss& boss_;
    Blink blink_;
    ShieldFlash flash_;
};

/// The last state: it reels under a string of small explosions, then clears the arena.
class BossDeath : public Actor {
public:
    struct Constants {
        int music_fade_ms;
        Vec2 blast_at;
        std::string_view world_song;
        double world_song_gain;
    };

    explicit BossDeath(const Constants& row) : row_(row) {}

    void create() override;
    void on_timer(int id) override;

private:
    enum Timer { pop_timer, blast_timer };

    const Constants& row_;
};

/// The speed that closes in on `target`; 0 once `from` lies no farther from it than one such step.
inline double speed_toward(double from, double target, double speed) {
    return greater(std::abs(target - from), speed) ? sign(target - from) * speed : 0;
}

}  // namespace driftpop
