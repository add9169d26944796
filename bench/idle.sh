#!/bin/sh
# Idle cost of the game in a real window, against its yardstick in the same run, on a virtual X server (Xvfb with
# Mesa's software OpenGL, 1280x720, nobody touching it):
#   - the bare SDL2 vsync loop (bench/idle/BareVsync.cpp: clear and present every frame on the renderer the game
#     asks for), measured before and after the game;
#   - the Home screen of a returning player, reached by a real click on the start button, at the display's rate
#     and with --fps 30;
#   - the same game with its window hidden (unmapped: the background, as minimised is on a desktop);
#   - then the start-up race (bench/startup.sh) with the window on this X server beside the headless start.
# CPU is user + system time of the whole process (every thread) over the measured seconds, in core-seconds.
#   bench/idle.sh [build-dir] [seconds] [start-up runs]      (default build/release, 10 s, 5 runs)
# Needs Xvfb and xdotool (Debian: apt-get install xvfb xdotool).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
seconds=${2:-10}
runs=${3:-5}
game=$build/app/cryptaminer
bare=$build/bench/idle_bare_vsync
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "idle.sh: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 1; }
done
[ -x "$game" ] && [ -x "$bare" ] || { echo "idle.sh: build $game and $bare first" >&2; exit 1; }

work=$(mktemp -d /tmp/crypta-idle-XXXXXX)
number=$((90 + $$ % 100))
while [ -e /tmp/.X11-unix/X$number ] || [ -e /tmp/.X$number-lock ]; do number=$((number + 1)); done
Xvfb :$number -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT INT TERM
export DISPLAY=:$number SDL_AUDIODRIVER=dummy
sleep 1
ticks=$(getconf CLK_TCK)

# Core-seconds the process spends in the next $seconds seconds.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() {
    before=$(cpu "$1"); sleep "$seconds"; after=$(cpu "$1")
    awk -v a="$before" -v b="$after" -v t="$ticks" 'BEGIN { printf "%.2f", (b - a) / t }'
}
# The yardstick: its CPU over the measured seconds.
run_bare() {
    "$bare" 2>"$work/bare.log" &
    pid=$!
    sleep 2
    measure "$pid"
    kill -TERM "$pid"; wait "$pid" || true
}
# A returning player's data folder (no language popup on the start screen).
data=$work/data
printf 'set is_first_launch int 0\nquit\n' | "$game" --headless --data-dir "$data" >/dev/null 2>&1
# Starts the game in a window (the start screen, with its pulsing start button, is measured as a screen with an
# idle animation), then clicks its start button: canvas (0, -170), the window's size is the canvas's.
start_game() {
    "$game" --data-dir "$data" "$@" 2>"$work/game.log" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$pid" --name "Crypta Miner" | head -1)
    sleep 2
    start=$(measure "$pid")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 640)) $((Y + 530)) click 1
    sleep 2
}
# Ends the game as closing the window does; its frame counts go to $frames.
stop_game() {
    kill -TERM "$pid"; wait "$pid" || true
    frames=$(grep -a -o '[0-9]* frames run, [0-9]* presented' "$work/game.log" || true)
}
ratio() { awk -v x="$1" -v a="$bare1" -v b="$bare2" 'BEGIN { printf "%.2fx", 2 * x / (a + b) }'; }

echo "idle CPU, core-seconds in $seconds s (Xvfb $DISPLAY, 1280x720)"
bare1=$(run_bare)
echo "  bare SDL2 vsync loop:                         $bare1   ($(grep -o 'renderer .*' "$work/bare.log"), $(grep -o '[0-9]* frames' "$work/bare.log") in $((seconds + 2)) s)"
start_game
start60=$start
home=$(measure "$pid")
xdotool windowunmap "$window"
sleep 1
hidden=$(measure "$pid")
stop_game; run60=$frames
start_game --fps 30
start30=$start
home30=$(measure "$pid")
stop_game; run30=$frames
# Every frame drawn and presented, as the window did before it skipped still frames (a counted run never skips).
start_game --frames 100000000
startAll=$start
homeAll=$(measure "$pid")
stop_game; runAll=$frames
bare2=$(run_bare)
echo "  bare SDL2 vsync loop again:                   $bare2"
echo "  game, Home screen (still), display rate:      $home   $(ratio "$home")"
echo "  game, window hidden (background):             $hidden   ($(awk -v h="$hidden" -v s="$seconds" 'BEGIN { printf "%.2f %%", 100 * h / s }') of one core)"
echo "  game, Home screen (still), --fps 30:          $home30   $(ratio "$home30")"
echo "  game, start screen (pulsing button), display: $start60   $(ratio "$start60")"
echo "  game, start screen (pulsing button), 30 fps:  $start30   $(ratio "$start30")"
echo "  every frame presented (--frames): start $startAll $(ratio "$startAll"), Home $homeAll $(ratio "$homeAll")"
echo "  frames of the whole runs: display rate $run60; --fps 30 $run30; every frame $runAll"

echo "start-up, the window on this X server (STARTUP_RACE_VIDEODRIVER=x11):"
STARTUP_RACE_VIDEODRIVER=x11 "$build/bench/startup_race" "$game" "$build/bench/startup_minimal_sdl" "$runs"
