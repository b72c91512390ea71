#!/usr/bin/env bash
# Runs a command beside a PostgreSQL server of its own, and ends and deletes the server with it. Nothing of a server that
# the machine has is touched.
# usage: tools/with_postgres.sh COMMAND [ARGUMENT...]
# The command finds in its environment
#   FERROWIND_POSTGRES          the URI of the superuser, who logs in with a password over TCP on the loopback interface
#   FERROWIND_POSTGRES_CONTROL  a program that takes "start", "stop" or "restart" for the server
set -euo pipefail

if [ $# -eq 0 ]; then
  printf 'usage: %s COMMAND [ARGUMENT...]\n' "${BASH_SOURCE[0]}" >&2
  exit 2
fi

programs=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$programs" ]; then
  programs=$(dirname -- "$(command -v initdb || true)")
fi
if [ ! -x "$programs/initdb" ]; then
  printf 'There is no PostgreSQL server: the package postgresql is missing.\n' >&2
  exit 1
fi

# The server does not run as root. Its folder has a short name, since the path of a socket has little room, and is not in
# TMPDIR, which may be root's alone.
as_server=()
[ "$(id -u)" -ne 0 ] || as_server=(runuser -u postgres --)
folder=$(mktemp -d /tmp/ferrowind-pg-XXXXXX)
data=$folder/data
control=$folder/control

finish() {
  "$control" stop >/dev/null 2>&1 || true
  rm -rf -- "$folder"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
printf '%s\n' "$password" >"$folder/password"
cat >"$control" <<CONTROL
#!/usr/bin/env bash
cd / && exec ${as_server[*]} $programs/pg_ctl -D $data -l $folder/log -s -w -t 60 -m immediate "\$1"
CONTROL
chmod 700 -- "$control"
[ "$(id -u)" -ne 0 ] || chown -- postgres "$folder" "$folder/password"

(cd / && "${as_server[@]}" "$programs/initdb" -D "$data" -U postgres -A scram-sha-256 --pwfile="$folder/password" \
  -E UTF8 --locale=C.UTF-8 --no-sync >"$folder/initdb.log" 2>&1) || {
  cat -- "$folder/initdb.log" >&2
  exit 1
}

# Its data need not survive the machine, so it does not wait for the disk; they survive the server.
configure() {
  "${as_server[@]}" tee -a -- "$data/postgresql.conf" >/dev/null <<SETTINGS
listen_addresses = '127.0.0.1'
port = $1
unix_socket_directories = '$folder'
fsync = off
full_page_writes = off
max_connections = 40
log_statement = none
SETTINGS
}

# A port that is free now may be taken before the server has it; then another one is tried.
for attempt in 1 2 3 4 5 6 7 8; do
  port=$((20000 + (RANDOM * 32768 + RANDOM) % 12000))
  configure "$port"
  if "$control" start >"$folder/start.log" 2>&1; then
    break
  fi
  if [ "$attempt" -eq 8 ]; then
    cat -- "$folder/start.log" "$folder/log" >&2
    exit 1
  fi
done

export FERROWIND_POSTGRES=postgresql://postgres:$password@127.0.0.1:$port/postgres
export FERROWIND_POSTGRES_CONTROL=$control
# What the user has set for other servers must not reach this one.
unset PGHOST PGHOSTADDR PGPORT PGDATABASE PGUSER PGPASSWORD PGPASSFILE PGSERVICE PGSERVICEFILE PGOPTIONS PGSSLMODE

status=0
"$@" || status=$?
exit "$status"
