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

stop() {
    kill "-$1" "$pid"
    wait "$pid" || fail "SIG$1 ends the game with status $?"
    pid=
    ! grep -q "error" "$work/log" || fail "the game logs no error"
    echo "ok: SIG$1 quits cleanly"
}

# look FILE [GEOMETRY]: a screenshot of the window, or of a part of it.
look() { xwd -silent -id "$window" | convert xwd:- -crop "${2:-100%x100%+0+0}" +repage "$work/$1"; }

is_colourful() { look now.png && (($(identify -format %k "$work/now.png") > 1000)); }

# differs_from FILE [GEOMETRY]: by a tenth of the pixels or more.
differs_from() {
    look now.png "${2:-}"
    local share
    share=$(convert "$work/$1" "$work/now.png" -compose difference -composite -threshold 8% -format '%[fx:int(mean*100)]' info:)
    ((share >= 10))
}

swipe() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mousemove --window "$window" "$3" "$4" sleep 0.1 mouseup 1
}

start
sleep 1
look before.png
swipe 450 500 60 500
eventually "a swipe turns the page" differs_from before.png

if "$game" "${options[@]}" >"$work/second" 2>&1; then fail "a second game on the same data folder gives up"; fi
grep -q "already" "$work/second" || fail "the second game says why: $(cat "$work/second")"
kill -0 "$pid" || fail "the first game is left alone"
echo "ok: a second game on the same data folder gives up"

stop TERM
start
stop INT
