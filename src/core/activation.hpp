#pragma once

namespace driftpop {

class Instance;
class Room;

/// Suspends whatever lies in no activation zone near the view, and wakes what lies in one.
void run_activation_pass(Room& room);

/// Stops the level under an overlay: pauses the physics and suspends all but the overlay, the secret
/// zones and the kinds that are never frozen.
void freeze_level(Instance& overlay);
/// Wakes everything; the next pass puts the far parts of the level back to sleep.
void thaw_level(Room& room);

}  // namespace driftpop
