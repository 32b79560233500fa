/*
 * Starts the opener program with an address as its argument and learns later whether it worked.
 * open remembers each process it starts, and take_failures polls them, so it must be called
 * repeatedly for ended processes to be collected.
 */
#include "platform/browser.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace driftpop {

// SDL_OpenURL would be shorter, but it reports success whatever happens.
void Browser::open(const std::string& address) {
    const bool is_local_page = address.starts_with("file:///") && address.ends_with(".html");
    if (!address.starts_with("https://") && !address.starts_with("http://") && !is_local_page) {
        return report(address, "it is not a web address");
    }
    // The argument array needs writable characters, which the constant address cannot give.
    std::string argument = address;
    char* const arguments[] = {opener_.data(), argument.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, opener_.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) return report(address, opener_ + ": " + std::strerror(error));
    running_.push_back({process, address});
}

std::vector<std::string> Browser::take_failures() {
    std::erase_if(running_, [&](const Request& request) {
        int status = 0;
        // A result of 0 means that the process still runs, so it is kept for the next call.
        if (waitpid(request.process, &status, WNOHANG) == 0) return false;
        // The status is nonzero both for a failing exit code and for death by a signal.
        if (status != 0) report(request.address, opener_ + " has failed");
        return true;
    });
    return std::exchange(failures_, {});
}

void Browser::report(const std::string& address, const std::string& reason) {
    failures_.push_back("cannot open " + address + ": " + reason);
}

}  // namespace driftpop
