#include <vector>

#include "baked/traps.hpp"
#include "hero/one_way_platform.hpp"
#include "traps/kinds.hpp"
#include "traps/switchable.hpp"

namespace driftpop {
namespace {

/// The end of a tongue. It lays a bridge on its way out to the wall and takes it up on its way back:
/// every piece that it laid, and no other platform.
class TongueTip : public Actor {
public:
    void step() override;
    void on_timer(int /*id*/) override { go_back_ = true; }
    /// Whatever is left of the bridge goes with it.
    void on_remove() override;

    double x_set = 0;  ///< where the next piece of the bridge goes

private:
    void stretch();
    void pull_back();
    /// The bridge is laid faster than the tip moves, so its far end may lie beyond the tip.
    bool has_passed(const Instance& piece) const;
    /// The point so many units further out, inside the bridge.
    Vec2 ahead(double units) const { return {x + units * facing(), y + 2}; }

    int count_ = 0;  ///< frames since the last piece
    bool stop_ = false;
    bool go_back_ = false;
    std::vector<Handle<>> pieces_;  ///< laid and not yet taken up
};

/// The head that opens its mouth at intervals and shoots out the tongue.
class TongueBase : public Actor {
public:
    struct Constants {
        int first_delay = 0;  ///< frames by which its first opening is late
    };

    explicit TongueBase(const Constants& row) : row_(row) {}

    void create() override;
    void on_timer(int id) override;
    void step() override;
    void on_animation_end() override { hold_end_frame(*this); }
    void draw(Canvas& canvas) override;

    /// The tongue is back.
    void close();

private:
    static constexpr int time = 150;  // frames for which it stays closed
    static constexpr int open_frame = 2;

    const Constants& row_;
    Handle<TongueTip> am_;
    bool attack_ = false;  ///< opening, with the tongue still to come
};

constexpr double tip_start = 9;  // units from the base
constexpr double tip_speed = 4;  // units a frame
constexpr int frames_a_piece = 3;
constexpr int frames_out = 150;

constexpr KindDef head{.picture = &pic::spr_toung_base, .depth = 50, .traits = trait::placeable};
constexpr KindOf<TongueBase> trap_toung{"trap_toung", head};
constexpr KindOf<TongueBase> trap_toung_right{"trap_toung_right", head.under(trap_toung), {75}};
constexpr KindOf<TongueTip> trap_toung_am{"trap_toung_am", {.picture = &pic::spr_toung_tip}};
/// A bridge piece is a one-way platform like any other, but it is only there for a while: no place
/// to be revived on.
constexpr KindOf<OneWayPlatform> bridge_piece{
    "block_jump_on_bridge", OneWayPlatform::def(cell).under(kind::block_jump_on).with(trait::static_ground)};
constexpr KindOf<OneWayPlatform> block_jump_on_toung{
    "block_jump_on_toung",
    OneWayPlatform::def(cell).with(pic::spr_toung_piece).at_depth(-100).with(trait::placeable)};

void TongueBase::create() {
    hold_frame(0);
    set_timer(0, time + row_.first_delay);
}

void TongueBase::on_timer(int /*id*/) {
    image_speed = 1;
    attack_ = true;
}

void TongueBase::step() {
    if (!attack_ || am_ || frame() < open_frame) return;
    attack_ = false;
    am_ = room().spawn(trap_toung_am, {x + tip_start * facing(), y}, depth);
    am_->face(facing());
    am_->x_set = facing() > 0 ? x : x - cell;
}

void TongueBase::draw(Canvas& canvas) {
    if (am_) canvas.picture(pic::spr_toung, 0, position(), {.scale = {am_->x - x, 1}});
    draw_self(canvas);
}

void TongueBase::close() {
    animate(*picture, open_frame, -1);
    set_timer(0, time);
}

void TongueTip::step() {
    if (!stop_) stretch();
    if (go_back_) pull_back();
}

void TongueTip::stretch() {
    x += tip_speed * facing();
    if (++count_ == frames_a_piece) {
        count_ = 0;
        pieces_.emplace_back(&room().spawn(bridge_piece, {x_set, y}, depth));
        x_set += cell * facing();
    }
    stop_ = meets_wall(room(), ahead(12));
    if (stop_) set_timer(0, frames_out);
}

void TongueTip::pull_back() {
    x -= tip_speed * facing();
    for (const Handle<>& piece : pieces_) {
        if (piece && has_passed(*piece)) piece->remove();
    }
    std::erase_if(pieces_, [](const Handle<>& piece) { return !piece; });
    if (TongueBase* base = room().find(trap_toung, ahead(0))) {
        base->close();
        remove();
    }
}

bool TongueTip::has_passed(const Instance& piece) const {
    constexpr double reach = 8;  // units behind the tip within which it takes up a piece
    const Box box = piece.box();
    return facing() > 0 ? box.right >= x - reach : box.left <= x + reach;
}

void TongueTip::on_remove() {
    for (const Handle<>& piece : pieces_) {
        if (piece) piece->remove();
    }
    pieces_.clear();
}

}  // namespace

void add_tongue_bridges(Catalog& catalog) {
    catalog.add(trap_toung, trap_toung_right, trap_toung_am, bridge_piece, block_jump_on_toung);
}

}  // namespace driftpop
