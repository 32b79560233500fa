#pragma once

#include <string>

namespace driftpop {

/// Tells the player why the game cannot start, for whoever started it from a menu and sees no console:
/// in the system's message box, or where the system cannot show one, in a window of the game's own,
/// with its own font. Returns when the player has read it and closed it with a key or a click. Without
/// any display it returns at once.
void show_notice(const std::string& text);

}  // namespace driftpop
