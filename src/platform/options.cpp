/*
 * Reads the command line into `Options` and finds the default folder for the save. `parse_options`
 * passes the text of --phone to `parse_display`, and mistakes leave all three functions as
 * exceptions for the caller to report.
 */
#include "platform/options.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>
#include <sstream>

namespace driftpop {

Vec2 parse_display(const std::string& text) {
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    constexpr int widest = 4;  // times the height
    int width = 0;
    int height = 0;
    char cross = 0;
    std::istringstream stream(text);
    // "1280x720" is used up by the last number, which sets eof; "1280x720p" leaves the "p" behind
    // and is refused.
    if (!(stream >> width >> cross >> height) || cross != 'x' || !stream.eof()) {
        throw std::invalid_argument("--phone: '" + text + "' is not a size such as 1280x720");
    }
    // As the width is never below the height, these two limits bound both sides. The division
    // rounds down: at a height of 720, a width of 2883 passes and 2884 does not.
    if (height < smallest || width > largest || width < height || width / widest > height) {
        throw std::invalid_argument("--phone: " + text + " is not the display of a phone held sideways");
    }
    return Vec2(width, height);
}

std::optional<Options> parse_options(int argc, const char* const* argv) {
    Options options;
    const auto set_phone = [&](const std::string& text) { options.phone = parse_display(text); };

    CLI::App app("Driftpop: run, jump and blow boubles through three worlds.", "driftpop");
    app.add_option("--data-dir", options.data_dir, "Keep the save here, not in the user's data folder")
        ->type_name("DIR");
    app.add_option_function<std::string>("--phone", set_phone,
                                         "Play as on a phone with a display of this size")
        ->type_name("WxH");
    app.add_option("--cloud", options.cloud_dir, "Let this folder stand in for a cloud account")
        ->type_name("DIR");
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches)");
    app.set_version_flag("--version", "Driftpop " DRIFTPOP_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the text asked for. Real mistakes are no `CLI::Success` and pass on to the
        // caller.
        app.exit(request);
        return std::nullopt;
    }
    return options;
}

std::filesystem::path user_data_folder() {
    const auto folder_in = [](const char* variable) {
        const char* value = std::getenv(variable);
        // `getenv` gives null for an unset variable, and a path must not be built from null.
        return std::filesystem::path(value ? value : "");
    };
    // A relative path here is passed over in favour of HOME, since it would move the save with the
    // working directory.
    if (const auto data = folder_in("XDG_DATA_HOME"); data.is_absolute()) return data / "driftpop";
    if (const auto home = folder_in("HOME"); home.is_absolute()) return home / ".local/share/driftpop";
    throw std::runtime_error("HOME is not set: name a folder for the save with --data-dir");
}

}  // namespace driftpop
