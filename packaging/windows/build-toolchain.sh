#!/usr/bin/env bash
# Builds, from Debian's source packages, what the Windows build of the program links: Qt (qtbase with the SQLite,
# PostgreSQL and Firebird drivers), SQLite, libpq (client only), zlib, libxlsxwriter and QtKeychain, for
# x86_64-w64-mingw32. The result goes into a folder outside the clone named after the sources' versions (and this
# recipe's revision), so a second run, another clone or CI on the same machine reuse it. Prints that folder last.
#
#   packaging/windows/build-toolchain.sh [--print-prefix]
#
# GI_WINDOWS_CACHE  where the toolchains live (default /var/cache/gi-windows, kept across boots)
# GI_WINDOWS_JOBS   parallel compile jobs (default: the number of cores)
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
CACHE=${GI_WINDOWS_CACHE:-/var/cache/gi-windows}
JOBS=${GI_WINDOWS_JOBS:-$(nproc)}
TRIPLET=x86_64-w64-mingw32
# bump when the way the toolchain is built changes (the sources' versions are part of the key already)
RECIPE=1

# source package, and the installed binary package whose source version the toolchain takes: Qt must be the same
# version as the machine's Qt, whose moc, rcc and uic the cross build runs
SOURCES=(qt6-base:libqt6core6 postgresql-15:libpq5 zlib:zlib1g sqlite3:libsqlite3-0 libxlsxwriter:libxlsxwriter-dev
    qtkeychain:qtkeychain-qt6-dev firebird3.0:libfbclient2)
# what this script runs on the build machine
TOOLS=(g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev perl tcl make gcc qt6-base-dev qt6-base-dev-tools
    libpq5 zlib1g libsqlite3-0 libxlsxwriter-dev qtkeychain-qt6-dev libfbclient2 xz-utils bzip2)

say() { printf '[windows-toolchain] %s\n' "$*" >&2; }
die() {
    say "ERRO: $*"
    exit 1
}

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_tools() {
    local missing=()
    for p in "${TOOLS[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "instalando: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >&2
}

# "package=version" of every source, one a line
source_versions() {
    local entry src bin ver
    for entry in "${SOURCES[@]}"; do
        src=${entry%%:*} bin=${entry#*:}
        ver=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$bin" 2>/dev/null) ||
            die "o pacote $bin não está instalado (dele vem a versão de $src)"
        [ "${ver%% *}" = "$src" ] || die "$bin vem de ${ver%% *}, não de $src"
        echo "$src=${ver#* }"
    done
}

install_tools
VERSIONS=$(source_versions)
KEY=$(printf 'recipe %s\n%s\n' "$RECIPE" "$VERSIONS" | sha256sum | cut -c1-16)
PREFIX=$CACHE/$KEY
if [ "${1:-}" = --print-prefix ]; then
    echo "$PREFIX"
    exit 0
fi
if [ -f "$PREFIX/.complete" ]; then
    say "reutilizando $PREFIX"
    echo "$PREFIX"
    exit 0
fi

mkdir -p "$CACHE"
exec 8>"$CACHE/.lock"
if ! flock -n 8; then
    say "outra construção do ambiente Windows está em curso; aguardando…"
    flock 8
fi
if [ -f "$PREFIX/.complete" ]; then
    say "reutilizando $PREFIX"
    echo "$PREFIX"
    exit 0
fi

WORK=$CACHE/work-$KEY
LOGS=$CACHE/logs-$KEY
# a build that stopped half-way goes on from the step that failed (its steps' stamps are in the work folder)
if [ ! -d "$WORK" ]; then
    rm -rf "$PREFIX" "$LOGS"
fi
mkdir -p "$PREFIX" "$WORK" "$LOGS"
say "construindo em $PREFIX (registros em $LOGS)"
printf '%s\n' "$VERSIONS" >"$PREFIX/versions.txt"

START=$SECONDS
# step NAME COMMAND...: runs a step with its output in its own log; a failure shows the log's end and stops
step() {
    local name=$1
    shift
    local t0=$SECONDS
    if [ -f "$WORK/.done-$name" ]; then
        say "$name: feito numa execução anterior"
        return 0
    fi
    say "$name…"
    # in the background, not in a condition, so that errexit holds inside the step
    ("$@") >"$LOGS/$name.log" 2>&1 &
    if ! wait $!; then
        tail -n 40 "$LOGS/$name.log" >&2
        die "o passo $name falhou (registro completo: $LOGS/$name.log)"
    fi
    touch "$WORK/.done-$name"
    say "$name: $((SECONDS - t0)) s"
}

CC=$TRIPLET-gcc-posix
CXX=$TRIPLET-g++-posix
TOOLCHAIN=$HERE/mingw-toolchain.cmake
CMAKE_CROSS=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DGI_WINDOWS_PREFIX="$PREFIX"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX")

# --- the sources: a private apt configuration whose deb-src lines are made from the machine's own deb lines ---
fetch_sources() {
    local apt=$WORK/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    : >"$apt/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' /etc/apt/sources.list >>"$apt/sources.list"
    fi
    local f
    for f in /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # a stanza whose Types list deb gets Types deb-src; the others stay as they are
        sed 's/^\([Tt]ypes:\).*[[:space:]]deb\([[:space:]].*\)\?$/\1 deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
    apt-get "${opts[@]}" update
    mkdir -p "$WORK/src"
    cd "$WORK/src"
    local line
    while read -r line; do
        apt-get "${opts[@]}" source -q --download-only "$line"
    done <<<"$VERSIONS"
    for f in *.dsc; do
        dpkg-source --no-check -x "$f"
    done
    ls -d */
}

srcdir() { # the unpacked folder of a source package
    local d
    d=$(find "$WORK/src" -maxdepth 1 -type d -name "$1-*" | head -n 1)
    [ -n "$d" ] || die "fonte de $1 não encontrada"
    echo "$d"
}

# Debian's source leaves out zlib's Windows makefiles: the library is compiled here directly, as zlib1.dll
build_zlib() {
    cd "$(srcdir zlib)"
    local objs=() c
    for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
        uncompr zutil; do
        "$CC" -O2 -D_LARGEFILE64_SOURCE=1 -c "$c.c" -o "$c.o"
        objs+=("$c.o")
    done
    "$CC" -shared -o zlib1.dll "${objs[@]}" -Wl,--out-implib,libz.dll.a
    install -D -m 644 zlib.h "$PREFIX/include/zlib.h"
    install -D -m 644 zconf.h "$PREFIX/include/zconf.h"
    install -D -m 755 zlib1.dll "$PREFIX/bin/zlib1.dll"
    install -D -m 644 libz.dll.a "$PREFIX/lib/libz.dll.a"
}

# the amalgamation is generated on the build machine (tclsh), then compiled for Windows as sqlite3.dll
build_sqlite() {
    local src
    src=$(srcdir sqlite3)
    mkdir -p "$WORK/sqlite-host"
    cd "$WORK/sqlite-host"
    "$src/configure" --disable-tcl --disable-readline >/dev/null
    make sqlite3.c
    "$CC" -O2 -shared -o sqlite3.dll sqlite3.c -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA \
        -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_RTREE -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_SECURE_DELETE \
        -DSQLITE_API='__declspec(dllexport)' -Wl,--out-implib,libsqlite3.dll.a
    install -D -m 644 sqlite3.h "$PREFIX/include/sqlite3.h"
    install -D -m 644 sqlite3ext.h "$PREFIX/include/sqlite3ext.h"
    install -D -m 755 sqlite3.dll "$PREFIX/bin/sqlite3.dll"
    install -D -m 644 libsqlite3.dll.a "$PREFIX/lib/libsqlite3.dll.a"
}

# libpq and the headers it needs, nothing of the server
build_libpq() {
    cd "$(srcdir postgresql-15)"
    ./configure --host=$TRIPLET --prefix="$PREFIX" --without-readline --without-zlib --without-icu \
        --without-openssl CC="$CC"
    make -C src/backend generated-headers
    make -C src/include -j"$JOBS"
    make -C src/common -j"$JOBS"
    make -C src/port -j"$JOBS"
    make -C src/interfaces/libpq -j"$JOBS"
    make -C src/include install
    make -C src/interfaces/libpq install
}

# Firebird's public header made whole (its own build inlines the parts the same way), and an import library for
# fbclient.dll with the functions Qt's driver calls: the Firebird client installed on the workstation provides the DLL
firebird_client() {
    local src drv
    src=$(srcdir firebird3.0)
    drv=$(srcdir qt6-base)/src/plugins/sqldrivers/ibase/qsql_ibase.cpp
    mkdir -p "$PREFIX/include/firebird" "$WORK/fbclient"
    # a quoted include is looked for beside the including file, then in src/include, as Firebird's build does
    perl -e '
        my $inc = $ARGV[1];
        sub inline { my ($f) = @_; open(my $h, "<", $f) or die "$f: $!\n"; (my $d = $f) =~ s{[^/]*$}{};
            while (<$h>) {
                if (/^\s*#\s*include\s+"([^"]+)"/) { inline(-f "$d$1" ? "$d$1" : "$inc/$1") } else { print }
            } }
        inline($ARGV[0])' "$src/src/jrd/ibase.h" "$src/src/include" >"$PREFIX/include/firebird/ibase.h"
    grep -q 'isc_attach_database' "$PREFIX/include/firebird/ibase.h" || die "ibase.h incompleto"
    {
        echo "LIBRARY fbclient.dll"
        echo "EXPORTS"
        grep -E -o '\b(isc|fb)_[a-z0-9_]*[[:space:]]*\(' "$drv" | tr -d ' (' | sort -u |
            grep -x -F -f <(awk '$1 ~ /^(isc|fb)_/ {print $1}' "$src/builds/win32/defs/firebird.def")
    } >"$WORK/fbclient/fbclient.def"
    cat "$WORK/fbclient/fbclient.def"
    $TRIPLET-dlltool -d "$WORK/fbclient/fbclient.def" -l "$PREFIX/lib/libfbclient.dll.a"
}

build_qtbase() {
    local src
    src=$(srcdir qt6-base)
    cmake -S "$src" -B "$WORK/qtbase-build" "${CMAKE_CROSS[@]}" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
        -DBUILD_WITH_PCH=OFF \
        -DFEATURE_opengl_dynamic=ON -DFEATURE_tabletevent=OFF -DFEATURE_accessibility_atspi_bridge=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_glib=OFF -DFEATURE_fontconfig=OFF \
        -DFEATURE_system_zlib=ON -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.dll.a" \
        -DFEATURE_system_sqlite=ON -DSQLite3_INCLUDE_DIR="$PREFIX/include" \
        -DSQLite3_LIBRARY="$PREFIX/lib/libsqlite3.dll.a" \
        -DFEATURE_sql_sqlite=ON -DFEATURE_sql_psql=ON -DFEATURE_sql_ibase=ON -DFEATURE_sql_odbc=OFF \
        -DFEATURE_sql_mysql=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
        -DPostgreSQL_INCLUDE_DIR="$PREFIX/include" -DPostgreSQL_LIBRARY="$PREFIX/lib/libpq.a" \
        -DInterbase_INCLUDE_DIR="$PREFIX/include/firebird" -DInterbase_LIBRARY="$PREFIX/lib/libfbclient.dll.a"
    grep -E 'sql_(sqlite|psql|ibase)|opengl_dynamic|tabletevent' "$WORK/qtbase-build/config.summary" || true
    for feature in sql_sqlite sql_psql sql_ibase; do
        grep -q "^QT_FEATURE_$feature:INTERNAL=ON" "$WORK/qtbase-build/CMakeCache.txt" ||
            die "o Qt ficaria sem $feature"
    done
    cmake --build "$WORK/qtbase-build" --parallel "$JOBS"
    cmake --install "$WORK/qtbase-build"
}

build_xlsxwriter() {
    cmake -S "$(srcdir libxlsxwriter)" -B "$WORK/xlsxwriter-build" "${CMAKE_CROSS[@]}" -DBUILD_SHARED_LIBS=ON \
        -DUSE_SYSTEM_MINIZIP=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF -DZLIB_ROOT="$PREFIX"
    cmake --build "$WORK/xlsxwriter-build" --parallel "$JOBS"
    cmake --install "$WORK/xlsxwriter-build"
}

build_qtkeychain() {
    cmake -S "$(srcdir qtkeychain)" -B "$WORK/qtkeychain-build" "${CMAKE_CROSS[@]}" -DBUILD_WITH_QT6=ON \
        -DBUILD_TRANSLATIONS=OFF -DBUILD_TEST_APPLICATION=OFF -DUSE_CREDENTIAL_STORE=ON
    cmake --build "$WORK/qtkeychain-build" --parallel "$JOBS"
    cmake --install "$WORK/qtkeychain-build"
}

# the compiler's own DLLs, which every program and library built here needs beside it
runtime_dlls() {
    local dll path
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        path=$("$CXX" -print-file-name="$dll")
        [ -f "$path" ] || path=$(find /usr/lib/gcc/$TRIPLET /usr/$TRIPLET -name "$dll" -path '*posix*' | head -n 1)
        [ -f "$path" ] || path=$(find /usr/lib/gcc/$TRIPLET /usr/$TRIPLET -name "$dll" | head -n 1)
        [ -f "$path" ] || die "$dll não encontrada"
        install -m 755 "$path" "$PREFIX/bin/$dll"
    done
}

step sources fetch_sources
step zlib build_zlib
step sqlite build_sqlite
step libpq build_libpq
step firebird-client firebird_client
step qtbase build_qtbase
step libxlsxwriter build_xlsxwriter
step qtkeychain build_qtkeychain
step runtime runtime_dlls

rm -rf "$WORK"
touch "$PREFIX/.complete"
say "pronto em $((SECONDS - START)) s: $PREFIX"
echo "$PREFIX"
