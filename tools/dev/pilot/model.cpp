/*
 * Works out where a move would take the hero, without running the game. Model::after is the way
 * in: in each frame it runs him sideways, starts jumps and shots, lets him rise or fall, and then
 * checks movers, goal and harm at the new place. Movers come from lists by tick, filled from the
 * survey at construction, or from a single empty list in the model without time. Trying a move
 * changes nothing in the model, so one model serves many tries, but it refers to the survey's
 * terrain and must not outlive the survey.
 */
#include "dev/pilot/model.hpp"

#include <algorithm>

#include "hero/hero.hpp"

namespace driftpop::pilot {
namespace {

// What the hero's forces come to, in units and frames.
constexpr double gravity = 500.0 / 3600;
constexpr double run_speed = 1.2;
constexpr double fastest_fall = 4;
// Gravity acts before the first step, so a jump climbs for 27 frames and about 50.7 units.
constexpr double jump_speed = 3.823;
constexpr double bounce_speed = 4.213;
constexpr double stomp_speed = 3.745;
constexpr double half_width = 5;
constexpr double height = 14;
constexpr int shot_delay = 10;
constexpr int attack_frames = 20;
constexpr int frames_until_floating = 27;
constexpr Vec2 bouble_offset{38, -10};
constexpr double bouble_rise = 0.1;
constexpr Box bouble_box{-9, -9, 8, 8};

constexpr double skin = 0.2;  // units that keep a touch from counting as an overlap
constexpr int tile = Terrain::tile;
constexpr int ticks_foreseen = 75;
constexpr Box surroundings{-130, -130, 130, 200};  // units round the hero in which movers matter
constexpr Box walker_reach{-32, -8, 32, 4};        // units round his feet in which a walker bars the way

Box box_of(const Figure& figure) {
    return Hero::own_box.moved(figure.at);
}

void launch(Figure& figure, double speed) {
    figure.fall = -speed;
    figure.on_ground = false;
}

/// A shot of his, from the key press on.
struct Shot {
    int age = 0;
    Vec2 bouble;

    void advance(const Figure& figure) {
        // Placed once, from where he stands and faces at that frame: at x 100 facing left, it
        // appears at 62. Later steps of his do not move it.
        if (++age == shot_delay) bouble = figure.at + Vec2{bouble_offset.x * figure.facing, bouble_offset.y};
        if (age > frames_until_floating) bouble.y -= bouble_rise;
    }
    bool bounces(const Figure& figure) const {
        // He has to come down on it from above; rising through it or brushing its side gives
        // nothing.
        return age > frames_until_floating && figure.fall > 0 && figure.at.y < bouble.y - 5 &&
               overlap(box_of(figure), bouble_box.moved(bouble));
    }
};

}  // namespace

// One empty tick answers for every frame.
Model::Model(const Survey& survey, const Target& goal)
    : terrain_(survey.terrain()), passing_ground_(&survey.passing_ground()), goal_(goal), ticks_(1) {}

Model::Model(Survey& survey, const Target& goal, const Watch& hero)
    : terrain_(survey.terrain()), goal_(goal), ticks_(ticks_foreseen) {
    const Box near = surroundings.moved(hero.position);
    for (int tick = 0; tick < ticks_foreseen; ++tick) {
        for (const Feature& mover : survey.movers(hero.frame + tick * Survey::frames_per_tick + 1)) {
            if (overlap(mover.box, near)) ticks_[tick].push_back(mover);
        }
    }

    // Ground that he has set going himself is not in the survey.
    if (!hero.ground) return;
    // Plays the first ground move, a wait of one beat, to see whether the survey already explains
    // the ground under him. The ticks must be filled before this. If he does not end within 2
    // units of where that ground would carry him, it is added to every tick at its present
    // velocity.
    const Figure standing = after({.at = hero.position}, moves_from(true).front());
    if (standing.on_ground &&
        distance(standing.at, hero.position + hero.ground_velocity * frames_per_beat) < 2) {
        return;
    }
    for (int tick = 0; tick < ticks_foreseen; ++tick) {
        const Vec2 way = hero.ground_velocity * (tick * Survey::frames_per_tick);
        ticks_[tick].push_back({hero.ground->moved(way), Feature::ledge, nullptr, hero.ground_velocity});
    }
}

const std::vector<Feature>& Model::movers(int frames) const {
    // Frames beyond the last tick get the last tick's movers.
    return ticks_[std::min<std::size_t>(frames / Survey::frames_per_tick, ticks_.size() - 1)];
}

Figure Model::after(Figure figure, const Move& move) const {
    std::optional<Shot> shot;
    bool rebounded = false;
    int beat = 0;
    do {
        const Beat keys = move.at(beat);
        for (int frame = 0; frame < frames_per_beat; ++frame, ++figure.frames) {
            const bool attacking = shot && shot->age < attack_frames;
            // A shot roots him only on the ground; in the air he can still steer.
            if (keys.direction != 0 && !(attacking && figure.on_ground)) run(figure, keys.direction);
            if (frame == 0 && keys.jump && figure.on_ground && !attacking) launch(figure, jump_speed);
            if (frame == 0 && keys.shoot) shot.emplace();
            if (shot) shot->advance(figure);
            // One rebound a move, whether from a bouble or a stomp, as it can also end the move.
            if (shot && !rebounded && shot->bounces(figure)) {
                launch(figure, bounce_speed);
                rebounded = true;
            }
            // Passing ground is not always there, so a drop may go through it.
            const bool drops =
                !figure.on_ground && move.drift == 0 && move.script.size() == 1 && !move.script[0].jump;
            figure.at.x += rise_or_fall(figure, !drops).x;
            rebounded = meet_movers(figure) || rebounded;

            const auto [x, y] = figure.at;
            figure.touched_goal = figure.touched_goal || goal_.is_met(box_of(figure), figure.on_ground);
            // A narrower box than his own, 3 units to each side instead of 5, so that grazing harm
            // does not count.
            figure.doomed = terrain_.within(x - 3, y - height + 2, x + 3, y - 1) & Feature::harm;
            if (figure.doomed) return figure;
        }
    } while (!move.is_over(++beat, figure.on_ground, rebounded));
    return figure;
}

void Model::run(Figure& figure, int direction) const {
    figure.facing = direction;
    figure.at.x += run_speed * direction;
    const double side = figure.at.x + (half_width - skin) * direction;
    // Stops a unit above his feet, or the floor he runs on would count as a wall.
    if (terrain_.within(side, figure.at.y - height + skin, side, figure.at.y - 1) & Feature::wall) {
        // Puts his side flush with the tile: stopped by column 10 he ends at 10 * tile - 5 from
        // the left, or 11 * tile + 5 from the right.
        figure.at.x = (Terrain::tile_of(side) + (direction < 0 ? 1 : 0)) * tile - half_width * direction;
    }
}

Vec2 Model::rise_or_fall(Figure& figure, bool takes_passing_ground) const {
    const double before = figure.at.y;
    const double left = figure.at.x - half_width + 1;
    const double right = figure.at.x + half_width - 1;
    // Ground has to be found anew in each frame; walking off a ledge thus needs no case of its
    // own.
    const bool stood = std::exchange(figure.on_ground, false);
    // The cap comes before gravity, so the fall settles at about 4.14 units a frame.
    figure.fall = std::min(figure.fall, fastest_fall) + gravity;
    double& y = figure.at.y;
    y += figure.fall;

    if (figure.fall < 0) {
        if (terrain_.within(left, y - height, right, y - height) & Feature::wall) {
            y = (Terrain::tile_of(y - height) + 1) * tile + height;
            figure.fall = 0;
        }
        return {};
    }
    const auto land = [&](double top) {
        y = top;
        figure.fall = 0;
        figure.on_ground = true;
    };
    for (const Feature& mover : movers(figure.frames)) {
        const double slack = stood ? 4 : 1;  // the survey's ticks make moving ground jerk
        const Box& box = mover.box;
        // With a top at 100, a standing hero is held if his feet were at 105 or higher and are now
        // at 96 or lower; a falling one needs 102 and 99.
        if (mover.is_ground() && right >= box.left && left <= box.right + 1 &&
            before <= box.top + slack + 1 && y >= box.top - slack) {
            land(box.top);
            return mover.velocity;
        }
    }
    const double feet = stood ? y + 1 : y;
    const double top = Terrain::tile_of(feet) * tile;
    // Only feet that come from above land. With a top at 160, going from 158 to 162 lands him, but
    // feet that began at 163 fall on through a ledge.
    if (before > top + 1) return {};
    int sorts = terrain_.within(left, feet, right, feet);
    if (passing_ground_ && takes_passing_ground) sorts |= passing_ground_->within(left, feet, right, feet);
    if (sorts & (Feature::wall | Feature::ledge)) land(top);
    return {};
}

bool Model::is_beside_prey(Vec2 at) const {
    const Box near = walker_reach.moved(at);
    return std::ranges::any_of(movers(0), [&](const Feature& mover) {
        return mover.sort == Feature::prey && overlap(mover.box, near);
    });
}

/// Whether he stomps one.
bool Model::meet_movers(Figure& figure) const {
    for (const Feature& mover : movers(figure.frames)) {
        if (mover.is_ground() || !overlap(box_of(figure), mover.box)) continue;
        if (mover.sort == Feature::prey && figure.at.y < mover.box.top + 8) {
            // Rising, or just landed with a fall of 0, he neither stomps the walker nor is
            // endangered by it.
            if (figure.fall <= 0) continue;
            launch(figure, stomp_speed);
            return true;
        }
        // Only a mark: unlike harm in the terrain, it does not end the move.
        figure.endangered = true;
    }
    return false;
}

}  // namespace driftpop::pilot
