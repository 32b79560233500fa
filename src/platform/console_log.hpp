#pragma once

#include "engine/log.hpp"

namespace driftpop {

/// Writes warnings to the standard error stream, and debug lines too when DRIFTPOP_DEBUG is set.
class ConsoleLog : public Log {
public:
    ConsoleLog();

    void debug(std::string_view line) override;
    void warn(std::string_view line) override;

private:
    bool shows_debug_;
};

}  // namespace driftpop
