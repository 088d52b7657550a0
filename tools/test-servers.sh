# Local PostgreSQL and Firebird servers for the tests, on loopback ports of our own, data under the build folder.
# shellcheck shell=bash

GI_SERVERS=$GI_BUILD/servers
# The server accounts must reach their data; when the build folder lies behind a private folder (mktemp -d, /root),
# the data goes to a folder of its own under /var/tmp, linked from the build folder.
if ! (cd / && as_root runuser -u postgres -- test -x "$GI_BUILD/.." 2>/dev/null); then
    GI_SERVERS_REAL=/var/tmp/gi-servers-$(echo "$GI_BUILD" | cksum | cut -d' ' -f1)
    mkdir -p "$GI_BUILD" "$GI_SERVERS_REAL"
    chmod 755 "$GI_SERVERS_REAL"
    ln -sfn "$GI_SERVERS_REAL" "$GI_SERVERS"
    GI_SERVERS=$GI_SERVERS_REAL
fi
export GI_TEST_PG_HOST=127.0.0.1
export GI_TEST_PG_PORT=${GI_TEST_PG_PORT:-25432}
export GI_TEST_PG_USER=${GI_TEST_PG_USER:-postgres}
export GI_TEST_PG_PASSWORD=${GI_TEST_PG_PASSWORD:-gi-test-pg}
export GI_TEST_FB_HOST=127.0.0.1
export GI_TEST_FB_PORT=${GI_TEST_FB_PORT:-23050}
export GI_TEST_FB_USER=${GI_TEST_FB_USER:-SYSDBA}
export GI_TEST_FB_PASSWORD=${GI_TEST_FB_PASSWORD:-gi-test-fb}
export GI_TEST_FB_DIR=$GI_SERVERS/firebird/db
# one run at a time owns the servers on these ports; runs on other ports (and build folders) go side by side
GI_SERVERS_LOCK=/var/tmp/gi-test-servers-$GI_TEST_PG_PORT-$GI_TEST_FB_PORT.lock

PG_BIN=/usr/lib/postgresql/15/bin
PG_DATA=$GI_SERVERS/postgres
FB_HOME=$GI_SERVERS/firebird

wait_for_port() { # port seconds
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

pid_alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }

stop_pid() { # pid
    pid_alive "$1" || return 0
    kill -TERM "$1" 2>/dev/null || true
    local i
    for ((i = 0; i < 100; i++)); do pid_alive "$1" || return 0; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
}

start_postgres() {
    mkdir -p "$GI_SERVERS"
    if [ ! -f "$PG_DATA/PG_VERSION" ]; then
        rm -rf "$PG_DATA"
        as_root install -d -o postgres -g postgres -m 700 "$PG_DATA"
        (cd / && as_root runuser -u postgres -- "$PG_BIN/initdb" -D "$PG_DATA" -U postgres --auth-local=trust \
            --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null)
    fi
    # a server left behind by an interrupted run is stopped before ours starts
    [ -f "$PG_DATA/postmaster.pid" ] && stop_pid "$(head -n 1 "$PG_DATA/postmaster.pid")"
    as_root rm -f "$PG_DATA/postmaster.pid"
    # the lost-server suite stops the server in the middle of a build and starts it again with these commands
    local pg_ctl
    pg_ctl="cd / && $(as_root_prefix)runuser -u postgres -- $PG_BIN/pg_ctl -D $PG_DATA -w -t 60"
    export GI_TEST_PG_START="$pg_ctl -l $PG_DATA/server.log -o '-p $GI_TEST_PG_PORT -k /tmp -c listen_addresses=127.0.0.1 -c fsync=off' start >/dev/null"
    export GI_TEST_PG_STOP="$pg_ctl -m fast stop >/dev/null"
    bash -c "$GI_TEST_PG_START"
    PG_PID=$(head -n 1 "$PG_DATA/postmaster.pid")
    # the password is a setting of the test run: set it each time
    (cd / && as_root runuser -u postgres -- psql -q -h /tmp -p "$GI_TEST_PG_PORT" -U postgres -d postgres \
        -c "ALTER USER $GI_TEST_PG_USER PASSWORD '$GI_TEST_PG_PASSWORD'" >/dev/null)
    wait_for_port "$GI_TEST_PG_PORT" 30
    echo "PostgreSQL em 127.0.0.1:$GI_TEST_PG_PORT (pid $PG_PID)"
}

# Our Firebird server runs from a root folder of its own (FIREBIRD): the installation's libraries, plugins and
# messages linked in, its own configuration, security database and lock folder, so that setting the test
# administrator's password leaves the machine's Firebird as it was.
prepare_firebird_root() {
    local root=$FB_HOME/root system
    system=$(dirname "$(find /usr/lib -path '*/firebird/3.0/firebird.msg' | head -n 1)")
    as_root install -d -o firebird -g firebird "$root" "$FB_HOME/lock"
    local f
    for f in UDF firebird.msg lib plugins plugins.conf fbtrace.conf; do
        [ -e "$system/$f" ] && as_root ln -sfn "$system/$f" "$root/$f"
    done
    # the server does not load character sets through a linked intl folder (nor its linked fbintl.conf): without a
    # real copy only NONE, ASCII, UTF8 and the like exist, and a WIN1252 database cannot be made
    as_root rm -rf "$root/intl"
    as_root cp -RL "$system/intl" "$root/intl"
    # the port is given here, not with -p, which would listen on every interface whatever RemoteBindAddress says
    printf 'SecurityDatabase = %s\nUdfAccess = None\nRemoteBindAddress = 127.0.0.1\nRemoteServicePort = %s\n' \
        "$FB_HOME/security3.fdb" "$GI_TEST_FB_PORT" | as_root tee "$root/firebird.conf" >/dev/null
    printf 'security.db = %s\n{\n\tRemoteAccess = false\n}\n' "$FB_HOME/security3.fdb" |
        as_root tee "$root/databases.conf" >/dev/null
    if [ ! -f "$FB_HOME/security3.fdb" ]; then
        # a copy of the installation's empty security database, made ours
        as_root install -o firebird -g firebird -m 660 "$(find /var/lib/firebird -name 'security3.fdb' | head -n 1)" \
            "$FB_HOME/security3.fdb"
    fi
}

start_firebird() {
    as_root install -d -o firebird -g firebird "$FB_HOME" "$GI_TEST_FB_DIR"
    [ -f "$FB_HOME/firebird.pid" ] && stop_pid "$(cat "$FB_HOME/firebird.pid")"
    as_root rm -f "$FB_HOME/firebird.pid" "$GI_TEST_FB_DIR"/*.fdb
    prepare_firebird_root
    local env=(env "FIREBIRD=$FB_HOME/root" "FIREBIRD_LOCK=$FB_HOME/lock")
    # the administrator's password, set through embedded access to our security database while our server is stopped
    echo "CREATE OR ALTER USER $GI_TEST_FB_USER PASSWORD '$GI_TEST_FB_PASSWORD' USING PLUGIN Srp; COMMIT;" |
        (cd / && as_root runuser -u firebird -- "${env[@]}" isql-fb -q -user SYSDBA "$FB_HOME/security3.fdb" >/dev/null)
    as_root start-stop-daemon --start --background --make-pidfile --pidfile "$FB_HOME/firebird.pid" \
        --chuid firebird:firebird --chdir "$FB_HOME" --startas /usr/bin/env -- "FIREBIRD=$FB_HOME/root" \
        "FIREBIRD_LOCK=$FB_HOME/lock" /usr/sbin/firebird
    FB_PID=$(cat "$FB_HOME/firebird.pid")
    wait_for_port "$GI_TEST_FB_PORT" 30 || { echo "Firebird não respondeu na porta $GI_TEST_FB_PORT" >&2; return 1; }
    # the README promises loopback only: a server listening on any other address fails the run
    local elsewhere
    elsewhere=$(ss -Hltn "sport = :$GI_TEST_FB_PORT" | awk '{print $4}' | grep -v "^127\.0\.0\.1:" || true)
    if [ -n "$elsewhere" ]; then
        echo "Firebird de teste escuta fora de 127.0.0.1: $elsewhere" >&2
        return 1
    fi
    echo "Firebird em 127.0.0.1:$GI_TEST_FB_PORT (pid $FB_PID)"
}

stop_servers() {
    # the server may have been started again under another process number
    [ -n "${PG_PID:-}" ] && [ -f "$PG_DATA/postmaster.pid" ] && PG_PID=$(head -n 1 "$PG_DATA/postmaster.pid")
    [ -n "${PG_PID:-}" ] && stop_pid "$PG_PID"
    [ -n "${FB_PID:-}" ] && stop_pid "$FB_PID"
    PG_PID=
    FB_PID=
}
