/*
 * Tracks the single awaited download by its request id in the globals. A request stores the id,
 * which displaces any earlier one, and a cloud result with that id clears it and is sorted by
 * status. Staging the copy is left to the caller, between `take_download` and
 * `restore_from_cloud`.
 */
#include "services/cloud_sync.hpp"

#include "core/game.hpp"
#include "core/settings.hpp"
#include "services/cloud_copy.hpp"

namespace driftpop {

void request_download(Game& game) {
    game.globals.cloud_sync_id = game.services.cloud->download();
}

Download take_download(Game& game, const AsyncResult& result) {
    using enum Download::Outcome;
    if (result.channel != AsyncResult::Channel::cloud || !result.has("id")) return {unrelated};
    int& awaited = game.globals.cloud_sync_id;
    // The first test keeps a result from matching the `no_request` value itself when nothing is
    // awaited.
    if (awaited == CloudSave::no_request || result.number("id") != awaited) return {other_request};
    awaited = CloudSave::no_request;

    const std::optional<double> status = result.number("status");
    if (status == cloud_status::not_signed_in) return {not_signed_in};
    if (status == cloud_status::pending) return {pending};
    if (status != cloud_status::done) return {failed};
    if (const auto text = result.text("resultString")) return {copy, *text};
    return {result.has("resultString") ? no_copy : no_text};
}

bool restore_from_cloud(Game& game) {
    if (!adopt_staged_copy(game.store)) return false;
    save_control_layout(game);
    return true;
}

}  // namespace driftpop
