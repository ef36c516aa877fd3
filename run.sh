#!/usr/bin/env bash
# Installs what is missing, builds the main program and starts it on the demo
# installation (made on the first run in $VJ_HOME, by default build/demo-home).
#
#   ./run.sh            the demo company in SQLite files (one desktop)
#   ./run.sh --server   the demo company on a private PostgreSQL server kept
#                       under $VJ_HOME (by default build/demo-home-server):
#                       the several-desktops mode, tried on one machine
#
# Further arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
server=""
if [ "${1:-}" = --server ]; then server=1; shift; fi
tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target vendora

if [ -z "$server" ]; then
  export VJ_HOME=${VJ_HOME:-$PWD/build/demo-home}
  exec build/src/apps/vendora --make-demo "$@"
fi

# The private server: its data folder and its Unix socket in $VJ_HOME/pgserver,
# no network port, trust login for the server's own user, database "vendora".
# Made on the first run, started when it is not running, kept between runs.
export VJ_HOME=${VJ_HOME:-$PWD/build/demo-home-server}
pg=$VJ_HOME/pgserver
port=5440
bindir=""
for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
  [ -x "$d/pg_ctl" ] && { bindir=$d; break; }
done
[ -n "$bindir" ] || { echo "PostgreSQL is not installed (tools/install-deps installs it)" >&2; exit 1; }
as_owner() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
if [ ! -d "$VJ_HOME" ]; then
  mkdir -p "$VJ_HOME"
  chmod 700 "$VJ_HOME"
fi
mkdir -p "$pg"
if [ "$(id -u)" = 0 ]; then
  # The server runs as postgres: it may pass through the installation folder
  # (not list or read it) to its own folder.
  chmod 711 "$VJ_HOME"
  chown postgres "$pg"
fi
chmod 700 "$pg"
dbuser=$(if [ "$(id -u)" = 0 ]; then echo postgres; else id -un; fi)
if [ ! -f "$pg/data/PG_VERSION" ]; then
  as_owner "$bindir/initdb" -D "$pg/data" -U "$dbuser" --auth=trust -E UTF8 --locale=C.UTF-8 >"$pg/initdb.log" 2>&1 \
    || { cat "$pg/initdb.log" >&2; exit 1; }
fi
if ! as_owner "$bindir/pg_ctl" -D "$pg/data" status >/dev/null 2>&1; then
  as_owner "$bindir/pg_ctl" -D "$pg/data" -l "$pg/server.log" -w -t 60 \
    -o "-k $pg -p $port -c listen_addresses=" start >/dev/null \
    || { cat "$pg/server.log" >&2; exit 1; }
fi
psql() { "$bindir/psql" -h "$pg" -p "$port" -U "$dbuser" -X -q "$@"; }
if [ -z "$(psql -d postgres -tAc "SELECT 1 FROM pg_database WHERE datname = 'vendora'")" ]; then
  psql -d postgres -c "CREATE DATABASE vendora" >/dev/null
fi
psql -d vendora -c "CREATE EXTENSION IF NOT EXISTS citext" >/dev/null
echo "PostgreSQL server running in $pg (stop it with: $(if [ "$(id -u)" = 0 ]; then echo "runuser -u postgres -- "; fi)$bindir/pg_ctl -D $pg/data stop)"
exec build/src/apps/vendora --make-demo --demo-server "$pg:$port/vendora/$dbuser" "$@"
