#pragma once

#include <string_view>

namespace driftpop {

class Game;
struct AsyncResult;

/// Asks for the cloud's copy of the save. It becomes the one awaited download.
void request_download(Game& game);

/// What a result means to someone who waits for a download.
struct Download {
    enum class Outcome {
        unrelated,      ///< not the answer to a cloud request
        other_request,  ///< the answer to an upload, or to a download that is no longer awaited
        copy,
        no_copy,  ///< the cloud says that it holds none
        no_text,  ///< a success that says nothing about a copy
        not_signed_in,
        pending,
        failed,
    };

    Outcome outcome;
    std::string_view text;  ///< of the copy; it lies in the result
};

/// The awaited result ends the wait, so it counts as another request's for whoever gets it next.
Download take_download(Game& game, const AsyncResult& result);

/// Makes the staged copy the save, with the control layout that is in memory, and tells whether it did.
/// The settings have to be loaded before anything else is saved.
bool restore_from_cloud(Game& game);

}  // namespace driftpop
