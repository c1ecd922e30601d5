#!/bin/sh
# Installs the build into a fresh prefix and starts the game from there, as a player who installed it would.
# Usage: installed.sh BUILD_FOLDER
set -eu
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'kill $game 2>/dev/null || true; rm -rf "$prefix" "$data"' EXIT
game=
cmake --install "$1" --prefix "$prefix" >/dev/null

test -f "$prefix/share/applications/glimmerholt.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/glimmerholt.svg"
"$prefix/bin/glimmerholt" --version | grep -q '^Glimmerholt [0-9]'
"$prefix/bin/glimmerholt" --help | grep -q -- '--data-dir'
"$prefix/bin/glimmerholt-server" --version | grep -q '^Glimmerholt services host [0-9]'

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$prefix/bin/glimmerholt" --data-dir "$data" &
game=$!
# It is up once it has written its first save; one that cannot find its files ends instead.
saved() { ls "$data"/playerinfo_*.dat >/dev/null 2>&1; }
for _ in $(seq 200); do
    if saved; then break; fi
    kill -0 $game
    sleep 0.1
done
saved

# A second copy on the same folder is turned away, and the first plays on.
status=0
timeout 20 "$prefix/bin/glimmerholt" --data-dir "$data" 2>"$prefix/refused" || status=$?
test $status -eq 1
grep -q . "$prefix/refused"
kill -0 $game
kill $game
wait $game || true

# Without its files it says so and ends.
rm -r "$prefix/share/glimmerholt"
status=0
timeout 20 "$prefix/bin/glimmerholt" --data-dir "$data" 2>"$prefix/missing" || status=$?
test $status -eq 1
grep -q "the game.s files are not in $prefix/share/glimmerholt" "$prefix/missing"
