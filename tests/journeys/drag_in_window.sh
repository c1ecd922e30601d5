#!/bin/sh
# Starts the game on the display, and drags its middle jewel's right neighbour onto it until a stage is won.
# Usage: drag_in_window.sh GAME DATA_FOLDER
set -eu
unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir "$2" &
game=$!
trap 'kill $game; wait $game || true' EXIT

for _ in $(seq 80); do
    sleep 0.3
    if grep -qs '"ClearStage"' "$2/events.jsonl"; then exit 0; fi
    # Looked for each time, since the first window may be replaced as drawing starts.
    geometry=$(xdotool search --onlyvisible --name '^Glimmerholt$' getwindowgeometry --shell) || continue
    eval "$geometry"
    x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2)) cell=$((WIDTH * 76 / 720))
    xdotool mousemove $((x + cell)) $y sleep 0.1 mousedown 1 sleep 0.2 mousemove $x $y sleep 0.2 mouseup 1
done
exit 1
