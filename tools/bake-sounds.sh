#!/usr/bin/env bash
# Bakes sox recipes into WAV files and the C++ constants that name them.
# The recipe format is described in assets/sounds/README.md.
#
# usage: bake-sounds.sh WAV_DIR CODE_DIR RECIPE_FILE...
set -euo pipefail
export LC_ALL=C

readonly rate=44100
readonly samples_per_frame=$((rate / 60))
readonly headroom_db=-18     # voices are mixed this far down, so that no sum of them clips
readonly highest_peak_db=-3  # leaves room for the music and other effects

wav_dir=$1
code_dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A instruments  # name: its voices, one a line
declare -A frames       # name of a baked sound: its length
place=                  # FILE:LINE of the line in hand
heading_place=          # FILE:LINE of the open block's heading
block='' name='' loudness_db='' voices=() mix_effects=()

fail() {
    echo "$place: error: $*" >&2
    exit 1
}

# Runs sox repeatably; whatever it complains of, clipping included, is an error.
run_sox() {
    sox -R -D -V2 "$@" 2>"$work/log" && [[ ! -s $work/log ]] || fail "$(head -n 1 "$work/log")"
}

# Adds the voice "START GAIN WHAT..." to the open sound, later by $1 ms and louder by $2 dB.
add_voice() {
    local words
    read -ra words <<<"$3"
    [[ $3 =~ ^[0-9]+\ +-?[0-9]+\ +[a-z] ]] || fail "expected 'START_MS GAIN_DB WHAT...', not '$3'"
    local start_ms=$(($1 + words[0])) gain_db=$(($2 + words[1])) what=${words[2]}

    if [[ -v instruments[$what] ]]; then
        local parts=${instruments[$what]} part i
        for ((i = 3; i < ${#words[@]}; ++i)); do parts=${parts//\$$((i - 2))/${words[i]}}; done
        [[ $parts != *\$* ]] || fail "too few arguments for '$what'"
        while read -r part; do add_voice $start_ms $gain_db "$part"; done <<<"${parts%$'\n'}"
    elif [[ $what == synth ]]; then
        # The headroom is made before the first effect that follows the oscillator.
        local file=$work/voice${#voices[@]}.s32
        run_sox -r $rate -c 1 -n "$file" "${words[@]:2:4}" gain $((gain_db + headroom_db)) "${words[@]:6}" \
            rate $rate pad $((start_ms * rate / 1000))s
        voices+=(-v 1 -r "$rate" -c 1 "$file")
    else
        fail "'$what' is neither 'synth' nor an instrument"
    fi
}

# Prints the figure that sox's stats call $1 for the open sound's mix, after the effects that follow.
measure() {
    sox "$work/mix.wav" -n "${@:2}" stats 2>&1 | awk -v key="$1" 'index($0, key) == 1 { print $NF }'
}

# Mixes the open sound, trims and softens its ends and brings it to its loudness.
finish_sound() {
    [[ $block == sound ]] || return 0
    local place=$heading_place
    ((${#voices[@]})) || fail "$name has no voice"
    run_sox --combine mix "${voices[@]}" -v 1 -r $rate -c 1 -t s32 /dev/null -b 32 "$work/mix.wav" \
        pad 0 1 "${mix_effects[@]}" highpass 40 \
        gain -n -6 reverse silence 1 1s 0.15% fade h 0.015 reverse fade h 0.002

    # Loudness is that of the loudest 50 ms, weighted as the ear does: less bass, more treble.
    local heard_db gain_db
    heard_db=$(measure 'RMS Pk' pad 0.3 0.3 highpass -1 150 treble 4 1500)
    gain_db=$(awk "BEGIN { print $loudness_db - ($heard_db) }")
    awk "BEGIN { exit $(measure 'Pk lev') + ($gain_db) > $highest_peak_db }" ||
        fail "$name would peak above $highest_peak_db dB; lower its loudness"
    run_sox "$work/mix.wav" -b 16 "$wav_dir/$name.wav" gain "$gain_db"
    frames[$name]=$((($(soxi -s "$wav_dir/$name.wav") + samples_per_frame - 1) / samples_per_frame))
}

read_recipes() {
    local line number=0 first rest
    while read -r line || [[ $line ]]; do
        place=$1:$((++number))
        read -r first rest <<<"${line%%# *}"
        case $first in
            '' | '#') ;;
            sound | instrument)
                finish_sound
                block=$first heading_place=$place voices=() mix_effects=()
                read -r name loudness_db <<<"$rest"
                [[ $block == instrument || $rest =~ ^s_[a-z0-9_]+\ +-[0-9]+$ ]] ||
                    fail "expected 'sound s_NAME LOUDNESS_DB'"
                [[ ! -v frames[$name] && ! -v instruments[$name] ]] || fail "$name is defined twice"
                ;;
            mix) read -ra mix_effects <<<"$rest" ;;
            *)
                case $block in
                    sound) add_voice 0 0 "$first $rest" ;;
                    instrument) instruments[$name]+="$first $rest"$'\n' ;;
                    *) fail "expected 'sound' or 'instrument'" ;;
                esac
                ;;
        esac
    done <"$1"
    finish_sound
    block=
}

# Copies standard input to the file $1 unless it holds that text already, which spares a rebuild.
write_if_changed() {
    cat >"$work/text"
    cmp -s "$work/text" "$1" || cp "$work/text" "$1"
}

write_code() {
    local names
    mapfile -t names < <(printf '%s\n' "${!frames[@]}" | sort)

    write_if_changed "$code_dir/sounds.hpp" <<END
// Baked from assets/sounds/; do not edit.
#pragma once

#include <span>

#include "engine/sound.hpp"

namespace driftpop {
namespace snd {
$(printf 'extern const Sound %s;\n' "${names[@]}")
}  // namespace snd

/// Every sound effect, in the order of their names.
std::span<const Sound* const> all_sounds();

}  // namespace driftpop
END

    write_if_changed "$code_dir/sounds.cpp" <<END
// Baked from assets/sounds/; do not edit.
#include "baked/sounds.hpp"

namespace driftpop {
namespace snd {
$(for name in "${names[@]}"; do echo "constinit const Sound $name{\"$name\", ${frames[$name]}};"; done)
}  // namespace snd

std::span<const Sound* const> all_sounds() {
    static constexpr const Sound* all[] = {
$(printf '        &snd::%s,\n' "${names[@]}")
    };
    return all;
}

}  // namespace driftpop
END
}

mkdir -p "$wav_dir" "$code_dir"
rm -f "$wav_dir"/*.wav
for file; do read_recipes "$file"; done
write_code
