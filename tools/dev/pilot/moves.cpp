/*
 * Builds two fixed tables of moves, one for the ground and one for the air. A move is a script of
 * beats followed by a drift that is held until the move is over. Small helpers steer, add a jump
 * or a shot, or join two moves, each adding to the reluctance, and ground_moves combines them.
 */
#include "dev/pilot/moves.hpp"

namespace driftpop::pilot {
namespace {

using Direction = std::int8_t;

constexpr int attack_beats = 4;  // for which a shot roots him to the ground
constexpr int jump_beats = 10;   // from a take-off until he can take off again

/// Drops for `delay` beats and then steers for `length`; a length of 0 means until he lands.
Move steer(Direction direction, int delay, int length) {
    // With direction 1 and delay 2, a length of 3 gives two empty beats, three to the right and no
    // drift; a length of 0 gives the two empty beats and a drift to the right.
    Move move{.script = Beats(delay), .drift = length == 0 ? direction : Direction{0}};
    move.script.insert(move.script.end(), length, {direction});
    move.reluctance = delay > 0 ? 2 : 0;
    return move;
}

/// Round the end of a ledge.
Move out_and_back(Direction direction, int out, int pause) {
    Move move = steer(direction, 0, out);
    // Pads the script with empty beats for the pause before he turns back.
    move.script.resize(out + pause);
    move.drift = static_cast<Direction>(-direction);
    move.reluctance = 4;
    return move;
}

std::vector<Move> flights() {
    // One beat and no drift is the shape that Model::after takes for a drop through passing
    // ground.
    std::vector<Move> moves{steer(0, 0, 1)};
    for (const Direction direction : {1, -1}) {
        for (const int length : {0, 1, 2, 3, 4, 5, 6, 7, 8}) moves.push_back(steer(direction, 0, length));
        for (const int delay : {2, 4}) {
            for (const int length : {0, 2, 4}) moves.push_back(steer(direction, delay, length));
        }
        moves.push_back(out_and_back(direction, 2, 1));
        moves.push_back(out_and_back(direction, 4, 0));
    }
    return moves;
}

Move jumping(Move flight) {
    // A flight that is all drift has no beat to carry the jump key, so it gets one.
    if (flight.script.empty()) flight.script.push_back({flight.drift});
    flight.script.front().jump = true;
    flight.least_beats = 2;  // the key has to come up again
    flight.reluctance += 6;
    return flight;
}

Move shooting(Move move, int beat, Direction direction) {
    while (std::ssize(move.script) <= beat) move.script.push_back({move.drift});
    move.script[beat].shoot = true;
    move.script[beat].direction = direction;
    // A shot at beat 3 makes the move last at least 7 beats.
    move.least_beats = std::max(move.least_beats, beat + attack_beats);
    move.reluctance += 8;
    return move;
}

Move followed_by(Move first, int beats, const Move& second) {
    // Cuts or pads the first move to this many beats, and its drift is lost. A standing shot for 4
    // beats and then a jump last at least 6, with a reluctance of 8 + 6 + 20 = 34.
    first.script.resize(beats);
    append(first.script, second.script);
    return {.script = first.script,
            .drift = second.drift,
            .least_beats = beats + second.least_beats,
            .reluctance = first.reluctance + second.reluctance + 20};
}

std::vector<Move> ground_moves() {
    std::vector<Move> moves;
    // The wait of one beat must stay first in the table: Model's constructor plays it to test the
    // ground.
    for (const int beats : {1, 3}) {
        moves.push_back({.least_beats = beats, .until_landing = false, .reluctance = 1, .is_travel = false});
    }
    for (const Move& flight : flights()) moves.push_back(jumping(flight));

    for (const Direction direction : {1, -1}) {
        moves.push_back({.drift = direction, .until_landing = false});

        const Move hop = jumping(steer(0, 0, 1));
        Move shot = shooting({}, 0, direction);
        for (const int length : {4, 6}) {
            moves.push_back(followed_by(shot, attack_beats, jumping(steer(direction, 0, length))));
        }
        // The longer a bouble has risen, the higher the bounce.
        moves.push_back(followed_by(shot, 12, jumping(steer(direction, 0, 5))));
        for (const int beat : {6, 7}) {
            moves.push_back(
                followed_by(shooting(hop, beat, direction), jump_beats + 1, jumping(steer(direction, 0, 4))));
        }

        // With is_travel off, these are the attacks that Fight::random_move looks for, and its
        // loop would not end without them.
        for (Move attack : {shot, shooting(hop, 0, direction), shooting(hop, 3, direction)}) {
            attack.is_travel = false;
            moves.push_back(attack);
        }
    }
    return moves;
}

}  // namespace

const std::vector<Move>& moves_from(bool on_ground) {
    // Built at the first call and kept, so callers may hold on to the reference.
    static const std::vector<Move> from_ground = ground_moves();
    static const std::vector<Move> from_air = flights();
    return on_ground ? from_ground : from_air;
}

}  // namespace driftpop::pilot
