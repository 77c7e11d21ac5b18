#!/usr/bin/env bash
# Load of the enciphered calls of the web spaces: the spaces' server of a small school base
# (serveur_espaces_chiffres) and a load generator of its own (charge_espaces_chiffres), each
# pinned to its cores. For each number of connections, the generator logs one pupil in per
# connection, calls a consultation over every connection for the duration, then fetches a
# static file of the reply's size from the same server for as long; it prints calls per
# second, p50 and p99 of both, the server's processor time per request of each (user and
# system, which holds on a busy machine where the rates do not), and their ratios; and its own
# processor time per request and share of its cores, which says when it, not the server, is
# the limit.
#   bench/charge_appels_chiffres.sh
#   CHARGE_CONNEXIONS="64 256" CHARGE_DUREE=10 CHARGE_CPUS=6,7 CHARGE_CPUS_CHARGE=8-11 bench/charge_appels_chiffres.sh
# Settings (environment): CHARGE_CONNEXIONS ("64 256"), CHARGE_DUREE (seconds, 10),
# CHARGE_CPUS (the server's cores; empty: no pinning), CHARGE_CPUS_CHARGE (the generator's),
# CHARGE_PRODUIT=1 (the server as the product runs it: deflate, the journal of cipher times;
# the calls accept deflate as a browser does), CHARGE_ATTENTES=1 (its main thread also makes a
# class's report cards, one message a card, and loads a base again in turn, every second). The
# server prints, once stopped, the p99 and the longest time its main loop went without turning
# while the calls were answered, and what held it; the logins' burst apart.
# Its start then includes writing the base file and building the cards' school.
# Builds both programs optimised in build-bench (CALVANE_BENCH_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

connexions=${CHARGE_CONNEXIONS:-64 256}
duree=${CHARGE_DUREE:-10}
build_dir=${CALVANE_BENCH_DIR:-build-bench}
jobs=${CALVANE_JOBS:-$(nproc)}
epingle=()
[ -n "${CHARGE_CPUS:-}" ] && epingle=(taskset -c "$CHARGE_CPUS")
epingle_charge=()
[ -n "${CHARGE_CPUS_CHARGE:-}" ] && epingle_charge=(taskset -c "$CHARGE_CPUS_CHARGE")

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVANE_TESTS=OFF \
  -DCALVANE_BENCH=ON -DCALVANE_SANITIZE=OFF ${CALVANE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs" --target serveur_espaces_chiffres charge_espaces_chiffres

travail=$(mktemp -d)
pid_serveur=""
terminer() {
  [ -n "$pid_serveur" ] && kill "$pid_serveur" 2>/dev/null && wait "$pid_serveur" 2>/dev/null
  rm -rf "$travail"
}
trap terminer EXIT

echo "servers on cores ${CHARGE_CPUS:-any}, load generator on cores ${CHARGE_CPUS_CHARGE:-any}"
for nombre in $connexions; do
  # A fresh server for each load: its sessions are those of this run alone.
  produit=()
  [ "${CHARGE_PRODUIT:-}" = 1 ] && produit=(produit)
  [ "${CHARGE_ATTENTES:-}" = 1 ] && produit+=(attentes)
  "${epingle[@]}" "$build_dir/bench/serveur_espaces_chiffres" "$travail" "${produit[@]}" \
    > "$travail/serveur.out" &
  pid_serveur=$!
  for _ in $(seq 300); do
    grep -q '^port ' "$travail/serveur.out" 2>/dev/null && break
    sleep 0.1
  done
  port=$(sed -n 's/^port //p' "$travail/serveur.out")
  [ -n "$port" ] || { echo "the server did not start"; exit 1; }
  CHARGE_DEFLATE=${CHARGE_PRODUIT:-} "${epingle_charge[@]}" "$build_dir/bench/charge_espaces_chiffres" \
    "$port" "$travail" "$nombre" "$duree" \
    "$pid_serveur"
  kill "$pid_serveur"
  wait "$pid_serveur" 2>/dev/null || true
  pid_serveur=""
  # What the server printed once stopped: how long its main loop went without turning.
  grep -E '^(main loop|meanwhile)' "$travail/serveur.out" || true
done
