/*
 * Copies advertising settings from a result on the social channel into the game's globals. Each
 * key is handled on its own, so a result that holds one of them leaves the other settings as they
 * were.
 */
#include "services/remote_values.hpp"

#include <fmt/core.h>

#include "core/game.hpp"
#include "engine/log.hpp"

namespace driftpop {
namespace {

/// The one value of "Run_ads" that means anything.
constexpr double all_ads_off = 99;

std::string as_text(const AsyncResult::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void take_number(Game& game, const AsyncResult& result, std::string_view key, double& global) {
    if (!result.has(key)) return;
    // A value that does not read as a number keeps the old setting, which is logged all the same.
    global = result.number(key).value_or(global);
    game.log.debug(fmt::format("DataBaseGetReal:{}", global));
}

}  // namespace

void take_remote_values(Game& game, const AsyncResult& result) {
    if (result.channel != AsyncResult::Channel::social) return;
    if (const AsyncResult::Value* value = result.find("Run_ads")) {
        // Only 99 clears the flag; any other value is just logged, and nothing here sets the flag
        // again.
        if (result.number("Run_ads") == all_ads_off) game.globals.run_ads = false;
        game.log.debug("$$$$$$$$$$$$$$$$$$$$$$  Run_ads:" + as_text(*value));
    }
    take_number(game, result, "New_Ads_Network", game.globals.Ads_NetWork);
    take_number(game, result, "Ads_count_max", game.globals.Ads_count_max);
}

}  // namespace driftpop
