#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"

namespace driftpop {

/// A run of the game: the seed, and then for how many frames which keys are held.
///
///     seed 7
///     80 -          # nothing for 80 frames
///     6 DK          # letters and digits by their key codes; < is the back key
///     2 @552,288    # the pointer held at this overlay point; it may follow keys: 2 D @552,288
struct Recording {
    struct Stretch {
        int frames = 0;
        KeySet keys;
        std::vector<Vec2> touches;

        friend bool operator==(const Stretch&, const Stretch&) = default;
    };

    std::uint64_t seed = 1;
    std::vector<Stretch> stretches;

    long frames() const;
    /// Adds frames with the keys and touches of `input` at the end.
    void append(const Input& input, int frames = 1);

    friend bool operator==(const Recording&, const Recording&) = default;
};

/// Both throw std::runtime_error with one line: "FILE:LINE: what is wrong".
Recording parse_recording(std::string_view text, const std::string& file_name);
Recording read_recording(const std::string& path);

std::string to_text(const Recording& recording);
/// Throws std::runtime_error when the file cannot be written.
void write_recording(const Recording& recording, const std::string& path);

/// Gives a recording's input frame by frame, and after its end no input at all.
class Playback {
public:
    explicit Playback(Recording recording) : recording_(std::move(recording)) {}

    bool finished() const { return stretch_ == recording_.stretches.size(); }
    Input next();

private:
    Recording recording_;
    std::size_t stretch_ = 0;
    int played_ = 0;  ///< frames of the current stretch
};

}  // namespace driftpop
