#!/bin/sh
# One entry point for people and CI:
#   ./run.sh play [game options]   install what is missing, build, start the game
#   ./run.sh test                  install what is missing, build, run every test
#   ./run.sh asan                  the tests again under AddressSanitizer + UBSan
#   ./run.sh tsan [label]          the tests of a label (default: backend) under ThreadSanitizer
#   ./run.sh fuzz [seconds]        build the libFuzzer targets with clang and run each briefly
#   ./run.sh bench                 build and run the benchmarks (Release)
#   ./run.sh serve [options]       build and start the game services server on https://127.0.0.1:8443 (a local
#                                  certificate authority in build/serve/ca, the store in build/serve/data)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
jobs=$(nproc 2>/dev/null || echo 2)
cmd=${1:-test}
[ $# -gt 0 ] && shift
./tools/setup-deps.sh
case "$cmd" in
play)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j"$jobs" --target cryptaminer
    exec build/release/app/cryptaminer "$@"
    ;;
test)
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRYPTA_WERROR=ON
    cmake --build build/test -j"$jobs"
    ctest --test-dir build/test --output-on-failure -j"$jobs"
    ;;
asan)
    cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCRYPTA_WERROR=ON -DCRYPTA_SANITIZE=ON
    cmake --build build/asan -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions="$here/tools/lsan.supp":print_suppressions=0 \
        ctest --test-dir build/asan --output-on-failure -j"$jobs"
    ;;
tsan)
    # The backend's threads are the picture decoding workers (and SDL's sound thread); the game's logic runs on
    # one thread. Its tests need only their own executable, other labels the whole tree.
    label=${1:-backend}
    target=""
    if [ "$label" = backend ]; then target="--target tests_backend"; fi
    cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRYPTA_WERROR=ON -DCRYPTA_TSAN=ON
    cmake --build build/tsan -j"$jobs" $target
    TSAN_OPTIONS=suppressions="$here/tools/tsan.supp":second_deadlock_stack=1 \
        ctest --test-dir build/tsan --output-on-failure -j"$jobs" --no-tests=error -L "$label"
    ;;
fuzz)
    secs=${1:-20}
    CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRYPTA_FUZZ=ON >/dev/null
    cmake --build build/fuzz -j"$jobs" --target crypta_fuzzers
    for f in build/fuzz/fuzz/fuzz_*; do
        [ -x "$f" ] || continue
        name=$(basename "$f")
        work=$(mktemp -d)
        cp fuzz/corpus/"${name#fuzz_}"/* "$work"/ 2>/dev/null || true
        echo "== $name for ${secs}s"
        "$f" -max_total_time="$secs" -print_final_stats=0 "$work"
        rm -rf "$work"
    done
    ;;
bench)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j"$jobs"
    for b in build/release/bench/bench_*; do [ -x "$b" ] && "$b" "$@"; done
    ;;
serve)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j"$jobs" --target cryptaminer-server
    server/make-local-ca.sh build/serve/ca
    echo "the game trusts this server with the CA file $here/build/serve/ca/ca.pem"
    exec build/release/server/cryptaminer-server --bind 127.0.0.1 --port 8443 --data build/serve/data \
        --cert build/serve/ca/server.pem --key build/serve/ca/server.key "$@"
    ;;
*)
    echo "usage: ./run.sh play|test|asan|tsan|fuzz|bench|serve" >&2; exit 2 ;;
esac
