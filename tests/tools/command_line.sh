#!/usr/bin/env bash
# Bad arguments, scripts and machines each end in one clear line and the right exit status.
set -u
game=$1
playtest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS TEXT COMMAND...
expect() {
    local status=$1 text=$2
    shift 2
    "$@" >"$work/output" 2>&1
    local actual=$?
    if [[ $actual != "$status" || $(wc -l <"$work/output") != 1 ]] || ! grep -qF -- "$text" "$work/output"; then
        echo "FAILED: $* should exit with $status and say \"$text\" in one line, but exited with $actual and said:"
        cat "$work/output"
        failures=$((failures + 1))
    fi
}

play() { "$playtest" --data-dir "$work/data" "${@:2}" <<<"$1"; }

expect 0 "1.0.0" "$game" --version
expect 2 "--size" "$game" --size 12
expect 2 "--fly" "$game" --fly
expect 2 "nowhere" "$game" --content "$work/nowhere"
expect 1 "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$work/data"

mkdir "$work/empty"
expect 2 "error: " play "wait 1" --content "$work/empty"
cp -r "$(dirname "$0")/../../content" "$work/partial"
rm -r "$work/partial/art/ui"
expect 2 "art/ui/" play "wait 1" --content "$work/partial"
expect 2 "art/ui/" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=nothing timeout 60 \
    "$game" --data-dir "$work/data" --time-url "" --content "$work/partial"
mv "$work/partial/catalog/enemies.json" "$work/enemies.json"
expect 2 "catalog/enemies.json is missing" play "wait 1" --content "$work/partial"
mv "$work/enemies.json" "$work/partial/catalog/"
rm "$work/partial/text/en/common.json"
expect 2 "text/en/common.json" play "wait 1" --content "$work/partial"
cp -r "$(dirname "$0")/../../content" "$work/slip"
echo '{"CurrencyTypeData": {"shells": {"title": "DATA_Currency_Soft", "icon": "currency/shells", "worth": 1}}}' \
    >"$work/slip/catalog/shells.json"
cp "$work/slip/art/currency/"{soft,shells}.svg
expect 2 "catalog/shells.json: shells: worth: unknown field" play "wait 1" --content "$work/slip"
expect 2 "catalog/shells.json: shells: worth: unknown field" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    timeout 60 "$game" --data-dir "$work/data" --time-url "" --content "$work/slip"
expect 2 "--now" play "" --now yesterday
expect 1 "line 2: jump: unknown command" play $'# a comment\njump'
expect 1 "is not a number" play "wait nan"
expect 1 "Nothing is not on screen" play "tap Nothing"
expect 0 '"targets"' play "dump"

# The same seed and script give the same bytes, and another seed does not.
replay() {
    rm -rf "$work/data"
    play $'monkey 150\ndump\nmonkey 150\ndump\nscreenshot '"$work/data/last.png" --seed "$1" --size 180x320
    cat "$work"/data/* | cksum
}
if [[ $(replay 1) != "$(replay 1)" || $(replay 1) == "$(replay 2)" ]]; then
    echo "FAILED: a replay must depend on its seed and on nothing else"
    failures=$((failures + 1))
fi

exit $((failures > 0))
