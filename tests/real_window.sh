#!/usr/bin/env bash
# Starts the real program on the current X display, which has to be 1104 by 576 and without core fonts
# (the server's built-in ones only), and plays from the first start into level 1 with real key and mouse
# events, then starts a second game on the same folder.
# It never counts on how fast the game runs:
# each move is repeated until its effect shows in the log or in the save.
# Usage: real_window.sh PROGRAM
set -euo pipefail

folder=$(mktemp -d)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
DRIFTPOP_DEBUG=1 "$1" --data-dir "$folder" 2>"$folder/log" &
game=$!
trap 'kill $game ${second:-} 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

# until_seen FILE PATTERN XDOTOOL_COMMAND...
until_seen() {
    local file=$1 pattern=$2 deadline=$((SECONDS + 90))
    shift 2
    until grep -qs "$pattern" "$folder/$file"; do
        if ((SECONDS > deadline)) || ! kill -0 $game 2>/dev/null; then
            echo "never saw '$pattern' in $file"
            cat "$folder/log"
            exit 1
        fi
        xdotool "$@" sleep 0.2
    done
}

until_seen log 'room: room_policy' mousemove 552 20
until_seen lib.so '^UserAge=16$' key 3 key 6                   # accept, and confirm the age
until_seen log 'room: world_map' mousemove 552 20 click 1      # a tap anywhere starts
until_seen log 'room: room_1' mousemove 198 391 click 1        # the first node
until_seen log 'add_count' mousemove 552 20                    # the hero has arrived
# Run and jump for the first coins; closing the pause menu saves them.
until_seen lib.so '^coins=[1-9]' keydown d sleep 1 key k sleep 0.5 keyup d key 0 sleep 0.5 key x sleep 0.5

# A second game on the same folder says so in a line and in a window, which Enter closes, and leaves.
# The display has no core fonts, as on a new machine, so the system's message box fails and the window
# has to be the game's own.
saved=$(md5sum "$folder/lib.so" "$folder/driftpop.lock")
"$1" --data-dir "$folder" 2>"$folder/second" &
second=$!
deadline=$((SECONDS + 30))
until box=$(xdotool search --onlyvisible --pid $second | head -n 1) && [[ -n $box ]]; do
    ((SECONDS < deadline)) && kill -0 $second 2>/dev/null ||
        { echo "the second game showed no window"; cat "$folder/second"; exit 1; }
    sleep 0.2
done
xdotool windowfocus --sync "$box" key Return
if wait $second; then echo "a second game ran"; exit 1; fi
grep -qx "driftpop: Driftpop is already running with the data folder $folder (process $game)" "$folder/second" ||
    { cat "$folder/second"; exit 1; }
[[ $(md5sum "$folder/lib.so" "$folder/driftpop.lock") == "$saved" ]] || { echo "the second game wrote"; exit 1; }

kill $game
wait $game || { cat "$folder/log"; exit 1; }
[[ ! -e $folder/driftpop.lock ]] || { echo "the game kept its lock"; exit 1; }
