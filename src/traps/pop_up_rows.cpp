#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"
#include "traps/row_neighbour.hpp"

namespace driftpop {
namespace {

/// Spikes that pop up by playing their animation, hold, and sink by playing it backwards.
class PopUp : public Hazard {
public:
    explicit PopUp(int frames_up) : frames_up_(frames_up) {}

    bool hurts() const override { return frame() >= 1; }

    void create() override { hold_frame(0); }

    void on_timer(int id) override {
        if (id == turn) on_turn();
        if (id == sink) animate(*picture, last_frame(), -1);
    }

    void on_animation_end() override {
        if (image_speed > 0) {
            hold_frame(last_frame());
            set_timer(sink, frames_up_);
        } else {
            hold_frame(0);
            on_sunk();
        }
    }

protected:
    enum Timer { turn, sink };

    void pop() { animate(*picture); }
    virtual void on_turn() = 0;
    virtual void on_sunk() {}

private:
    int last_frame() const { return picture->frames - 1; }

    int frames_up_;  ///< between popping and sinking
};

/// Passes the pop on along its row; at either end the wave rests and comes back.
class WavePopUp : public PopUp {
public:
    WavePopUp() : PopUp(frames_up) {}

    void create() override {
        PopUp::create();
        if (!row_neighbour(*this, -1)) take_wave(+1);
    }

private:
    static constexpr int frames_up = 10;
    static constexpr int handover_frames = 10;
    static constexpr int end_rest_frames = 80;

    void take_wave(int direction) {
        dir = direction;
        pop();
        set_timer(turn, handover_frames);
    }

    void on_turn() override {
        if (WavePopUp* next = row_neighbour(*this, dir)) {
            next->take_wave(dir);
        } else {
            dir = -dir;
            set_timer(turn, end_rest_frames);
        }
    }

    int dir = 1;  ///< +1 while the wave runs right
};

/// Pops with all of its kind, and once down hands the turn to the other kind.
class PairedPopUp : public PopUp {
public:
    struct Constants {
        int first_wait;  ///< frames; 0 waits for the other kind
        const Kind* other;
    };

    explicit PairedPopUp(const Constants& row) : PopUp(frames_up), row_(row) {}

    void create() override {
        PopUp::create();
        set_timer(turn, row_.first_wait);
    }

private:
    static constexpr int frames_up = 30;
    static constexpr int handover_frames = 40;

    void on_turn() override {
        pop();
        play_alone_at(position(), snd::s_crush_drop, 10);
    }

    void on_sunk() override {
        for (Instance* other : room().all(*row_.other)) other->set_timer(turn, handover_frames);
    }

    const Constants& row_;
};

constexpr KindDef pop_up{.parent = &kind::trap_spine, .depth = 10, .traits = trait::placeable};

constexpr KindOf<WavePopUp> trap_srow_line{"trap_srow_line", pop_up.with(pic::spr_pop_up_wave)};

extern const KindOf<PairedPopUp> trap_srow_line_pairB;
constinit const KindOf<PairedPopUp> trap_srow_line_pairA{
    "trap_srow_line_pairA", pop_up.with(pic::spr_pop_up_a), {1, &trap_srow_line_pairB}};
constinit const KindOf<PairedPopUp> trap_srow_line_pairB{
    "trap_srow_line_pairB", pop_up.with(pic::spr_pop_up_b), {0, &trap_srow_line_pairA}};

}  // namespace

void add_pop_up_rows(Catalog& catalog) {
    catalog.add(trap_srow_line, trap_srow_line_pairA, trap_srow_line_pairB);
}

}  // namespace driftpop
