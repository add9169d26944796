#!/bin/bash
# Load of the game services server beside its yardsticks, in one run that starts and stops everything itself:
#   - a hello-world server on the same HTTP library (bench/server/hello.cpp), plain and TLS, 8 kB replies;
#   - the bare batched upsert loop on the same store (bench/server/upsert.cpp): SQLite one writer with batches of
#     1000, PostgreSQL 8 connections with batches of 100;
#   - cryptaminer-server on SQLite and on a throw-away PostgreSQL cluster: gettoplist (the cached 100 rows, about
#     8 kB) and updateplayer (random devices; each answer waits for its commit), over HTTPS keep-alive;
#   - all of it with the server on every core, and pinned to 2 cores (taskset) with wrk on other cores;
#   - updateplayer again at about half its rate (each connection paced by wrk's delay()) for its p99 there;
#   - the server's memory (VmRSS) every 10 s over a long mixed run.
# Usage: bench/server.sh [build-dir]   (environment: RUN_SECONDS per wrk run, default 10; MEMORY_SECONDS, default 60;
# CONNECTIONS, default 64). Needs wrk, openssl, taskset and PostgreSQL's server (deps/debian-packages.txt).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${1:-build/release}
run=${RUN_SECONDS:-10}
memory_run=${MEMORY_SECONDS:-60}
connections=${CONNECTIONS:-64}
cores=$(nproc)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$cores" --target cryptaminer-server bench_server_hello bench_server_upsert >/dev/null
server="$build/server/cryptaminer-server"
hello="$build/bench/server/bench_server_hello"
upsert="$build/bench/server/bench_server_upsert"

work=$(mktemp -d /tmp/crypta-bench-server-XXXXXX)
chmod 755 "$work"
pids=""
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | tail -1)
as_pg=""
if [ "$(id -u)" = 0 ]; then as_pg="runuser -u postgres --"; fi
cleanup() {
    for p in $pids; do kill -TERM "$p" 2>/dev/null || true; done
    for p in $pids; do wait "$p" 2>/dev/null || true; done
    if [ -n "$pg_bin" ] && [ -d "$work/pg/data" ]; then $as_pg "$pg_bin/pg_ctl" -D "$work/pg/data" -m fast -w stop >/dev/null 2>&1 || true; fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

server/make-local-ca.sh "$work/ca" >/dev/null
ca="$work/ca"

# The PostgreSQL cluster: default durability (fsync and synchronous_commit on).
mkdir -p "$work/pg"
[ -n "$as_pg" ] && chown postgres "$work/pg"
$as_pg "$pg_bin/initdb" -D "$work/pg/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >/dev/null
$as_pg "$pg_bin/pg_ctl" -D "$work/pg/data" -o "-p 25433 -k $work/pg -c listen_addresses=127.0.0.1 -c max_connections=100 -c shared_buffers=256MB" \
    -w -l "$work/pg/log" start >/dev/null
pg_url="postgresql://postgres@127.0.0.1:25433/postgres"

wait_port() {   # port
    for _ in $(seq 1 200); do
        if (exec 3<>/dev/tcp/127.0.0.1/"$1") 2>/dev/null; then return 0; fi
        sleep 0.05
    done
    echo "nothing listens on port $1" >&2; return 1
}

# wrk_run NAME URL [script]: one line "NAME rps p50 p99" into $work/results
wrk_run() {
    name=$1; url=$2; script=${3:-}
    args="-t $wrk_threads -c $connections -d ${run}s --latency -s $here/bench/server/report.lua"
    if [ -n "$script" ]; then
        # report.lua's done() is appended to the request script.
        cat "$here/bench/server/$script" "$here/bench/server/report.lua" > "$work/$script"
        args="-t $wrk_threads -c $connections -d ${run}s --latency -s $work/$script"
    fi
    line=$($wrk_pin wrk $args "$url" | grep '^RESULT')
    echo "$mode $name $line" | tee -a "$work/results"
}

# half_rate NAME: updateplayer paced at about half the rate of the run NAME just measured, for its p99 there.
half_rate() {
    name=$1
    rps=$(awk -v n="$mode $name" '$1 " " $2 == n { sub("rps=", "", $4); print $4 }' "$work/results" | tail -1)
    p50=$(awk -v n="$mode $name" '$1 " " $2 == n { sub("p50us=", "", $5); print $5 }' "$work/results" | tail -1)
    # Each connection sends one request per connections / (rps / 2) seconds; its own latency counts in that time.
    delay=$(awk -v c="$connections" -v r="$rps" -v l="$p50" 'BEGIN { d = c / (r / 2) * 1000 - l / 1000; if (d < 0) d = 0; printf "%d", d }')
    DELAY_MS=$delay wrk_run "$name-half" "https://127.0.0.1:$port/" update_paced.lua
}

start_server() {   # store-options...
    port=$((port + 1))
    $server_pin "$server" --port "$port" --threads "$server_threads" --cert "$ca/server.pem" --key "$ca/server.key" \
        --rate-device 0 --rate-address 0 --log "$work/requests-$port.log" "$@" 2>"$work/server-$port.err" &
    server_pid=$!
    pids="$pids $server_pid"
    wait_port "$port"
}
stop_server() {
    kill -TERM "$server_pid"; wait "$server_pid" || true
}
fill() {   # 1000 players, so that the top list is 100 rows of about 8 kB
    i=0
    urls=""
    while [ $i -lt 1000 ]; do
        urls="$urls https://127.0.0.1:$port/quarrix/toplist.php?op=updateplayer&android=fill$i&newmoney=$((i * 1000 + 123456789))&newcountry=de"
        i=$((i + 1))
    done
    curl -s --cacert "$ca/ca.pem" $urls >/dev/null
}

port=18400
for mode in all pinned; do
    if [ "$mode" = all ]; then
        server_pin=""; wrk_pin=""; server_threads=$cores; wrk_threads=4; upsert_pin=""
    else
        if [ "$cores" -lt 4 ]; then echo "pinned: needs 4 cores, skipped"; continue; fi
        server_pin="taskset -c 0,1"; wrk_pin="taskset -c 2-$((cores - 1))"; server_threads=2
        wrk_threads=$((cores - 2 < 4 ? cores - 2 : 4)); upsert_pin="taskset -c 0,1"
    fi
    echo "== $mode: server threads $server_threads, wrk threads $wrk_threads, $connections connections, ${run}s a run"

    port=$((port + 1)); $server_pin "$hello" "$port" "$server_threads" 8192 2>/dev/null & hp=$!; pids="$pids $hp"
    wait_port "$port"; wrk_run hello-plain "http://127.0.0.1:$port/"; kill "$hp"; wait "$hp" 2>/dev/null || true
    port=$((port + 1)); $server_pin "$hello" "$port" "$server_threads" 8192 "$ca/server.pem" "$ca/server.key" 2>/dev/null & hp=$!
    pids="$pids $hp"; wait_port "$port"; wrk_run hello-tls "https://127.0.0.1:$port/"; kill "$hp"; wait "$hp" 2>/dev/null || true

    rm -rf "$work/up-sqlite" "$work/up-sqlite-normal"
    echo "$mode upsert-sqlite RESULT rps=$($upsert_pin "$upsert" --data "$work/up-sqlite" --batch 1000 --seconds 5)" | tee -a "$work/results"
    echo "$mode upsert-sqlite-normal RESULT rps=$($upsert_pin "$upsert" --data "$work/up-sqlite-normal" --batch 1000 --seconds 5 --sync normal)" | tee -a "$work/results"
    # Each run on its own database: the bare loop's million rows must not weigh on the server's run.
    psql -q "$pg_url" -c "CREATE DATABASE bare_$mode" -c "CREATE DATABASE server_$mode" >/dev/null
    echo "$mode upsert-postgres RESULT rps=$($upsert_pin "$upsert" --postgres "${pg_url%/*}/bare_$mode" --writers 8 --batch 100 --seconds 5)" | tee -a "$work/results"

    rm -rf "$work/data-$mode"
    start_server --data "$work/data-$mode"; fill
    wrk_run gettoplist-sqlite "https://127.0.0.1:$port/quarrix/toplist.php?op=gettoplist"
    wrk_run updateplayer-sqlite "https://127.0.0.1:$port/" update.lua
    half_rate updateplayer-sqlite
    stop_server
    rm -rf "$work/data-$mode-normal"
    start_server --data "$work/data-$mode-normal" --sync normal
    wrk_run updateplayer-sqlite-normal "https://127.0.0.1:$port/" update.lua
    half_rate updateplayer-sqlite-normal
    stop_server
    start_server --postgres "${pg_url%/*}/server_$mode" --postgres-writers 8; fill
    wrk_run gettoplist-postgres "https://127.0.0.1:$port/quarrix/toplist.php?op=gettoplist"
    wrk_run updateplayer-postgres "https://127.0.0.1:$port/" update.lua
    half_rate updateplayer-postgres
    stop_server
done

echo "== memory over ${memory_run}s (SQLite, every core, updates and top lists at once)"
rm -rf "$work/data-memory"
mode=memory; server_pin=""; server_threads=$cores
start_server --data "$work/data-memory"; fill
wrk -t 2 -c 32 -d "${memory_run}s" "https://127.0.0.1:$port/quarrix/toplist.php?op=gettoplist" >/dev/null &
w1=$!
cat "$here/bench/server/update.lua" > "$work/update-only.lua"
wrk -t 2 -c 32 -d "${memory_run}s" -s "$work/update-only.lua" "https://127.0.0.1:$port/" >/dev/null &
w2=$!
rss=""
t=0
while [ $t -le "$memory_run" ]; do
    rss="$rss $(awk '/VmRSS/ {print $2}' /proc/$server_pid/status)"
    sleep 10; t=$((t + 10))
done
wait $w1 $w2 || true
stop_server
echo "memory VmRSS kB every 10 s:$rss" | tee -a "$work/results"

echo "== against the yardsticks"
awk '
    { for (i = 1; i <= NF; i++) if (split($i, kv, "=") == 2) v[$1 " " $2 " " kv[1]] = kv[2] }
    END {
        n = split("all pinned", modes, " ")
        for (m = 1; m <= n; m++) {
            mode = modes[m]
            if (!((mode " hello-tls rps") in v)) continue
            tls = v[mode " hello-tls rps"]
            for (s = 1; s <= 3; s++) {
                store = s == 1 ? "sqlite" : s == 2 ? "sqlite-normal" : "postgres"
                g = v[mode " gettoplist-" store " rps"]; gp = v[mode " gettoplist-" store " p99us"]
                u = v[mode " updateplayer-" store " rps"]; up = v[mode " updateplayer-" store " p99us"]
                b = v[mode " upsert-" store " rps"]
                if (g != "")
                    printf "%-6s %-13s gettoplist %7.0f/s = %.2fx TLS hello %.0f/s (goal 0.75x), p99 %.2f ms (goal < 2)\n", mode, store, g, g / tls, tls, gp / 1000
                if (b == "" || b == 0) { printf "%-6s %-13s updateplayer %7.0f/s, no yardstick measured\n", mode, store, u; continue }
                printf "%-6s %-13s updateplayer %7.0f/s = %.2fx bare upsert %.0f/s (goal 0.7x), p99 %.2f ms at full load\n", mode, store, u, u / b, b, up / 1000
                h = v[mode " updateplayer-" store "-half rps"]; hp = v[mode " updateplayer-" store "-half p99us"]
                if (h != "")
                    printf "%-6s %-13s updateplayer at %7.0f/s (about half): p99 %.2f ms (goal < 20)\n", mode, store, h, hp / 1000
            }
        }
    }' "$work/results"
