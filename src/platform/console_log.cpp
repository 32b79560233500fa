#include "platform/console_log.hpp"

#include <cstdlib>
#include <iostream>

namespace driftpop {

ConsoleLog::ConsoleLog() : shows_debug_(std::getenv("DRIFTPOP_DEBUG") != nullptr) {}

void ConsoleLog::debug(std::string_view line) {
    if (shows_debug_) std::cerr << line << '\n';
}

void ConsoleLog::warn(std::string_view line) {
    std::cerr << "driftpop: " << line << '\n';
}

}  // namespace driftpop
