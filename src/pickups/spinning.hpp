#pragma once

namespace driftpop {

/// The rhythm by which coins, stars and medals catch the eye: two turns, then a rest.
template <class Base>
class Spinning : public Base {
public:
    explicit Spinning(int rest_frames) : time(rest_frames) {}

    void on_timer(int /*id*/) override { this->image_speed = 1; }
    void on_animation_end() override {
        if (++count == turns_a_spin) rest(time);
    }

protected:
    void rest(int frames) {
        count = 0;
        this->hold_frame(0);
        this->set_timer(0, frames);
    }

    const int time;  ///< frames of rest between two spins

private:
    static constexpr int turns_a_spin = 2;

    int count = 0;  ///< turns since the last rest
};

}  // namespace driftpop
