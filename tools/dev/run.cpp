/*
 * Plays a room for a number of frames, from a recording or from live input, and reports on it. One
 * function advances the game by a frame, traces the chosen kinds and collects views; the window's
 * host or a plain loop calls it until it returns false. Pictures are saved after the last frame,
 * from draw lists recorded on the way, and the summary is printed last.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "baked/pictures.hpp"
#include "dev/commands.hpp"
#include "dev/labels.hpp"
#include "dev/offscreen.hpp"
#include "dev/session.hpp"
#include "platform/console_log.hpp"
#include "platform/host.hpp"

namespace driftpop::command {
namespace {

/// Frames side by side at a third of their size, for looking at motion.
class ContactSheet {
public:
    void add(DrawList view, long frame) {
        // Each view is kept as a whole draw list until the sheet is saved, so the limit also
        // bounds memory.
        if (views_.size() == most_views) {
            throw std::runtime_error(fmt::format("--shot-every: more than {} views", most_views));
        }
        Canvas canvas(&view.overlay, {0, 0, view.overlay_size.x, view.overlay_size.y}, 0);
        const std::string number = std::to_string(frame);
        // The view is shrunk by pixels_per_unit on the sheet, so the number is drawn larger by as
        // much to stay readable.
        const Vec2 size = label_area(number, {}).size() * pixels_per_unit;
        const Vec2 corner{(view.overlay_size.x - size.x) / 2, 0};
        canvas.rectangle({corner.x, corner.y, size.x, size.y}, colour::black);
        canvas.text(number_font_, number, corner + Vec2{2, 1} * pixels_per_unit);
        views_.push_back(std::move(view));
    }

    void save_png(const std::string& path) const {
        if (views_.empty()) throw std::runtime_error("--shot-every: the run is too short for a view");
        const int count = static_cast<int>(views_.size());
        // The last view sets the size for all, so the views of one sheet should share an overlay
        // size.
        const Vec2 size = views_.back().overlay_size / pixels_per_unit;
        const auto corner = [&](int column, int row) {
            return Vec2{column * (size.x + gap), row * (size.y + gap)};
        };
        // Six views make 4 columns and 5 / 4 + 1 = 2 rows. The gap after the last column and row
        // is taken off again.
        Offscreen sheet(corner(std::min(count, columns), (count - 1) / columns + 1) - Vec2{gap, gap},
                        palette());
        Offscreen screen(size, palette());
        for (int i = 0; i < count; ++i) {
            screen.draw(views_[i]);
            sheet.paste(screen, corner(i % columns, i / columns));
        }
        sheet.save_png(path);
    }

private:
    static constexpr std::size_t most_views = 400;
    static constexpr int columns = 4;
    static constexpr double gap = 4;  // pixels

    Font number_font_{"numbers", label_font().glyphs, label_font().advances, pixels_per_unit};
    std::vector<DrawList> views_;
};

std::vector<const Kind*> find_kinds(const Catalog& catalog, const std::vector<std::string>& names) {
    std::vector<const Kind*> kinds;
    for (const std::string& name : names) {
        kinds.push_back(catalog.kind(name));
        if (!kinds.back()) throw std::runtime_error(fmt::format("--trace: there is no kind '{}'", name));
    }
    return kinds;
}

void trace(Session& session, const Kind& kind) {
    for (const Instance* instance : session.room().all(kind)) {
        // Keeps each line true to the name printed: an instance of another kind that all() also
        // yields is passed over.
        if (instance->kind() != kind) continue;
        fmt::print("{} {} {:.3f} {:.3f}\n", session.frames(), kind.name(), instance->x, instance->y);
    }
}

}  // namespace

void run(const RunRequest& request) {
    const Assets assets;
    const auto room = load_room_argument(assets, request.room);
    const std::vector<const Kind*> traced = find_kinds(assets.catalog(), request.traced);
    const Recording recording = request.input.empty() ? Recording{} : read_recording(request.input);
    const bool by_hand = request.window && request.input.empty();
    // An explicit count wins, even over a recording's length; past its end the playback gives
    // empty input. By hand there is no limit, and with neither a window nor a recording the count
    // is 0.
    const long frames =
        request.frames.value_or(by_hand ? std::numeric_limits<long>::max() : recording.frames());
    if (frames == 0 && !request.shot.empty()) throw std::runtime_error("--shot needs --frames or --input");

    SessionSetup setup{
        .room = room, .seed = request.seed.value_or(recording.seed), .data_dir = request.data_dir};
    if (request.phone) setup.device = Device::phone(request.phone->x, request.phone->y);
    ConsoleLog log;
    // Declared after the log and before the session, so it is destroyed after the session that
    // uses its system and before the log it was given.
    std::optional<Host> host;
    if (request.window) setup.services.system = host.emplace(assets, log, setup.device, false).system();

    Session session(assets, std::move(setup));
    Game& game = session.game();
    Playback playback(recording);
    ContactSheet contact_sheet;
    const auto run_frame = [&](const Input& live) {
        // Frames count from 1, so a limit of 80 plays frames 1 to 80. On the sheet, a start of 100
        // and a step of 50 take 100, 150, 200 and so on.
        const long frame = session.frames() + 1;
        if (frame > frames) return false;
        const bool on_sheet = request.shot_every > 0 && frame >= request.shot_from &&
                              (frame - request.shot_from) % request.shot_every == 0;
        // Set before the frame runs, since the draw list is read right after it. The last frame is
        // included for the single picture saved at the end.
        game.records_drawing = request.window || on_sheet || frame == frames;
        // With a recording, live input is ignored even in a window, so that the run follows the
        // recording.
        session.frame(by_hand ? live : playback.next());
        for (const Kind* kind : traced) trace(session, *kind);
        if (on_sheet) contact_sheet.add(game.draw_list(), frame);
        return true;
    };
    if (host) {
        host->play(game, run_frame);
    } else {
        // The loop has no body: the call in its condition does the work.
        while (run_frame({})) {
        }
    }

    if (request.shot_every > 0) {
        contact_sheet.save_png(request.shot);
    } else if (!request.shot.empty()) {
        Offscreen screen(game.overlay_size, palette());
        screen.draw(game.draw_list());
        screen.save_png(request.shot);
    }
    fmt::print("{}\n", session.summary());
}

}  // namespace driftpop::command
