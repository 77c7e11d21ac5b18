#!/usr/bin/env bash
# Load of the function-call route, POST /appelfonction/, on both web-spaces servers: the one
# over the HTTP service and the one of its own. Each runs on a free loopback port with the
# product's handler and a session layer that answers at once; wrk posts the same JSON call to
# each, one after the other, and the requests per second and latencies of both are printed.
#   bench/charge_appel_fonction.sh
# Settings (environment): CHARGE_CONNEXIONS (64), CHARGE_THREADS (2), CHARGE_DUREE (10s),
# CHARGE_CPUS (cores of the servers, such as "6"; empty: no pinning), CHARGE_CPUS_WRK (cores
# of wrk). Builds serveur_appel_fonction optimised in build-bench (CALVANE_BENCH_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

connexions=${CHARGE_CONNEXIONS:-64}
threads=${CHARGE_THREADS:-2}
duree=${CHARGE_DUREE:-10s}
build_dir=${CALVANE_BENCH_DIR:-build-bench}
jobs=${CALVANE_JOBS:-$(nproc)}
epingle=()
[ -n "${CHARGE_CPUS:-}" ] && epingle=(taskset -c "$CHARGE_CPUS")
epingle_wrk=()
[ -n "${CHARGE_CPUS_WRK:-}" ] && epingle_wrk=(taskset -c "$CHARGE_CPUS_WRK")

command -v wrk >/dev/null || { echo "wrk is missing (scripts/install-deps)"; exit 1; }

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVANE_TESTS=OFF \
  -DCALVANE_BENCH=ON -DCALVANE_SANITIZE=OFF ${CALVANE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs" --target serveur_appel_fonction

travail=$(mktemp -d)
pid_serveur=""
terminer() {
  [ -n "$pid_serveur" ] && kill "$pid_serveur" 2>/dev/null && wait "$pid_serveur" 2>/dev/null
  rm -rf "$travail"
}
trap terminer EXIT

corps='{"nom":"ListeRessources","session":1234567,"numeroOrdre":"4f2a91c0d3","donneesSec":{"genre":3,"periode":{"N":"12","L":"Trimestre 1"}}}'
cat > "$travail/post.lua" <<LUA
wrk.method = "POST"
wrk.body = '$corps'
wrk.headers["Content-Type"] = "application/json"
LUA

echo "wrk -t$threads -c$connexions -d$duree, POST /appelfonction/ (${#corps} bytes)," \
  "servers on cores ${CHARGE_CPUS:-any}, wrk on cores ${CHARGE_CPUS_WRK:-any}"
for mode in api brisquel; do
  "${epingle[@]}" "$build_dir/bench/serveur_appel_fonction" "$mode" 0 > "$travail/$mode.out" &
  pid_serveur=$!
  for _ in $(seq 100); do
    grep -q '^port ' "$travail/$mode.out" 2>/dev/null && break
    sleep 0.1
  done
  port=$(sed -n 's/^port //p' "$travail/$mode.out")
  [ -n "$port" ] || { echo "the $mode server did not start"; exit 1; }
  # The call is answered before the load starts.
  curl -sf -X POST --data "$corps" "http://127.0.0.1:$port/appelfonction/" | grep -q '"ok":true' ||
    { echo "the $mode server did not answer the call"; exit 1; }
  sortie=$("${epingle_wrk[@]}" wrk -t"$threads" -c"$connexions" -d"$duree" --latency \
    -s "$travail/post.lua" "http://127.0.0.1:$port/appelfonction/")
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$sortie")
  moyenne=$(awk '$1 == "Latency" {print $2; exit}' <<<"$sortie")
  p50=$(awk '$1 == "50%" {print $2}' <<<"$sortie")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$sortie")
  erreurs=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$sortie" | tr '\n' ' ')
  printf '%-10s %12s req/s   latency avg %-9s p50 %-9s p99 %-9s %s\n' "$mode" "$rps" \
    "$moyenne" "$p50" "$p99" "$erreurs"
  kill "$pid_serveur"
  wait "$pid_serveur" 2>/dev/null || true
  pid_serveur=""
done
