#pragma once

#include <string>

#include "engine/log.hpp"

namespace driftpop {

/// A line as it may be shown on a terminal. Much of what the game writes down comes from outside, such
/// as a file's text or a folder's name, and printed raw, control characters in it could clear the
/// screen, set the terminal's title or start a line that looks like one of the game's. Each of them,
/// each byte that is no part of UTF-8 and the backslash are written as escapes ("\x1b", "\\").
std::string printable(std::string_view line);

/// Writes warnings to the standard error stream, and debug lines too when DRIFTPOP_DEBUG is set, each
/// made printable.
class ConsoleLog : public Log {
public:
    ConsoleLog();

    void debug(std::string_view line) override;
    void warn(std::string_view line) override;

private:
    bool shows_debug_;
};

}  // namespace driftpop
