/*
 * Draws one frame of a picture by running its statements against the layer that `target_` points
 * to. `paint` sets that layer, and the runner hands statements to `perform`, which filters `frame`
 * blocks, composes parts, pictures and groups, and leaves the rest to the brushes. Parts and
 * groups are painted on a boundless layer of their own through a nested `paint`, then placed on
 * the outer one. `scope_` is shared along the way, so whatever is pushed for a statement has to be
 * popped again.
 */
#include "bake/painter.hpp"

#include <algorithm>
#include <utility>

#include "bake/brushes.hpp"
#include "bake/studio.hpp"

namespace driftpop::bake {
namespace {

// Both ends belong to the range.
struct FrameRange {
    int first;
    int last;
};

/// Reads "3" or "3..6".
FrameRange read_range(const std::string& written, const Scope& scope) {
    const std::string word = expand(written, scope);
    const std::size_t dots = word.find("..");
    // Without dots, `dots` is `npos` and the whole word is taken: "3" gives 3 to 3, "3..6" gives 3
    // to 6.
    const int first = whole(evaluate(word.substr(0, dots), scope));
    return {first, dots == word.npos ? first : whole(evaluate(word.substr(dots + 2), scope))};
}

}  // namespace

int frames_named_in(const std::vector<Statement>& block, const Scope& scope) {
    int frames = 1;
    for (const Statement& statement : block) {
        if (statement.verb != "frame") continue;
        for (const std::string& word : statement.words) {
            // Frames count from 0, so "0..2" and "5" together make 6. Blocks nested in other
            // statements are not searched.
            frames = std::max(frames, read_range(word, scope).last + 1);
        }
    }
    return frames;
}

Painter::Painter(Studio& studio, Scope scope, int frame, int frames)
    : Runner(studio.templates(), std::move(scope)), studio_(studio), frame_(frame) {
    // Frame 1 of 4 has f = 1, t = 0.25 and u = 1/3. Over the frames t stops short of 1, which
    // suits loops, while u reaches it on the last frame. The inner `max` avoids dividing by zero
    // for a single frame, where u is 0.
    scope_.push_back(number_variable("f", frame));
    scope_.push_back(number_variable("t", static_cast<double>(frame) / frames));
    scope_.push_back(number_variable("u", frame / std::max(frames - 1.0, 1.0)));
}

Layer Painter::paint(Layer layer, const std::vector<Statement>& block, const Scope& variables) {
    // Calls nest, so the outer target is remembered and put back. `layer` is this call's own copy
    // and lives until the block has run.
    Layer* const outer = std::exchange(target_, &layer);
    run_with(variables, block);
    target_ = outer;
    return layer;
}

void Painter::perform(const Statement& statement) {
    // Handled before any Arguments are made, since the words of `frame` are ranges. Its block
    // draws straight on the current target.
    if (statement.verb == "frame") {
        if (is_for_this_frame(statement)) run(statement.block);
        return;
    }
    if (statement.verb != "group") expect_no_block(statement);
    if (statement.verb == "scatter") return scatter(statement);

    Arguments call(statement, scope_);
    if (statement.verb == "put") {
        put(call);
    } else if (statement.verb == "group") {
        group(statement, call);
    } else if (!apply_brush({statement, call, studio_.palette(), studio_.typeface(), *target_})) {
        throw Mistake("unknown statement " + cite(statement.verb));
    }
    call.finish();
}

bool Painter::is_for_this_frame(const Statement& frame_block) const {
    // A `frame` without words matches no frame, and neither does a range that runs backwards.
    return std::ranges::any_of(frame_block.words, [&](const std::string& word) {
        const FrameRange range = read_range(word, scope_);
        return frame_ >= range.first && frame_ <= range.last;
    });
}

Painter::Drawing Painter::fetch(const std::string& name, Arguments& call) {
    // A part hides a picture of the same name.
    const Definition* part = studio_.part(name);
    if (!part) {
        const BakedPicture& picture = studio_.picture(name);
        // Rounded down first, as `whole` alone would turn 2.9 into 3. Frame 5 of a picture with 4
        // frames is frame 1.
        const int frame = wrapped(whole(std::floor(call.number("frame", frame_))), picture.facts.frames);
        return {picture.frame(frame),
                picture.has_origin ? std::optional(picture.facts.origin) : std::nullopt};
    }
    const Scope variables = bind(*part, call);
    // The part's origin may use its parameters, so it is read in a copy of the scope with these
    // added at the end, where they hide older names.
    Scope inside = scope_;
    inside.insert(inside.end(), variables.begin(), variables.end());
    const Statement& declaration = *part->statement;
    const auto origin = blaming(declaration.file, declaration.line,
                                [&] { return Arguments(declaration, inside).pair("origin"); });
    return {paint({}, declaration.block, variables), origin};
}

void Painter::put(Arguments& call) {
    const std::string name = call.word();
    const Vec2 place = call.words_left() > 0 ? call.point() : Vec2{};
    Drawing drawing = fetch(name, call);
    Placement(call, studio_.palette()).put(*target_, std::move(drawing.layer), drawing.origin, place);
}

void Painter::group(const Statement& statement, Arguments& call) {
    const Vec2 place = call.words_left() > 0 ? call.point() : Vec2{};
    // `paint` restores `target_` before it returns, so the outer layer is meant whichever argument
    // is evaluated first.
    Placement(call, studio_.palette()).put(*target_, paint({}, statement.block), {}, place);
}

void Painter::scatter(const Statement& statement) {
    // The arguments are read anew for each copy, since they may depend on `i`.
    for (int i = 0, count = 1; i < count; ++i) {
        scope_.push_back(number_variable("i", i));
        Arguments call(statement, scope_);
        const std::string name = call.word();
        const Vec2 corner = call.point();
        const Vec2 size = call.point();
        count = call.integer();
        const double seed = call.number("seed", 0);
        // The last key tells x from y; with equal keys all copies would lie on one diagonal. The
        // same seed gives the same places each time.
        const Vec2 place =
            corner + Vec2{size.x * noise({seed, 1.0 * i, 0}), size.y * noise({seed, 1.0 * i, 1})};
        Drawing drawing = fetch(name, call);
        const Placement placement(call, studio_.palette());
        if (i < count) placement.put(*target_, std::move(drawing.layer), drawing.origin, place);
        call.finish();
        scope_.pop_back();
    }
}

}  // namespace driftpop::bake
