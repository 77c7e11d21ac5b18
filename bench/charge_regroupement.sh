#!/usr/bin/env bash
# Load comparison of a bundle of the web client's scripts (20 scripts of 10 KB, 200 KB served
# through the declared-files handler) with a static file of the same size served by the static
# server: wrk loads each with the same settings, one after the other; the requests per second
# and latencies of both are printed, with their ratio.
#   bench/charge_regroupement.sh
# Settings (environment): CHARGE_CONNEXIONS (16), CHARGE_THREADS (2), CHARGE_DUREE (10s),
# CHARGE_CPUS (cores both servers are pinned to; empty: no pinning), CHARGE_CPUS_WRK (cores of
# wrk). Builds both servers optimised in build-release (CALVANE_BENCH_DIR), only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."

connexions=${CHARGE_CONNEXIONS:-16}
threads=${CHARGE_THREADS:-2}
duree=${CHARGE_DUREE:-10s}
build_dir=${CALVANE_BENCH_DIR:-build-release}
jobs=${CALVANE_JOBS:-3}
cpus=${CHARGE_CPUS:-}
cpus_wrk=${CHARGE_CPUS_WRK:-}
epingle=()
[ -n "$cpus" ] && epingle=(taskset -c "$cpus")
epingle_wrk=()
[ -n "$cpus_wrk" ] && epingle_wrk=(taskset -c "$cpus_wrk")

command -v wrk >/dev/null || { echo "wrk is missing"; exit 1; }
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVANE_TESTS=OFF \
  -DCALVANE_BENCH=ON -DCALVANE_SANITIZE=OFF ${CALVANE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs" --target serveur_regroupement serveur_statique

travail=$(mktemp -d)
pids=()
terminer() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$travail"
}
trap terminer EXIT

attendre_port() {  # output file
  for _ in $(seq 200); do
    grep -q '^port ' "$1" 2>/dev/null && break
    sleep 0.1
  done
  sed -n 's/^port //p' "$1"
}

"${epingle[@]}" "$build_dir/bench/serveur_regroupement" 0 > "$travail/regroupement.out" &
pids+=($!)
port_regroupement=$(attendre_port "$travail/regroupement.out")
[ -n "$port_regroupement" ] || { echo "the bundle's server did not start"; exit 1; }
url_regroupement="http://127.0.0.1:$port_regroupement/E_1_C_0/Espace/script/Regroupement.js"
taille=$(curl -sf "$url_regroupement" | wc -c)
[ "$taille" -gt 100000 ] || { echo "the bundle has $taille bytes"; exit 1; }

mkdir -p "$travail/www"
head -c "$taille" /dev/urandom > "$travail/www/fichier.bin"
"${epingle[@]}" "$build_dir/bench/serveur_statique" "$travail/www" 0 > "$travail/statique.out" &
pids+=($!)
port_statique=$(attendre_port "$travail/statique.out")
[ -n "$port_statique" ] || { echo "the static server did not start"; exit 1; }
url_statique="http://127.0.0.1:$port_statique/fichier.bin"
octets=$(curl -sf "$url_statique" | wc -c)
[ "$octets" -eq "$taille" ] || { echo "the static server answered $octets bytes"; exit 1; }

mesurer() {  # name url
  local sortie rps moyenne p50 p99 erreurs
  sortie=$("${epingle_wrk[@]}" wrk -t"$threads" -c"$connexions" -d"$duree" --latency "$2")
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$sortie")
  moyenne=$(awk '$1 == "Latency" {print $2; exit}' <<<"$sortie")
  p50=$(awk '$1 == "50%" {print $2}' <<<"$sortie")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$sortie")
  erreurs=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$sortie" | tr '\n' ' ')
  printf '%-12s %12s req/s   latency avg %-9s p50 %-9s p99 %-9s %s\n' "$1" "$rps" "$moyenne" \
    "$p50" "$p99" "$erreurs"
  eval "rps_$1=$rps"
}

echo "wrk -t$threads -c$connexions -d$duree, $taille bytes, servers on cores ${cpus:-any}," \
  "wrk on cores ${cpus_wrk:-any}"
mesurer regroupement "$url_regroupement"
mesurer statique "$url_statique"
awk -v a="$rps_regroupement" -v b="$rps_statique" \
  'BEGIN { printf "ratio bundle / static file: %.2f\n", a / b }'
