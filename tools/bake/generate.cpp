/*
 * Writes pictures, fonts and the palette as C++ source text, held in memory for the caller to
 * save. Code gathers in one Module per picture area, and the last loop wraps each module into a
 * header and a source file. The index of pictures is built while the map holds only areas, because
 * it includes a header for each entry. Definitions count on the `extern` declarations in the
 * headers, since a `const` at namespace level is otherwise hidden from other source files.
 */
#include "bake/generate.hpp"

#include <fmt/core.h>

namespace driftpop::bake {
namespace {

constexpr std::string_view notice = "// Baked from assets/. Edit the sources there, not this file.\n";

/// The folder right below "pictures/".
std::string area_of(std::string_view file) {
    constexpr std::string_view root = "pictures/";
    // The last match counts, so a folder further up may also be called "pictures":
    // "assets/pictures/town/mill.pix" gives "town".
    if (const std::size_t found = file.rfind(root); found != file.npos) {
        file.remove_prefix(found + root.size());
    }
    return std::string(file.substr(0, file.find('/')));
}

/// String literals compile many times faster than lists of numbers.
std::string byte_array(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t bytes_a_line = 256;
    // The literal's closing zero makes the array one longer than `bytes`, so its length has to be
    // passed on separately.
    std::string code = fmt::format("static const std::uint8_t {}[] =\n\"", name);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % bytes_a_line == 0) code += "\"\n\"";
        code += '\\';
        for (const int shift : {6, 3, 0}) {
            // Leading zeros of the octal number are left out: 8 becomes \10 and 200 becomes \310,
            // while the last digit is written even for 0. A short escape cannot swallow what
            // follows, as that is a backslash or a quote.
            if (shift == 0 || bytes[i] >> shift != 0) {
                code += static_cast<char>('0' + (bytes[i] >> shift & 7));
            }
        }
    }
    return code + "\";\n";
}

// The pixel array comes first because the Picture's initialiser names it. Doubled braces in the
// format stand for single ones in the result.
std::string picture_code(const std::string& variable, const BakedPicture& baked) {
    const Picture& p = baked.facts;
    return byte_array(variable + "_pixels_", baked.pixels) +
           fmt::format(
               "constinit const Picture {0}{{\"{1}\", {2}, {3}, {4}, {{{5}, {6}}}, {7}, "
               "{{{8}, {9}, {10}, {11}}}, Shape::{12}, {0}_pixels_}};\n\n",
               variable, baked.name, p.width, p.height, p.frames, p.origin.x, p.origin.y, p.speed, p.box.left,
               p.box.top, p.box.right, p.box.bottom, p.shape == Shape::box ? "box" : "pixels");
}

/// A header and its source file.
struct Module {
    // Fits the picture areas; the index and the fonts replace it.
    std::string space = "driftpop::pic";
    std::string includes;  ///< for the source file
    std::string declarations;
    std::string definitions;
};

Module font_module(const Studio& studio) {
    Module module{"driftpop::font"};
    for (const Studio::Entry& entry : studio.fonts()) {
        const BakedFont font = studio.font(entry.name);
        module.declarations += fmt::format("extern const Font {};\n", entry.name);
        module.definitions += picture_code(entry.name + "_glyphs", font.glyphs);
        module.definitions += byte_array(entry.name + "_advances", font.advances);
        // The count is written out from `font.advances`, which leaves out the array's closing
        // zero.
        module.definitions +=
            fmt::format("constinit const Font {0}{{\"{0}\", &{0}_glyphs, {{{0}_advances, {1}}}, {2}}};\n\n",
                        entry.name, font.advances.size(), font.scale);
    }
    return module;
}

Module index_module(const Studio& studio, const std::map<std::string, Module>& areas) {
    Module module{"driftpop"};
    for (const auto& [area, unused] : areas) {
        module.includes += fmt::format("#include \"baked/{}.hpp\"\n", area);
    }
    module.declarations =
        "std::span<const Picture* const> all_pictures();\n"
        "/// Index 0 is clear. Alpha is straight, not premultiplied.\n"
        "std::span<const Colour> palette();\n";

    std::string& code = module.definitions;
    code +=
        "std::span<const Picture* const> all_pictures() {\n    static constexpr const Picture* all[] = {\n";
    for (const Studio::Entry& entry : studio.pictures()) {
        code += fmt::format("        &pic::{},\n", entry.name);
    }
    code += "    };\n    return all;\n}\n\n";
    code += "std::span<const Colour> palette() {\n    static constexpr Colour all[] = {\n";
    // The order must stay as it is: a pixel's ink is the position of its colour in this list.
    for (const Colour c : studio.palette().colours()) {
        code += fmt::format("        {{{}, {}, {}, {}}},\n", c.red, c.green, c.blue, c.alpha);
    }
    code += "    };\n    return all;\n}\n";
    return module;
}

}  // namespace

std::vector<SourceFile> generate_code(Studio& studio) {
    std::map<std::string, Module> modules;
    // Makes the modules from the source files first, so that an area whose files define no picture
    // still gets its header and source.
    for (const SourceFile& file : studio.sources().pictures) modules[area_of(file.name)];

    // Sorted, so that moving a picture within its area leaves the header as it is.
    std::map<std::string, std::string_view> files_by_picture;
    for (const Studio::Entry& entry : studio.pictures()) files_by_picture[entry.name] = entry.file;
    for (const auto& [name, file] : files_by_picture) {
        Module& area = modules[area_of(file)];
        area.declarations += fmt::format("extern const Picture {};\n", name);
        area.definitions += picture_code(name, studio.picture(name));
    }
    // Has to happen before the fonts join the map, or the index would include their header as
    // well.
    Module index = index_module(studio, modules);
    modules["pictures"] = std::move(index);
    modules["fonts"] = font_module(studio);

    std::vector<SourceFile> files;
    for (const auto& [name, module] : modules) {
        files.push_back(
            {fmt::format("baked/{}.hpp", name),
             fmt::format("{}#pragma once\n\n#include \"engine/picture.hpp\"\n\nnamespace {} {{\n{}}}\n",
                         notice, module.space, module.declarations)});
        files.push_back({fmt::format("baked/{}.cpp", name),
                         fmt::format("{}#include \"baked/{}.hpp\"\n{}\nnamespace {} {{\n{}}}\n", notice, name,
                                     module.includes, module.space, module.definitions)});
    }
    return files;
}

}  // namespace driftpop::bake
