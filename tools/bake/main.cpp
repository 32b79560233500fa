/*
 * Turns the command line into either a folder of generated C++ or a PNG sheet of pictures. The
 * words are sorted into a Command, the assets are read into a Studio, and one of two writers takes
 * its results from there. Problems are thrown from wherever they occur and end in `main`, which
 * prints the message and returns 1.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bake/generate.hpp"
#include "bake/sheet.hpp"

namespace driftpop::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: driftpop-bake sheet OUT.png [PATTERN] [--scale N] [--boxes] [--assets DIR]\n"
    "       driftpop-bake code OUT_DIR [--assets DIR]";

// `words` holds what is not an option: the subcommand, then its operands. The macro for the
// default folder has to be defined when this is compiled.
struct Command {
    std::vector<std::string> words;
    fs::path assets = DRIFTPOP_ASSETS;
    SheetStyle style;
};

Command read_command(const std::vector<std::string>& words) {
    Command command;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option that lacks its value falls through to the "--" branch below and brings up the
        // usage.
        const bool has_value = i + 1 < words.size();
        if (words[i] == "--boxes") {
            command.style.boxes = true;
        } else if (words[i] == "--scale" && has_value) {
            // Rounded before the range is checked, so 0.5 passes as 1 and 0.4 fails as 0.
            command.style.scale = whole(evaluate(words[++i], {}));
            if (command.style.scale < 1 || command.style.scale > 32) throw Mistake("the scale is 1 to 32");
        } else if (words[i] == "--assets" && has_value) {
            command.assets = words[++i];
        } else if (words[i].starts_with("--")) {
            throw Mistake(usage);
        } else {
            command.words.push_back(words[i]);
        }
    }
    return command;
}

std::string read_file(const fs::path& path) {
    // Binary, as in `write_code`, which compares the old file with the new text byte for byte.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Mistake(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), {}};
}

Sources read_sources(const fs::path& assets) {
    const auto read = [&](const fs::path& path) {
        // Names start with "assets" whichever folder was given, and `write_sheet` relies on that
        // when it cuts the prefix off.
        return SourceFile{("assets" / path.lexically_relative(assets)).string(), read_file(path)};
    };
    Sources sources{read(assets / "palette.txt"), read(assets / "typeface.txt")};
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "pictures")) {
        if (entry.path().extension() == ".pix") paths.push_back(entry.path());
    }
    // Directories are listed in no particular order; sorting makes the result the same from run to
    // run.
    std::ranges::sort(paths);
    for (const fs::path& path : paths) sources.pictures.push_back(read(path));
    return sources;
}

/// A file that stays the same keeps its date, so that the build recompiles nothing for it.
void write_code(Studio& studio, const fs::path& folder) {
    for (const SourceFile& file : generate_code(studio)) {
        const fs::path path = folder / file.name;
        if (fs::exists(path) && read_file(path) == file.text) continue;
        fs::create_directories(path.parent_path());
        // Flushed within the test, since an error that only came up when the stream closes would
        // go unnoticed.
        if (!(std::ofstream(path, std::ios::binary) << file.text << std::flush)) {
            throw Mistake(path.string() + ": cannot be written");
        }
    }
}

void write_sheet(Studio& studio, const fs::path& path, const std::string& pattern, const SheetStyle& style) {
    constexpr std::string_view root = "assets/pictures/";
    std::vector<Picture> pictures;
    for (const auto& [name, file] : studio.pictures()) {
        // The pattern may fit the picture's name or its file below "assets/pictures/", such as
        // "town/mill.pix".
        if (matches(pattern, name) || matches(pattern, std::string(file.substr(root.size())))) {
            pictures.push_back(studio.picture(name).view());
        }
    }
    if (pictures.empty()) throw Mistake("no picture matches " + cite(pattern));
    // Pointers are taken only once `pictures` is complete, because a growing vector moves its
    // elements.
    std::vector<const Picture*> shown;
    shown.reserve(pictures.size());
    for (const Picture& picture : pictures) shown.push_back(&picture);

    // Kept in a variable because the sheet is drawn from a view of its glyphs. The palette must
    // name a single colour "white".
    const BakedFont labels = make_font("labels", studio.typeface(), {studio.palette().colour("white")});
    const Picture glyphs = labels.glyphs.view();
    // A bare "out.png" has no folder to make.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    save_png(draw_sheet(shown, studio.palette().colours(), {glyphs.name, &glyphs, labels.advances}, style),
             path);
}

void run(const Command& command) {
    const std::vector<std::string>& words = command.words;
    // The size is tested first, so that `words[0]` exists. A wrong command ends in the usage
    // before any asset is read.
    const bool code = words.size() == 2 && words[0] == "code";
    const bool sheet = (words.size() == 2 || words.size() == 3) && words[0] == "sheet";
    if (!code && !sheet) throw Mistake(usage);

    Studio studio(read_sources(command.assets));
    if (code) write_code(studio, words[1]);
    if (sheet) write_sheet(studio, words[1], words.size() == 3 ? words[2] : ".", command.style);
}

}  // namespace
}  // namespace driftpop::bake

int main(int argc, char** argv) {
    try {
        driftpop::bake::run(driftpop::bake::read_command({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        // Goes through "%s" so that a percent sign in the message is printed as it stands.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
