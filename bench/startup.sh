#!/bin/sh
# Start-up against a minimal SDL2 + SDL_ttf program, both on the dummy video driver in the same run:
# time from process start to the first drawn Home frame, and peak memory (maximum resident set).
#   bench/startup.sh [build-dir] [runs]      (default build/release, 10 runs)
# Wall time is taken in milliseconds around each run (date +%s%N); GNU time only gives the peak memory, since its
# own clock has a 10 ms resolution. The two programs alternate, so both see the same machine load; the figures are
# medians.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
runs=${2:-10}
game="$build/app/cryptaminer"
minimal="$build/bench/startup_minimal_sdl"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A returning player (no language popup), so the first Home frame is the start button's result.
printf 'set is_first_launch int 0\nquit\n' | "$game" --headless --data-dir "$data" >/dev/null 2>&1
printf 'advance 0.1\npress StartButton\nadvance 0.017\ndraw\nquit\n' > "$data/script"
: > "$data/empty"

measure() {   # measure <stdin-file> <command...>: prints "milliseconds kilobytes" of one run
    input=$1; shift
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$data/time" "$@" < "$input" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(tail -n 1 "$data/time")" | awk '{printf "%.1f %d\n", $1 / 1000, $2}'
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: > "$data/game"; : > "$data/minimal"
i=0
while [ $i -lt "$runs" ]; do
    measure "$data/script" "$game" --headless --render --data-dir "$data" >> "$data/game"
    measure "$data/empty" "$minimal" >> "$data/minimal"
    i=$((i + 1))
done
game_t=$(cut -d' ' -f1 "$data/game" | median); game_m=$(cut -d' ' -f2 "$data/game" | median)
min_t=$(cut -d' ' -f1 "$data/minimal" | median); min_m=$(cut -d' ' -f2 "$data/minimal" | median)
echo "first Home frame: ${game_t} ms, peak ${game_m} KB (median of $runs)"
echo "minimal SDL2+SDL_ttf: ${min_t} ms, peak ${min_m} KB (median of $runs)"
awk -v a="$game_t" -v b="$min_t" -v c="$game_m" -v d="$min_m" \
    'BEGIN {printf "time ratio %.2f (budget 2), memory ratio %.2f (budget 3)\n", (b > 0 ? a / b : 0), (d > 0 ? c / d : 0)}'
