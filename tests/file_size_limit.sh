#!/usr/bin/env bash
# Under a limit on file sizes, driftpop-dev's writes fail with a message, as the game's do, where the
# signal for the limit would end it halfway, and leave no temporary file behind.
# Usage: file_size_limit.sh DRIFTPOP_DEV
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/data"
ulimit -f 0  # what is said below reaches the script through pipes, which the limit does not cover

said=$("$1" run room_1 --frames 10 --data-dir "$folder/data" 2>&1) || { echo "$said"; exit 1; }
grep -q "was not saved: $folder/data/lib.so: File too large" <<<"$said" || { echo "$said"; exit 1; }

if said=$("$1" picture room_1 "$folder/room.png" --crop 0,0,64,64 2>&1); then
    echo "a picture that could not be written was reported as written"
    exit 1
fi
grep -qx "$folder/room.png: File too large" <<<"$said" || { echo "$said"; exit 1; }

left=$(find "$folder" -type f)
[[ -z $left ]] || { echo "left behind: $left"; exit 1; }
