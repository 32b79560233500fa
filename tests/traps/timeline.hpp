#pragma once

#include <vector>

#include "support/sandbox.hpp"

namespace driftpop {

using Frames = std::vector<int>;

/// Runs the room up to frame `last` and gives, for each condition, the frames in which it became true.
inline std::vector<Frames> onsets(Sandbox& box, int last,
                                  const std::vector<std::function<bool()>>& conditions) {
    std::vector<Frames> found(conditions.size());
    std::vector<bool> held(conditions.size());
    while (box.room().frame() < last) {
        box.run();
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const bool holds = conditions[i]();
            if (holds && !held[i]) found[i].push_back(box.room().frame());
            held[i] = holds;
        }
    }
    return found;
}

/// A condition for `onsets`: the instance's animation runs.
inline std::function<bool()> is_animating(const Instance* instance) {
    return [instance] { return instance->image_speed != 0; };
}

/// A condition for `onsets`: the effect has been started since the last look.
inline std::function<bool()> sounds(const Sandbox& box, const Sound& sound) {
    return [&box, &sound, count = 0]() mutable {
        const int before = count;
        count = box.heard(sound);
        return count > before;
    };
}

}  // namespace driftpop
