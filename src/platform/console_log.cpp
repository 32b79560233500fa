#include "platform/console_log.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace driftpop {
namespace {

/// The length of the UTF-8 sequence of a printable character that starts `text`, or 0 when it starts
/// with anything else: a control character, a byte that is no part of UTF-8, a sequence that is cut
/// short, too long for its character or a surrogate, or a control character of the second set.
std::size_t printable_character(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x20 || lead == 0x7f) return 0;
    if (lead < 0x80) return 1;
    struct Range {
        unsigned char lowest_lead, highest_lead, lowest_second, highest_second;
        std::size_t length;
    };
    static constexpr Range ranges[] = {
        {0xc2, 0xc2, 0xa0, 0xbf, 2},  // below U+00A0 lie the controls of the second set
        {0xc3, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3},
        {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3},  // beyond lie the surrogates
        {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4},
        {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
    };
    for (const Range& range : ranges) {
        if (lead < range.lowest_lead || lead > range.highest_lead) continue;
        if (text.size() < range.length || byte(1) < range.lowest_second || byte(1) > range.highest_second) {
            return 0;
        }
        for (std::size_t i = 2; i < range.length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
        }
        return range.length;
    }
    return 0;
}

}  // namespace

std::string printable(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    while (!line.empty()) {
        std::size_t length = printable_character(line);
        if (line.front() == '\\') {
            shown += "\\\\";
            length = 1;
        } else if (length == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(line.front()));
            length = 1;
        } else {
            shown += line.substr(0, length);
        }
        line.remove_prefix(length);
    }
    return shown;
}

ConsoleLog::ConsoleLog() : shows_debug_(std::getenv("DRIFTPOP_DEBUG") != nullptr) {}

void ConsoleLog::debug(std::string_view line) {
    if (shows_debug_) std::cerr << printable(line) << '\n';
}

void ConsoleLog::warn(std::string_view line) {
    std::cerr << "driftpop: " << printable(line) << '\n';
}

}  // namespace driftpop
