#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// Something that covers the screen on the way to another room.
class Wipe : public Actor {
public:
    std::optional<int> room_go_to;  ///< a room number, set by the creator

protected:
    /// Without a target the screen stays covered.
    void change_room() const;
};

/// Black circles that grow until they cover the screen, and then change the room.
class ClosingWipe : public Wipe {
public:
    enum class Then { go_to_target, restart_room, stay };
    struct Constants {
        Then then;
    };

    explicit ClosingWipe(const Constants& row) : row_(row) {}
    void create() override;
    void step() override;
    void draw_late_overlay(Canvas& canvas) override;

private:
    const Constants& row_;
    double r = -16;  ///< the radius of the middle column, in overlay pixels
};

namespace kind {
extern const KindOf<ClosingWipe> back_out_end_room_go_to;
extern const KindOf<ClosingWipe> back_out_end_room_reset;
/// The circles shrinking away at a level's start. Also the one place where an interstitial is shown.
extern const Kind& back_out_begin;
}  // namespace kind

/// The way from one screen to the next: starts the closing wipe where `from` stands.
void wipe_to(const Instance& from, int room_number);

}  // namespace driftpop
