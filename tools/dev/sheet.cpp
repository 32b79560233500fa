/*
 * Draws the pictures whose names match a pattern onto one labelled sheet and saves it as a PNG
 * file.
 */
#include "bake/sheet.hpp"

#include <stdexcept>

#include "baked/pictures.hpp"
#include "dev/commands.hpp"
#include "dev/labels.hpp"

namespace driftpop::command {

void sheet(const SheetRequest& request) {
    std::vector<const Picture*> shown;
    for (const Picture* picture : all_pictures()) {
        if (bake::matches(request.pattern, std::string(picture->name))) shown.push_back(picture);
    }
    // Thrown before anything is drawn, so a pattern without a match leaves the output file
    // untouched.
    if (shown.empty()) throw std::runtime_error("no picture matches '" + request.pattern + "'");
    const bake::SheetStyle style{.scale = request.scale, .boxes = true};
    bake::save_png(bake::draw_sheet(shown, palette(), label_font(), style), request.file);
}

}  // namespace driftpop::command
