#pragma once

#include <string_view>

namespace driftpop {

/// Where diagnostics go, a line a call. This one drops them.
class Log {
public:
    virtual ~Log() = default;

    virtual void debug(std::string_view /*line*/) {}
    /// Something has failed and the game goes on.
    virtual void warn(std::string_view /*line*/) {}
};

}  // namespace driftpop
