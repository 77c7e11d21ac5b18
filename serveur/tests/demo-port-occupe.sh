#!/usr/bin/env bash
# The demonstration whose spaces' port another program holds says that the spaces are not
# published, and why, instead of printing their addresses; it ends in error and leaves nothing
# behind.
#
#   demo-port-occupe.sh BUILD_DIR     # the folder where ServeurHttpCalvane and the tools are built
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "$1" && pwd)

essai=$(mktemp -d "${TMPDIR:-/tmp}/calvane-demo-port-occupe.XXXXXX")
occupant=""
finir() {
  if [ -n "$occupant" ]; then kill "$occupant" 2>/dev/null || true; fi
  rm -rf "$essai"
}
trap finir EXIT

echec() {
  echo "ÉCHEC : $*" >&2
  cat "$essai/demo.sortie" >&2 || true
  exit 1
}

# A listener on a free port, which prints its port and holds it until it is ended; and a free
# port for the console.
coproc OCCUPANT {
  exec python3 -c 'import socket, sys, time
s = socket.socket()
s.bind(("0.0.0.0", 0))
s.listen()
c = socket.socket()
c.bind(("127.0.0.1", 0))
print(s.getsockname()[1], c.getsockname()[1], flush=True)
c.close()
time.sleep(3600)'
}
occupant=$OCCUPANT_PID
read -r port_espaces port_console <&"${OCCUPANT[0]}"

mkdir -p "$essai/tmp"
code=0
TMPDIR="$essai/tmp" CALVANE_DEMO_CONSTRUIRE=0 CALVANE_SERVE_DIR="$build_dir" \
  CALVANE_PORT="$port_console" CALVANE_DEMO_PORT_ESPACES="$port_espaces" \
  timeout 300 "$source_dir/scripts/demo" >"$essai/demo.sortie" 2>&1 || code=$?
[ "$code" -eq 1 ] || echec "code de sortie $code au lieu de 1"
grep -q "Impossible de démarrer le ServeurHttp : " "$essai/demo.sortie" ||
  echec "la cause de l'échec n'est pas dite"
grep -q "Les espaces ne sont pas publiés sur le port $port_espaces." "$essai/demo.sortie" ||
  echec "l'échec de la publication n'est pas annoncé"
if grep -q -e "Espaces publiés" -e "http://127.0.0.1:$port_espaces/" "$essai/demo.sortie"; then
  echec "des adresses sont données alors que rien n'est publié"
fi
[ -z "$(ls -A "$essai/tmp")" ] || echec "restes : $(ls -A "$essai/tmp")"
echo "La démonstration dit que le port des espaces est occupé."
