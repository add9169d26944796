#!/bin/sh
# Start-up against a minimal SDL2 + SDL_ttf program, both on the dummy video driver in the same run:
# time from process start to the first drawn Home frame, and peak memory (maximum resident set).
#   bench/startup.sh [build-dir] [runs]      (default build/release, 10 runs)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
runs=${2:-10}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A returning player (no language popup), so the first Home frame is the start button's result.
printf 'set is_first_launch int 0\nquit\n' | "$build/app/cryptaminer" --headless --data-dir "$data" >/dev/null 2>&1
script='advance 0.1\npress StartButton\nadvance 0.017\ndraw\nquit\n'

measure() {   # prints "seconds kilobytes" of one run of the command given
    /usr/bin/time -f '%e %M' -o "$data/time" "$@" >/dev/null 2>&1 || true
    cat "$data/time"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: > "$data/game"; : > "$data/minimal"
i=0
while [ $i -lt "$runs" ]; do
    printf "$script" > "$data/script"
    measure sh -c "\"$build/app/cryptaminer\" --headless --render --data-dir \"$data\" < \"$data/script\"" >> "$data/game"
    measure "$build/bench/startup_minimal_sdl" >> "$data/minimal"
    i=$((i + 1))
done
game_t=$(cut -d' ' -f1 "$data/game" | median); game_m=$(cut -d' ' -f2 "$data/game" | median)
min_t=$(cut -d' ' -f1 "$data/minimal" | median); min_m=$(cut -d' ' -f2 "$data/minimal" | median)
echo "first Home frame: ${game_t}s, peak ${game_m} KB"
echo "minimal SDL2+SDL_ttf: ${min_t}s, peak ${min_m} KB"
awk -v a="$game_t" -v b="$min_t" -v c="$game_m" -v d="$min_m" \
    'BEGIN {printf "time ratio %.2f (budget 2), memory ratio %.2f (budget 3)\n", (b > 0 ? a / b : 0), (d > 0 ? c / d : 0)}'
