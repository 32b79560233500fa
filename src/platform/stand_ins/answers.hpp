#pragma once

#include <toml++/toml.h>
#include <optional>
#include <string>

namespace driftpop {

class Log;

/// What the consent form answers, where a tester wants it to go wrong.
struct ConsentQuirks {
    std::optional<std::string> error;   ///< every answer carries it
    std::optional<std::string> status;  ///< in place of the player's choice
};

/// Ways in which a cloud service answers that a tester can ask for, to see how the game copes.
struct CloudQuirks {
    enum class Stray {
        none,
        another_request,  ///< the answer to a request that nobody waits for
        without_id,
    };

    std::optional<double> download_status;  ///< every download is answered with it
    bool omits_status = false;              ///< a download's answer has no "status" at all
    bool omits_copy = false;                ///< a download that succeeds says nothing of a copy
    bool sign_in_fails = false;
    Stray stray = Stray::none;  ///< a cloud result that comes just before each download's answer
};

/// What stand-ins.toml asks of the stand-ins. Each line that it leaves at its default is absent.
struct StandInAnswers {
    bool in_eea = false;
    bool under_age = false;
    /// The remote database's values: a table for each path, holding numbers, texts and lists of them.
    toml::table remote;
    bool in_one_answer = false;  ///< the first request for a path brings all of its values
    ConsentQuirks consent;
    CloudQuirks cloud;
};

/// Reads the whole file at once, and names in a warning each key that means nothing and each value of
/// the wrong type, with its line. What it names is left out.
StandInAnswers read_stand_in_answers(const toml::table& file, Log& log);

}  // namespace driftpop
