#!/bin/sh
# Start-up against a minimal SDL2 + SDL_ttf program, all on the dummy video and audio drivers in the same run: time
# from process start to the first drawn Home frame (headless driver), to the exit after the first window frame
# (window and sound opened as a player's start does), and peak memory (maximum resident set). The runs alternate,
# so all see the same machine load; the figures are medians. See bench/startup/StartupRace.cpp.
#   bench/startup.sh [build-dir] [runs]      (default build/release, 10 runs)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
runs=${2:-10}
exec "$build/bench/startup_race" "$build/app/cryptaminer" "$build/bench/startup_minimal_sdl" "$runs"
