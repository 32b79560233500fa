/*
 * Turns parsed picture sources into baked pictures and fonts. Building a Studio parses the files,
 * gathers the templates of all of them and then runs the top level of each, which stores a pointer
 * to every declared statement together with a scope and makes no pixels yet. Painting waits until
 * picture() is first asked for a name; the result is then kept for later requests. Fonts are made
 * afresh at each request.
 */
#include "bake/studio.hpp"

#include <algorithm>

#include "bake/painter.hpp"

namespace driftpop::bake {
namespace {

/// Gives the name under which the statement is now known.
std::string define(Definitions& definitions, const Statement& statement, const Scope& scope) {
    std::string name = statement.words.empty() ? "" : expand(statement.words.front(), scope);
    if (!is_name(name)) throw Mistake(cite(name) + " cannot be the name of a " + statement.verb);
    // On a duplicate, emplace leaves the first definition in place and returns it, which is how
    // the message can tell where that one stands. The definition points at the statement, so the
    // parsed files must outlive it.
    const auto [place, added] = definitions.emplace(name, Definition{&statement, scope});
    if (!added) {
        const Statement& other = *place->second.statement;
        throw Mistake(cite(name) + " is already declared at " + std::string(other.file) + ':' +
                      std::to_string(other.line));
    }
    return name;
}

/// Templates are gathered first, so that a file can use those of a later one.
void gather_templates(const std::vector<Statement>& file, Definitions& templates) {
    // Starts empty for each file, so a template is defined with the constants that stand above it
    // in its own file.
    Scope constants;
    for (const Statement& statement : file) {
        blaming(statement.file, statement.line, [&] {
            if (statement.verb == "template") define(templates, statement, constants);
            if (statement.verb == "let") constants.push_back(let_variable(statement, constants));
        });
    }
}

// Null when the header names no origin, which lets paint() tell that from an origin given as 0,0.
// For a picture of 15 by 9, "centre" gives 7,4 and "feet" gives 7,9, one row below the last row of
// pixels.
std::optional<Vec2> read_origin(Arguments& header, const Picture& facts) {
    const auto word = header.option("origin");
    if (!word) return std::nullopt;
    const double middle = std::floor(facts.width / 2.0);
    if (*word == "centre") return Vec2{middle, std::floor(facts.height / 2.0)};
    if (*word == "feet") return Vec2{middle, static_cast<double>(facts.height)};
    return header.pair_in(*word);
}

Shape read_shape(Arguments& header) {
    const std::string word = header.option("shape").value_or("box");
    if (word != "box" && word != "pixels") throw Mistake("a shape is 'box' or 'pixels'");
    return word == "box" ? Shape::box : Shape::pixels;
}

Layer read_page(Arguments& header, const Picture& facts) {
    const std::string wrap = header.option("wrap").value_or("");
    if (!wrap.empty() && wrap != "x" && wrap != "y" && wrap != "xy") {
        throw Mistake("wrap is 'x', 'y' or 'xy'");
    }
    // "x" passes true and false, "y" false and true, "xy" true twice. These tests look at one end
    // of the word each, so they rely on the check above to refuse anything else.
    return Layer::page(facts.width, facts.height, wrap.starts_with('x'), wrap.ends_with('y'));
}

// The result is relative to the origin and includes its right and bottom edges, while Bounds stop
// one past the last pixel; hence the - 1. With the origin at 8,16, drawn bounds of 2,4,14,16
// become the box -6,-12,5,-1. Edges written in the header are taken as they are, and equal ones
// are allowed.
Box read_box(Arguments& header, const Picture& facts, Bounds drawn) {
    const auto word = header.option("box");
    if (word && *word != "full") {
        const std::vector<double> edges = header.numbers_in(*word);
        if (edges.size() != 4 || edges[0] > edges[2] || edges[1] > edges[3]) {
            throw Mistake("a box is LEFT,TOP,RIGHT,BOTTOM");
        }
        return {edges[0], edges[1], edges[2], edges[3]};
    }
    // Here a word can only be "full". A picture with nothing drawn also takes the whole page, as
    // empty bounds would give a box turned inside out.
    if (word || drawn.empty()) drawn = {0, 0, facts.width, facts.height};
    const Vec2 origin = facts.origin;
    return {drawn.left - origin.x, drawn.top - origin.y, drawn.right - 1 - origin.x,
            drawn.bottom - 1 - origin.y};
}

}  // namespace

/// Runs the top level of a file.
class Studio::Declarer : public Runner {
public:
    Declarer(Studio& studio, std::string_view file)
        : Runner(studio.templates_, {}), studio_(studio), file_(file) {}

private:
    void perform(const Statement& statement) override {
        const std::string& verb = statement.verb;
        if (verb == "template") return;
        if (verb != "picture" && verb != "part" && verb != "font") {
            throw Mistake(cite(verb) + " cannot stand outside a picture or part");
        }
        // Pictures, parts and fonts share one set of names across the files. A part goes on no
        // list, since it is looked up by name alone.
        const std::string name = define(studio_.definitions_, statement, scope_);
        if (verb == "picture") studio_.pictures_.push_back({name, file_});
        if (verb == "font") studio_.fonts_.push_back({name, file_});
    }

    Studio& studio_;
    std::string_view file_;
};

// The palette and the typeface are built from sources_, so that member has to be declared before
// them. Parsing also reads from sources_, not from the parameter, because the statements keep
// views of the file names.
Studio::Studio(Sources sources)
    : sources_(std::move(sources)), palette_(sources_.palette), typeface_(sources_.typeface) {
    for (const SourceFile& file : sources_.pictures) files_.push_back(parse(file));
    for (const auto& file : files_) gather_templates(file, templates_);
    for (std::size_t i = 0; i < files_.size(); ++i) Declarer(*this, sources_.pictures[i].name).run(files_[i]);
}

const Definition* Studio::part(std::string_view name) const {
    const auto found = definitions_.find(name);
    return found != definitions_.end() && found->second.statement->verb == "part" ? &found->second : nullptr;
}

// The reference stays good while further pictures are painted, since a map does not move its
// entries. Mistakes about the name itself leave here without a place, for the caller to add.
const BakedPicture& Studio::picture(const std::string& name) {
    if (const auto done = painted_.find(name); done != painted_.end()) return done->second;
    const auto found = definitions_.find(name);
    if (found == definitions_.end() || found->second.statement->verb != "picture") {
        throw Mistake("unknown part or picture " + cite(name));
    }
    // Fails if this name is still being painted further up the call stack, as when A holds B and B
    // holds A; without it the two would call each other without end.
    if (!on_the_easel_.insert(name).second) throw Mistake(cite(name) + " is put into itself");
    const Statement& statement = *found->second.statement;
    BakedPicture baked = blaming(statement.file, statement.line, [&] { return paint(name, found->second); });
    on_the_easel_.erase(name);
    return painted_[name] = std::move(baked);
}

BakedPicture Studio::paint(const std::string& name, const Definition& definition) {
    const Statement& statement = *definition.statement;
    Scope scope = definition.scope;
    Arguments header(statement, scope);
    header.word();

    BakedPicture baked{.name = name};
    Picture& facts = baked.facts;
    facts.width = header.integer();
    facts.height = header.integer();
    // The block may use w and h, so they join the scope before its frames are counted; n can
    // follow only once the count is known.
    scope.push_back(number_variable("w", facts.width));
    scope.push_back(number_variable("h", facts.height));
    facts.frames =
        header.has("frames") ? whole(header.number("frames", 1)) : frames_named_in(statement.block, scope);
    if (std::min({facts.width, facts.height, facts.frames}) < 1) throw Mistake("the picture has no pixels");
    scope.push_back(number_variable("n", facts.frames));
    const auto origin = read_origin(header, facts);
    baked.has_origin = origin.has_value();
    facts.origin = origin.value_or(Vec2{});
    facts.speed = header.number("speed", 0);
    facts.shape = read_shape(header);
    const Layer blank = read_page(header, facts);

    Bounds drawn;
    // Each frame starts from the same blank page, and its pixels are appended after those of the
    // frame before. The joined bounds make the default box fit the whole animation: columns 2 to 5
    // in one frame and 4 to 9 in the next give 2 to 9.
    for (int frame = 0; frame < facts.frames; ++frame) {
        const Layer page = Painter(*this, scope, frame, facts.frames).paint(blank, statement.block);
        drawn = drawn.joined(page.drawn_bounds());
        baked.pixels.insert(baked.pixels.end(), page.pixels().begin(), page.pixels().end());
    }
    // Needs both the origin and the bounds of the finished frames. It also takes the last option
    // from the header, so finish() has to come after it.
    facts.box = read_box(header, facts, drawn);
    header.finish();
    return baked;
}

// Expects a name from fonts(); for an undeclared one at() throws std::out_of_range, which is not a
// Mistake and gets no place.
BakedFont Studio::font(const std::string& name) const {
    const auto& [statement, scope] = definitions_.at(name);
    Arguments header(*statement, scope);
    return blaming(statement->file, statement->line, [&] {
        header.word();
        const auto outline = header.option("outline");
        const FontStyle style{palette_.colour("white"), header.flag("bold"),
                              outline ? palette_.colour(*outline) : clear, whole(header.number("scale", 1)),
                              whole(header.number("tighten", 0))};
        header.finish();
        return make_font(name, typeface_, style);
    });
}

}  // namespace driftpop::bake
