/*
 * Turns the text of a recording into stretches and back, and hands stretches out one frame at a
 * time. Text is cut into lines and words; a line either sets the seed or becomes one stretch. The
 * word parsers report faults as std::invalid_argument without knowing where they are, and
 * parse_recording adds the file and line. Parsing and appending both keep each stretch at one
 * frame or more, which playback relies on.
 */
#include "dev/recording.hpp"

#include <fmt/format.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "dev/numbers.hpp"
#include "platform/disk_files.hpp"

namespace driftpop {
namespace {

constexpr char back_sign = '<';

bool is_letter_or_digit(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

Vec2 parse_point(std::string_view word) {
    const std::size_t comma = word.find(',');
    if (comma == word.npos) throw std::invalid_argument("a pointer is written @X,Y");
    // The word starts with @, so the comma is at index 1 or later and comma - 1 cannot wrap. In
    // @552,288 it is at index 4: characters 1 to 3 give 552, those from 5 on 288.
    return {parse_number<double>(word.substr(1, comma - 1), "a coordinate"),
            parse_number<double>(word.substr(comma + 1), "a coordinate")};
}

KeySet parse_keys(std::string_view word) {
    KeySet keys;
    for (const char sign : word) {
        // Checked before the sign is used as a key code: a byte outside ASCII can be negative as a
        // char.
        if (sign != back_sign && !is_letter_or_digit(sign)) {
            throw std::invalid_argument(fmt::format("'{}' is not a key: use A to Z, 0 to 9 or <", sign));
        }
        keys.set(sign == back_sign ? back_key : sign);
    }
    return keys;
}

// Needs at least one word. Keys of several words add up, so `6 D K` holds the same as `6 DK`.
Recording::Stretch parse_stretch(const std::vector<std::string>& words) {
    Recording::Stretch stretch{.frames = parse_number<int>(words[0], "a number of frames")};
    if (stretch.frames < 1) throw std::invalid_argument("a line lasts at least one frame");
    if (words.size() == 1) throw std::invalid_argument("the keys are missing: write - for none");
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].starts_with('@')) {
            stretch.touches.push_back(parse_point(words[i]));
        } else if (words[i] != "-") {
            stretch.keys |= parse_keys(words[i]);
        }
    }
    return stretch;
}

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

long Recording::frames() const {
    long sum = 0;
    for (const Stretch& stretch : stretches) sum += stretch.frames;
    return sum;
}

void Recording::append(const Input& input, int frames) {
    if (frames < 1) return;
    // Equal input lengthens the last stretch: two frames of D and one of nothing make stretches of
    // 2 and 1. A new stretch starts at 0 because the frames are added below in either case.
    if (stretches.empty() || stretches.back().keys != input.keys ||
        stretches.back().touches != input.touches) {
        stretches.push_back({0, input.keys, input.touches});
    }
    stretches.back().frames += frames;
}

Recording parse_recording(std::string_view text, const std::string& file_name) {
    Recording recording;
    std::istringstream lines{std::string(text)};
    int line_number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++line_number;
        const std::vector<std::string> words = words_of(line);
        if (words.empty()) continue;
        try {
            if (words[0] != "seed") {
                recording.stretches.push_back(parse_stretch(words));
            } else if (words.size() == 2 && recording.stretches.empty()) {
                // A second seed line before the first stretch replaces the seed.
                recording.seed = parse_number<std::uint64_t>(words[1], "a seed");
            } else {
                throw std::invalid_argument("the seed is one number and comes before the keys");
            }
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file_name, line_number, error.what()));
        }
    }
    return recording;
}

Recording read_recording(const std::string& path) {
    return parse_recording(read_whole_file(path), path);
}

std::string to_text(const Recording& recording) {
    std::string text = fmt::format("seed {}\n", recording.seed);
    for (const Recording::Stretch& stretch : recording.stretches) {
        std::string held;
        // Codes rise, so K, D and 1 held together are written 1DK.
        for (int code = 0; code <= 'Z'; ++code) {
            if (stretch.keys[code] && is_letter_or_digit(code)) held += static_cast<char>(code);
        }
        if (stretch.keys[back_key]) held += back_sign;
        for (const Vec2 touch : stretch.touches) {
            held += fmt::format("{}@{},{}", held.empty() ? "" : " ", touch.x, touch.y);
        }
        text += fmt::format("{} {}\n", stretch.frames, held.empty() ? "-" : held);
    }
    return text;
}

void write_recording(const Recording& recording, const std::string& path) {
    replace_file(path, to_text(recording));
}

Input Playback::next() {
    if (finished()) return {};
    const Recording::Stretch& stretch = recording_.stretches[stretch_];
    // A stretch of 3 frames is left on the third call. One of 0 frames would never match, since
    // played_ is already 1 at the first check.
    if (++played_ == stretch.frames) {
        ++stretch_;
        played_ = 0;
    }
    return {.keys = stretch.keys, .touches = stretch.touches};
}

}  // namespace driftpop
