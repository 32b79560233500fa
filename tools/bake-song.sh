#!/usr/bin/env bash
# Renders a song in ABC notation to an Ogg Vorbis file that loops without a gap.
#
# usage: bake-song.sh SONG.abc SOUNDFONT OUTPUT.ogg
set -euo pipefail
export LC_ALL=C

readonly rate=44100
readonly loudness_db=-30  # on average, weighted like the effects, which stand out above it

song=$1
soundfont=$2
output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$song: error: $*" >&2
    exit 1
}

# abc2midi reports success whatever it thinks of the notes.
abc2midi "$song" -o "$work/song.mid" >"$work/log" 2>&1 || fail "$(cat "$work/log")"
if grep -E 'Error|Warning' "$work/log" >&2; then fail "abc2midi does not accept it"; fi

# The loop's length in samples. Track 1 holds only the tempo; the others end a few ticks after their last bar.
samples=$(mftext "$work/song.mid" | awk -F '[= ]+' -v rate=$rate '
    /^Header/ { ticks_per_quarter = $NF }
    /Tempo/ { microseconds_per_quarter = $NF; ++tempos }
    /end of track/ && ++track > 1 {
        eighths = int(2 * $2 / ticks_per_quarter)
        if (track > 2 && eighths != previous) uneven = 1
        previous = eighths
    }
    END {
        if (uneven || tempos != 1) exit 1
        printf "%.0f", eighths / 2 * microseconds_per_quarter / 1e6 * rate
    }') || fail "a song needs one tempo and voices of one length"

fluidsynth -n -i -q -r $rate -g 0.3 -O s32 -F "$work/whole.wav" -o synth.dynamic-sample-loading=1 \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=1 -o synth.reverb.level=0.6 \
    "$soundfont" "$work/song.mid"

# What rings on after the last bar is laid over the first, as it would sound if the band played on.
sox "$work/whole.wav" "$work/body.wav" trim 0 "${samples}s"
sox "$work/whole.wav" "$work/tail.wav" trim "${samples}s"
sox --combine mix -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"

gain_db=$(sox "$work/loop.wav" -n highpass -1 150 treble 4 1500 stats 2>&1 |
    awk -v wanted=$loudness_db '/^RMS lev/ { print wanted - $4 }')
mkdir -p "$(dirname "$output")"
sox -R "$work/loop.wav" -C 4 --comment '' "$output" gain "$gain_db"
