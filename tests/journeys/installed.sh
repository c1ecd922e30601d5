#!/bin/sh
# Installs the build into a fresh prefix and starts the game from there, as a player who installed it would.
# Usage: installed.sh BUILD_FOLDER
set -eu
work=$(cd "$(mktemp -d)" && pwd -P)
prefix=$work/prefix
data=$work/data
mkdir "$data"
game=
# An install rewrites the build's list of what it installed, which a real install may need for removing it.
manifest=$1/install_manifest.txt
if [ -f "$manifest" ]; then cp "$manifest" "$work/manifest"; fi
cleanup() {
    if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
    if [ -f "$work/manifest" ]; then cp "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
cmake --install "$1" --prefix "$prefix" >/dev/null

test -f "$prefix/share/applications/glimmerholt.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/glimmerholt.svg"
answer=$("$prefix/bin/glimmerholt" --version)
case $answer in "Glimmerholt "[0-9]*) ;; *) exit 1 ;; esac
answer=$("$prefix/bin/glimmerholt" --help)
case $answer in *--data-dir*) ;; *) exit 1 ;; esac
answer=$("$prefix/bin/glimmerholt-server" --version)
case $answer in "Glimmerholt services host "[0-9]*) ;; *) exit 1 ;; esac

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Whatever happens, it is stopped within a minute.
timeout -k 5 60 "$prefix/bin/glimmerholt" --data-dir "$data" &
game=$!
# It is up once it has written its first save; one that cannot find its files ends instead.
saved() { ls "$data"/playerinfo_*.dat >/dev/null 2>&1; }
for _ in $(seq 200); do
    if saved; then break; fi
    kill -0 "$game"
    sleep 0.1
done
saved

# A second copy on the same folder is turned away, and the first plays on.
status=0
timeout 20 "$prefix/bin/glimmerholt" --data-dir "$data" 2>"$work/refused" || status=$?
test $status -eq 1
grep -q "running already" "$work/refused"
kill -0 "$game"
kill "$game"
wait "$game" || true
game=

# Without its files it says so and ends.
rm -r "$prefix/share/glimmerholt"
status=0
timeout 20 "$prefix/bin/glimmerholt" --data-dir "$data" 2>"$work/missing" || status=$?
test $status -eq 1
grep -q "the game.s files are not in $prefix/share/glimmerholt" "$work/missing"
