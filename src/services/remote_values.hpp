#pragma once

namespace driftpop {

class Game;
struct AsyncResult;

/// Applies whichever of the three advertising values a result of the remote database holds.
void take_remote_values(Game& game, const AsyncResult& result);

}  // namespace driftpop
