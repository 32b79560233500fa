#pragma once

#include <functional>

#include "core/outside_services.hpp"
#include "engine/async_result.hpp"

/// Small local substitutes for the services that only a phone has, so that every screen of the game can
/// be played on a desktop. None of them uses the network. See README.md in this folder.
namespace driftpop {

class Dialogs;
class Files;
class Log;
struct Options;

/// Hands the game a result in its next frame.
using Post = std::function<void(AsyncResult)>;

/// What the stand-ins work with. All of it must outlive them.
struct StandInSetup {
    Files& data;  ///< the player's data folder
    Log& log;
    Dialogs& dialogs;
    Post post;
};

/// The stand-ins that the command line asks for. Every other service is absent.
OutsideServices stand_ins_for(const Options& options, const StandInSetup& setup);

}  // namespace driftpop
