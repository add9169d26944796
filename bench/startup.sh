#!/bin/sh
# Start-up against a minimal SDL2 + SDL_ttf program, both on the dummy video driver in the same run: time from
# process start to the first drawn Home frame, and peak memory (maximum resident set). The runs alternate, so both
# programs see the same machine load; the figures are medians. See bench/startup/StartupRace.cpp.
#   bench/startup.sh [build-dir] [runs]      (default build/release, 10 runs)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
runs=${2:-10}
exec "$build/bench/startup_race" "$build/app/cryptaminer" "$build/bench/startup_minimal_sdl" "$runs"
