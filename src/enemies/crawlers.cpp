#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "core/level_kinds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/patrol.hpp"

/// A thorny beetle goes round four forms: it crawls under a ceiling, drops on its back, crawls along
/// the floor and flies up again. Each form makes the next and hands on its direction.
namespace driftpop {
namespace {

constexpr int form_frames = 150;
constexpr double ceiling_speed = 0.5;  // units a frame
constexpr double floor_speed = 0.25;
constexpr Vec2 edge_reach{2, 5};
constexpr Vec2 letting_go{0, 18};  ///< from a hanging crawler's position to a dropping one's, at its feet

class Crawler : public Creature {
public:
    Crawler(const Defeat& defeat, double speed) : Creature(defeat), patrol_{speed} {}

    void create() override { change_after(form_frames); }
    void change_after(int frames) { set_timer(0, frames); }

protected:
    /// The new form keeps its own pace.
    template <class Form>
    void become(const KindOf<Form>& form, Vec2 at) {
        Crawler& next = room().spawn(form, at, depth);
        next.patrol_.speed = std::copysign(next.patrol_.speed, patrol_.speed);
        remove();
    }

    Patrol patrol_;
};

class CeilingCrawler : public Crawler {
public:
    CeilingCrawler() : Crawler({&pic::spr_crapy_caught, Flash::faces_right, {0, 9}, {0, 9}}, ceiling_speed) {}

    void step() override {
        patrol_.turn_at_markers(*this);
        patrol_.turn_at_walls(*this);
        patrol_.turn_at_ceiling_ends(*this, edge_reach);
        body().set_velocity_x(patrol_.speed);
        burst_if_defeated();
    }

    void on_timer(int id) override;
};

/// Helpless, and so the only form that can be stomped.
class DroppedCrawler : public Crawler {
public:
    DroppedCrawler() : Crawler({&pic::spr_crapy_caught}, floor_speed) {}

    void create() override {
        Crawler::create();
        play_at(position(), snd::s_spider, voice_priority);
    }

    void step() override {
        if (room().meets(kind::block_stop_obj, Vec2{box().left, box().bottom})) change_after(marker_frames);
        burst_if_defeated();
        image_speed = 1;
        if (greater(body().velocity().y, 0)) hold_frame(0);
    }

    void on_timer(int id) override;

private:
    static constexpr int marker_frames = 20;  ///< from last touching a marker to getting up
};

class FloorCrawler : public Crawler {
public:
    FloorCrawler() : Crawler({&pic::spr_crapy1_caught, Flash::faces_right}, floor_speed) {}

    void step() override {
        patrol_.turn_at_markers(*this);
        patrol_.turn_at_walls(*this);
        patrol_.turn_at_ledges(*this, edge_reach);
        body().set_velocity_x(patrol_.speed);
        burst_if_defeated();
    }

    void on_timer(int id) override;
};

class RisingCrawler : public Crawler {
public:
    RisingCrawler() : Crawler({&pic::spr_crapy1_caught, Flash::faces_right}, floor_speed) {}

    void create() override {
        Crawler::create();
        play_at(position(), snd::s_fog, voice_priority);
    }

    void step() override;
    void on_timer(int id) override;

private:
    static constexpr double rising_speed = -4;  // units a frame
};

constexpr KindDef thorny = enemy_def.with(trait::always_harmful);
constexpr BodyDef weightless_body{
    .motion = Motion::falling, .shape = creature_shape, .friction = 0, .gravity = 0};

constexpr KindOf<CeilingCrawler> obj_crapy{"obj_crapy", thorny.with(pic::spr_crapy).with(drifting_body)};
constexpr KindOf<DroppedCrawler> obj_crapy_drop{"obj_crapy_drop",
                                                enemy_def.with(pic::spr_crapy_drop).with(walker_body)};
constexpr KindOf<FloorCrawler> obj_crapy1{"obj_crapy1", thorny.with(pic::spr_crapy1).with(walker_body)};
constexpr KindOf<RisingCrawler> obj_crapy_up{"obj_crapy_up",
                                             thorny.with(pic::spr_crapy_up).with(weightless_body)};

void CeilingCrawler::on_timer(int /*id*/) {
    become(obj_crapy_drop, position() + letting_go);
}

void DroppedCrawler::on_timer(int /*id*/) {
    become(obj_crapy1, position());
}

void FloorCrawler::on_timer(int /*id*/) {
    become(obj_crapy_up, position());
}

void RisingCrawler::step() {
    if (const Instance* ceiling = room().find(kind::block, Vec2{box().left, box().top})) {
        become(obj_crapy, {x, ceiling->box().bottom + 1});
    }
    burst_if_defeated();
    body().set_velocity_y(rising_speed);
}

void RisingCrawler::on_timer(int /*id*/) {
    become(obj_crapy_drop, position() + letting_go);
}

/// Starts a crawler with a random first wait, so that neighbours fall out of step.
class CrawlerSpawner : public Actor {
public:
    struct Constants {
        const Kind* form;
    };

    explicit CrawlerSpawner(const Constants& row) : row_(row) {}

    void create() override {
        auto& crawler = static_cast<Crawler&>(room().spawn(*row_.form, position(), depth));
        crawler.change_after(random().whole(50, form_frames));
        remove();
    }

private:
    const Constants& row_;
};

constexpr KindDef spawner{.traits = trait::placeable};
constexpr KindOf<CrawlerSpawner> spawners[] = {
    {"obj_crapy_make", spawner.with(pic::spr_crapy), {&obj_crapy}},
    {"obj_crapy_make1", spawner.with(pic::spr_crapy1), {&obj_crapy1}},
};

}  // namespace

void add_crawlers(Catalog& catalog) {
    catalog.add(obj_crapy, obj_crapy_drop, obj_crapy1, obj_crapy_up, spawners);
}

}  // namespace driftpop
