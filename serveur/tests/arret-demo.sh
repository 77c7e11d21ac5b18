#!/usr/bin/env bash
# The demonstration started in the background, as a script or a service manager starts it, stops
# on SIGTERM as it does on Ctrl-C in the foreground, at any moment of its start: the server and
# the stand-in data server end, their ports close, and its temporary folder (settings, journals,
# cache, sockets, certificate store) goes. Once with the spaces over HTTP, signalled as soon as
# the stand-in runs; once over HTTPS, signalled once the spaces are published.
#
#   arret-demo.sh BUILD_DIR     # the folder where ServeurHttpCalvane and the tools are built
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "$1" && pwd)

essai=$(mktemp -d "${TMPDIR:-/tmp}/calvane-arret-demo.XXXXXX")
trap 'rm -rf "$essai"' EXIT

echec() {
  echo "ÉCHEC : $*" >&2
  for fichier in "$essai"/*.sortie; do
    echo "--- $fichier" >&2
    cat "$fichier" >&2
  done
  exit 1
}

# Two ports free now.
ports_libres() {
  python3 -c 'import socket
s = [socket.socket() for _ in range(2)]
for p in s: p.bind(("127.0.0.1", 0))
print(" ".join(str(p.getsockname()[1]) for p in s))'
}

# Whether nothing listens on the port: only a listening socket refuses a bind that reuses the
# address.
ecoute_libre() {
  python3 -c 'import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("0.0.0.0", int(sys.argv[1])))' "$1" 2>/dev/null
}

# Waits, within a generous delay that only bounds a failure, for the condition to hold.
attendre() {
  local limite=$((SECONDS + 120))
  until "$@"; do
    [ "$SECONDS" -lt "$limite" ] || return 1
    sleep 0.2
  done
}

# Every process still living among those given.
vivants() {
  local pid
  for pid in "$@"; do
    if kill -0 "$pid" 2>/dev/null; then echo "$pid"; fi
  done
}

essayer() {
  local nom=$1 https=$2 signal_apres=$3
  local ports
  read -r -a ports <<<"$(ports_libres)"
  mkdir -p "$essai/$nom"
  TMPDIR="$essai/$nom" CALVANE_DEMO_CONSTRUIRE=0 CALVANE_SERVE_DIR="$build_dir" \
    CALVANE_PORT="${ports[0]}" CALVANE_DEMO_PORT_ESPACES="${ports[1]}" CALVANE_DEMO_HTTPS="$https" \
    "$source_dir/scripts/demo" >"$essai/$nom.sortie" 2>&1 &
  local demo=$!
  attendre grep -q "$signal_apres" "$essai/$nom.sortie" || echec "$nom : « $signal_apres » attendu"
  local enfants
  read -r -a enfants <<<"$(ps -o pid= --ppid "$demo" | tr '\n' ' ')"
  [ "${#enfants[@]}" -gt 0 ] || echec "$nom : la démonstration n'a lancé aucun programme"
  kill -TERM "$demo"
  local code=0
  wait "$demo" || code=$?
  [ "$code" -eq 143 ] || echec "$nom : code de sortie $code au lieu de 143"
  local restes
  restes=$(vivants "${enfants[@]}")
  [ -z "$restes" ] || echec "$nom : processus restants : $restes"
  local port
  for port in "${ports[@]}"; do
    ecoute_libre "$port" || echec "$nom : le port $port est encore pris : $(ss -tanp "( sport = :$port )" 2>&1)"
  done
  [ -z "$(ls -A "$essai/$nom")" ] || echec "$nom : restes : $(ls -A "$essai/$nom")"
  grep -q "Démonstration arrêtée." "$essai/$nom.sortie" || echec "$nom : arrêt non annoncé"
}

essayer http 0 "Serveur de données d'essai sur"
essayer https 1 "Ctrl-C arrête"
grep -qE "^  https://127.0.0.1:[0-9]+/calvane/eleve.html   \(lea.petit / Demo1\)$" "$essai/https.sortie" ||
  echec "https : l'espace des élèves n'est pas publié en HTTPS"
echo "La démonstration s'arrête sur SIGTERM sans rien laisser."
