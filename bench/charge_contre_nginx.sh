#!/usr/bin/env bash
# Load comparison with nginx on this machine: both servers serve the same static file (10 KB
# by default) on free loopback ports; wrk loads each with the same settings, one after the
# other; the requests per second and latencies of both are printed, with their ratio.
#   bench/charge_contre_nginx.sh
# Settings (environment): CHARGE_CONNEXIONS (64; a list such as "64 256" loads both servers
# once for each count), CHARGE_THREADS (2), CHARGE_DUREE (10s),
# CHARGE_TAILLE (10240 bytes), NGINX_WORKERS (1: one process serves, as our one listening
# thread does), CHARGE_CPUS (cores both servers are pinned to, one after the other, such as
# "6,7"; empty: no pinning), CHARGE_CPUS_WRK (cores of wrk, apart from the servers'). Builds
# serveur_statique optimised in build-bench (CALVANE_BENCH_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

connexions=${CHARGE_CONNEXIONS:-64}
threads=${CHARGE_THREADS:-2}
duree=${CHARGE_DUREE:-10s}
taille=${CHARGE_TAILLE:-10240}
workers=${NGINX_WORKERS:-1}
build_dir=${CALVANE_BENCH_DIR:-build-bench}
jobs=${CALVANE_JOBS:-$(nproc)}
cpus=${CHARGE_CPUS:-}
cpus_wrk=${CHARGE_CPUS_WRK:-}
# Command prefixes that pin to those cores (nothing when none are given); a prefix rather than
# a function, so that $! is the server's own process.
epingle=()
[ -n "$cpus" ] && epingle=(taskset -c "$cpus")
epingle_wrk=()
[ -n "$cpus_wrk" ] && epingle_wrk=(taskset -c "$cpus_wrk")

scripts/install-deps
command -v wrk >/dev/null || { echo "wrk is missing"; exit 1; }
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$nginx" ] || { echo "nginx is missing"; exit 1; }

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVANE_TESTS=OFF \
  -DCALVANE_BENCH=ON -DCALVANE_SANITIZE=OFF ${CALVANE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs" --target serveur_statique

travail=$(mktemp -d)
pid_serveur=""
pid_nginx=""
terminer() {
  [ -n "$pid_serveur" ] && kill "$pid_serveur" 2>/dev/null && wait "$pid_serveur" 2>/dev/null
  [ -n "$pid_nginx" ] && kill "$pid_nginx" 2>/dev/null && wait "$pid_nginx" 2>/dev/null
  rm -rf "$travail"
}
trap terminer EXIT

mkdir -p "$travail/www" "$travail/nginx/logs"
head -c "$taille" /dev/urandom > "$travail/www/fichier.bin"
# nginx's workers may run as another user than its master: the file must be readable by all.
chmod 755 "$travail" "$travail/www"
chmod 644 "$travail/www/fichier.bin"

port_libre() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}
port_nginx=$(port_libre)

"${epingle[@]}" "$build_dir/bench/serveur_statique" "$travail/www" 0 > "$travail/serveur.out" &
pid_serveur=$!
for _ in $(seq 100); do
  grep -q '^port ' "$travail/serveur.out" 2>/dev/null && break
  sleep 0.1
done
port_serveur=$(sed -n 's/^port //p' "$travail/serveur.out")
[ -n "$port_serveur" ] || { echo "our server did not start"; exit 1; }

cat > "$travail/nginx/nginx.conf" <<CONF
worker_processes $workers;
daemon off;
pid $travail/nginx/nginx.pid;
error_log $travail/nginx/logs/error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  keepalive_requests 1000000;
  default_type application/octet-stream;
  client_body_temp_path $travail/nginx/body;
  proxy_temp_path $travail/nginx/proxy;
  fastcgi_temp_path $travail/nginx/fastcgi;
  uwsgi_temp_path $travail/nginx/uwsgi;
  scgi_temp_path $travail/nginx/scgi;
  server {
    listen 127.0.0.1:$port_nginx;
    root $travail/www;
  }
}
CONF
"${epingle[@]}" "$nginx" -p "$travail/nginx" -c "$travail/nginx/nginx.conf" &
pid_nginx=$!
for _ in $(seq 100); do
  curl -sf -o /dev/null "http://127.0.0.1:$port_nginx/fichier.bin" 2>/dev/null && break
  sleep 0.1
done

# Both answer the file whole before the load starts.
for port in "$port_serveur" "$port_nginx"; do
  octets=$(curl -sf "http://127.0.0.1:$port/fichier.bin" | wc -c)
  [ "$octets" -eq "$taille" ] || { echo "port $port answered $octets bytes"; exit 1; }
done

# CPU time (clock ticks) of a process and of its children (nginx's workers), all threads.
ticks_cpu() {  # pid
  local total=0 pid enfants
  enfants=$(cat /proc/"$1"/task/*/children 2>/dev/null || true)
  for pid in "$1" $enfants; do
    # utime and stime: fields 14 and 15, counted after the command's closing parenthesis.
    total=$((total + $(sed 's/.*) //' /proc/"$pid"/stat | awk '{print $12 + $13}')))
  done
  echo "$total"
}
hz=$(getconf CLK_TCK)

mesurer() {  # name port pid connections
  local sortie avant apres
  avant=$(ticks_cpu "$3")
  sortie=$("${epingle_wrk[@]}" wrk -t"$threads" -c"$4" -d"$duree" --latency "http://127.0.0.1:$2/fichier.bin")
  apres=$(ticks_cpu "$3")
  echo "$sortie" > "$travail/wrk_$1.txt"
  local rps moyenne p50 p99 erreurs
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$sortie")
  moyenne=$(awk '$1 == "Latency" {print $2; exit}' <<<"$sortie")
  p50=$(awk '$1 == "50%" {print $2}' <<<"$sortie")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$sortie")
  erreurs=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$sortie" | tr '\n' ' ')
  local requetes cpu
  requetes=$(awk '/ requests in / {print $1}' <<<"$sortie")
  cpu=$(awk -v t=$((apres - avant)) -v hz="$hz" -v n="$requetes" \
    'BEGIN { printf "%.1f", (n > 0 ? t * 1e6 / hz / n : 0) }')
  printf '%-10s %12s req/s   latency avg %-9s p50 %-9s p99 %-9s server CPU %s us/req %s\n' \
    "$1" "$rps" "$moyenne" "$p50" "$p99" "$cpu" "$erreurs"
  eval "rps_$1=$rps"
}

echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
for nombre in $connexions; do
  echo "wrk -t$threads -c$nombre -d$duree, a $taille-byte file, nginx with $workers worker(s)," \
    "servers on cores ${cpus:-any}, wrk on cores ${cpus_wrk:-any}"
  mesurer calvane "$port_serveur" "$pid_serveur" "$nombre"
  mesurer nginx "$port_nginx" "$pid_nginx" "$nombre"
  awk -v a="$rps_calvane" -v b="$rps_nginx" -v n="$nombre" \
    'BEGIN { printf "ratio calvane / nginx at %d connections: %.2f\n", n, a / b }'
done
