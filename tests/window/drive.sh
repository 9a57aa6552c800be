#!/usr/bin/env bash
# Plays the real game in a real window with a real mouse. Run it under an X server: ./check uses Xvfb.
set -euo pipefail
game=$1
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# The mix goes nowhere, and no time server is asked.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
options=(--data-dir "$work/data" --time-url "" --size 540x960)

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

# eventually WHAT COMMAND...: tries for up to a minute.
eventually() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.2
    done
    echo "ok: $what"
}

start() {
    "$game" "${options[@]}" >"$work/log" 2>&1 &
    pid=$!
    eventually "the window opens" xdotool search --onlyvisible --name '^Quenvald$'
    window=$(xdotool search --onlyvisible --name '^Quenvald$')
    eventually "it shows a picture" is_colourful
}

# stop HOW: TERM or INT, or CLOSE for the window's close button.
stop() {
    if [[ $1 == CLOSE ]]; then "$work/close_window" "$window"; else kill "-$1" "$pid"; fi
    wait "$pid" || fail "$1 ends the game with status $?"
    pid=
    ! grep -q "error" "$work/log" || fail "the game logs no error"
    echo "ok: $1 quits cleanly"
}

# look FILE [GEOMETRY]: a screenshot of the window, or of a part of it.
look() { xwd -silent -id "$window" | convert xwd:- -crop "${2:-100%x100%+0+0}" +repage "$work/$1"; }

is_colourful() { look now.png && (($(identify -format %k "$work/now.png") > 1000)); }

# differs_from FILE [GEOMETRY]: in a quarter of the pixels or more.
differs_from() {
    look now.png "${2:-}"
    local share
    share=$(convert "$work/$1" "$work/now.png" -compose difference -composite -threshold 8% -format '%[fx:int(mean*100)]' info:)
    ((share >= 25))
}

finger() { xdotool mousemove --window "$window" "$1" "$2" "${@:3}"; }
tap() { finger "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; }

# The first scene may still be loading, so these repeat their gesture until it shows.
starts_stage() { tap 270 500 && sleep 0.5 && is_daylight; }
is_daylight() { look now.png 100x100+20+200 && (($(convert "$work/now.png" -format '%[fx:int(mean.b*100)]' info:) > 80)); }
hero_runs_left() {
    finger 270 850 mousedown 1 sleep 0.2
    finger 70 850 sleep 1 mouseup 1
    differs_from empty_grass.png "$left_of_hero"
}
left_of_hero=60x80+40+680

c++ -O1 -o "$work/close_window" "$(dirname "$0")/close_window.cpp" -lX11

start
eventually "a new player's tap starts the first stage" starts_stage
look empty_grass.png "$left_of_hero"
eventually "the hero follows the finger" hero_runs_left
look fight.png
tap 50 50
eventually "the pause button opens its menu" differs_from fight.png

if "$game" "${options[@]}" >"$work/second" 2>&1; then fail "a second game on the same data folder gives up"; fi
grep -q "already" "$work/second" || fail "the second game says why: $(cat "$work/second")"
kill -0 "$pid" || fail "the first game is left alone"
echo "ok: a second game on the same data folder gives up"

stop TERM
grep -q '"sessionCount":1,' "$work/data/save.json" || fail "quitting leaves a save"
start
stop INT
grep -q '"sessionCount":2,' "$work/data/save.json" || fail "the next start goes on from that save"
start
stop CLOSE
grep -q '"sessionCount":3,' "$work/data/save.json" || fail "closing the window leaves a save"
echo "ok: the save outlasts the game"
