#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace driftpop {

/// Opens web pages in the user's browser, without a shell and without waiting for it.
class Browser {
public:
    explicit Browser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    /// Only http and https addresses and local HTML files are opened.
    void open(const std::string& address);

    /// A line for each address that has turned out not to open since the last call.
    std::vector<std::string> take_failures();

private:
    struct Request {
        pid_t process;
        std::string address;
    };

    void report(const std::string& address, const std::string& reason);

    std::string opener_;
    std::vector<Request> running_;
    std::vector<std::string> failures_;
};

}  // namespace driftpop
