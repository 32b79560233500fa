/*
 * Plays one room at random for a given number of frames and throws at the first exception or
 * broken invariant, naming room, seed and frame. Each turn of the loop asks the player for an
 * input, passes it to the session, checks the game and then updates the counts for the closing
 * line. Player and session share the request's seed, so changing the order or number of the
 * player's random draws changes the rest of the run.
 */
#include <fmt/format.h>

#include "dev/commands.hpp"
#include "dev/invariants.hpp"
#include "dev/session.hpp"
#include "hero/overlays.hpp"
#include "hero/revival.hpp"

namespace driftpop::command {
namespace {

/// How long it may stay in other rooms before it starts afresh in the one under test.
constexpr int longest_absence = 900;  // frames

/// Makes up input: mostly running, jumping and shooting, and now and then anything at all.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // A choice is held for frames_left_ frames, this one included: with 3, the next two calls
    // repeat it and the third chooses anew. As the count starts at 0, the first call chooses at
    // once.
    Input next(Game& game) {
        if (--frames_left_ <= 0) {
            frames_left_ = random_.whole(1, chance(0.2) ? 90 : 15);
            change_keys();
            change_touches(game.overlay_size);
            change_pad();
        }
        // Results go into a copy, so held_ stays free of them and each is delivered for a single
        // frame, while keys, touches and pads last until the next choice.
        Input input = held_;
        if (chance(0.004)) input.results.push_back(stray_result());
        // On a phone only this revives, and a stray result hardly ever hits on it in time.
        if (game.room().has(kind::game_retry) && chance(0.005)) input.results.push_back(video_watched());
        return input;
    }

private:
    bool chance(double share) { return random_.real(0, 1) < share; }

    // The list must not be empty. A value listed twice is twice as likely.
    template <class Choice>
    Choice one_of(std::initializer_list<Choice> choices) {
        return std::data(choices)[random_.whole(0, static_cast<int>(choices.size()) - 1)];
    }

    void change_keys() {
        held_.keys.reset();
        // The keys are drawn independently, so these two draws hold A and D together in 0.6 * 0.25
        // = 15% of the choices.
        held_.keys['D'] = chance(0.6);
        held_.keys['A'] = chance(0.25);
        held_.keys['K'] = chance(0.45);
        held_.keys['J'] = chance(0.2);
        if (chance(0.2)) held_.keys.set(random_.whole('A', 'Z'));
        if (chance(0.08)) held_.keys.set(random_.whole('0', '9'));
        if (chance(0.02)) held_.keys.set(back_key);
    }

    void change_touches(Vec2 overlay_size) {
        constexpr double beyond = 20;  // pixels: the black bars can be touched too
        const auto anywhere = [&] {
            return Vec2{random_.real(-beyond, overlay_size.x + beyond),
                        random_.real(-beyond, overlay_size.y + beyond)};
        };
        // Another touch follows with a chance of 0.3, so 70% of the choices have none, 21% have
        // one and 9% have more.
        held_.touches.clear();
        while (chance(0.3)) held_.touches.push_back(anywhere());
        held_.hover = chance(0.5) ? std::optional(anywhere()) : std::nullopt;
    }

    void change_pad() {
        for (Pad& pad : held_.pads) {
            if (chance(0.02)) pad = pad.connected ? Pad{} : Pad{true, "Monkey's pad"};
            const int button = random_.whole(pad_button::face_a, pad_button::right);
            // At most one button is held on each pad, and an unconnected pad has none.
            pad.buttons = pad.connected && chance(0.3) ? pad_button::bit(button) : 0;
        }
    }

    static AsyncResult video_watched() {
        return {AsyncResult::Channel::social, {{"id", ad_result_id}, {"type", "rewardedvideo_watched"}}};
    }

    /// Any mixture of the keys that the services use, with values that fit and values that do not.
    AsyncResult stray_result() {
        using Channel = AsyncResult::Channel;
        using Value = AsyncResult::Value;
        // To agree with video_watched() in channel, id and type takes 0.5 * (0.9 * 0.9 * 0.4) *
        // (0.8 * 0.9 * 0.2), about 2.3% of these results. At 0.4% a frame, that is one in some
        // 10,700 frames.
        AsyncResult result{one_of({Channel::social, Channel::social, Channel::cloud, Channel::dialog})};
        const auto perhaps = [&](double share, const char* key, std::initializer_list<Value> values) {
            if (!chance(share)) return;
            result.entries.emplace_back(key, chance(0.9) ? one_of(values) : one_of<Value>({"", -1e300, NAN}));
        };
        perhaps(0.9, "id", {ad_result_id, ad_result_id, -1.0, 0.0, 1.0});
        perhaps(0.8, "type",
                {"interstitial_closed", "interstitial_failed", "rewardedvideo_watched",
                 "rewardedvideo_loadfailed", "consent_status"});
        perhaps(0.7, "status", {-1.0, 0.0, 0.0, 1.0, 2.0, 3.0});
        perhaps(0.1, "error", {"no network"});
        perhaps(0.5, "resultString", {0.0, "[data]\nversion=9000\ncoins=5000\n", "[data\n=\xff"});
        for (const char* key : {"New_Ads_Network", "Ads_count_max", "Run_ads"}) {
            perhaps(0.15, key, {0.0, 1.0, 2.0, 3.0, 99.0});
        }
        return result;
    }

    Random random_;
    Input held_;
    int frames_left_ = 0;
};

/// Counts how often something comes about, to show what a run without a finding has been through.
class Occasions {
public:
    // Counts beginnings, however long each stretch lasts: false, true, true, false, true gives 2.
    void note(bool happening) {
        if (happening && !was_happening_) ++count_;
        was_happening_ = happening;
    }

    int count() const { return count_; }

private:
    int count_ = 0;
    bool was_happening_ = false;
};

}  // namespace

void monkey(const MonkeyRequest& request) {
    const Assets assets;
    SessionSetup setup{
        .room = load_room_argument(assets, request.room), .seed = request.seed, .draws = true, .quiet = true};
    if (request.phone) setup.device = Device::phone(request.phone->x, request.phone->y);

    Monkey player(request.seed);
    std::optional<Session> session(std::in_place, assets, setup);
    int absence = 0;
    Occasions pauses, deaths, revivals;
    std::size_t results = 0;
    for (long frame = 1; frame <= request.frames; ++frame) {
        // The new session has the same setup and seed, but the player's random numbers run on, so
        // it need not repeat the last attempt.
        if (absence > longest_absence) session.emplace(assets, setup);
        std::optional<std::string> finding;
        try {
            const Input input = player.next(session->game());
            results += input.results.size();
            session->frame(input);
            finding = broken_invariant(session->game());
        } catch (const std::exception& error) {
            finding = error.what();
        }
        // Thrown outside the try block, whose handler would otherwise catch it as another finding.
        if (finding) {
            throw std::runtime_error(fmt::format("{}, seed {}, frame {}: {}", session->room().name(),
                                                 request.seed, frame, *finding));
        }
        // Fetched after the frame, which may have led into another room.
        Room& room = session->room();
        absence = room.name() == setup.room->name ? 0 : absence + 1;
        pauses.note(room.has(kind::game_pause));
        deaths.note(room.has(kind::game_retry));
        const Revival* revival = room.first(kind::char_respawn);
        revivals.note(revival && revival->char_add_hp);
    }
    fmt::print("{}: no finding in {} frames; pauses={} deaths={} revivals={} results={}\n", setup.room->name,
               request.frames, pauses.count(), deaths.count(), revivals.count(), results);
}

}  // namespace driftpop::command
