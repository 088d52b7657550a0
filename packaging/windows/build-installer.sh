#!/usr/bin/env bash
# Builds the Windows program, its test suites and its installer:
#   packaging/windows/build-installer.sh
# gives $GI_BUILD/windows/gestao-indicadores-<versão>-setup.exe (GI_BUILD: the Linux build folder, default build/).
# The Windows libraries come from build-toolchain.sh (built once, then reused); the program's icon is drawn by the
# Linux build, which is configured and built as far as needed.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../../tools/common.sh"

say() { printf '[windows] %s\n' "$*" >&2; }
die() {
    say "ERRO: $*"
    exit 1
}

WIN_BUILD=$GI_BUILD/windows
JOBS=${GI_WINDOWS_JOBS:-$(nproc)}
command -v makensis >/dev/null || as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q nsis >&2
PREFIX=$("$HERE/build-toolchain.sh" | tail -n 1)
[ -f "$PREFIX/.complete" ] || die "o ambiente Windows não foi construído ($PREFIX)"

# the icon, drawn by the Linux build's write-icon; GI_WINDOWS_ICON names one already drawn (the Windows tests, run
# from the Linux build's own ctest, leave that build alone)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$GI_ROOT}
ICON=${GI_WINDOWS_ICON:-$GI_BUILD/packaging/gestao-indicadores.ico}
if [ -z "${GI_WINDOWS_ICON:-}" ]; then
    cmake -S "$GI_ROOT" -B "$GI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$GI_BUILD" --parallel "$JOBS" --target program-icons >&2
fi
[ -f "$ICON" ] || die "o ícone $ICON não existe"

say "compilando para Windows em $WIN_BUILD"
cmake -S "$GI_ROOT" -B "$WIN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$HERE/mingw-toolchain.cmake" -DGI_WINDOWS_PREFIX="$PREFIX" \
    -DGI_WINDOWS_ICON="$ICON" "-DCMAKE_CROSSCOMPILING_EMULATOR=$HERE/wine-run.sh;$WIN_BUILD;$PREFIX" >/dev/null
cmake --build "$WIN_BUILD" --parallel "$JOBS" >&2

# --- what the installer takes: the programs, every DLL they load from the toolchain, Qt's plugins and texts ---
STAGE=$WIN_BUILD/stage
rm -rf "$STAGE"
mkdir -p "$STAGE"
install -m 755 "$WIN_BUILD/src/gestao-indicadores.exe" "$WIN_BUILD/tools/demo-db/gestao-indicadores-demo.exe" "$STAGE/"
install -m 644 "$GI_ROOT/tools/demo-db/schema.sql" "$STAGE/"
install -m 644 "$GI_ROOT/packaging/gestao-indicadores.INI.example" "$STAGE/gestao-indicadores.INI.exemplo"
for plugin in platforms/qwindows platforms/qoffscreen platforms/qminimal sqldrivers/qsqlite sqldrivers/qsqlpsql \
    sqldrivers/qsqlibase styles/qwindowsvistastyle imageformats/qico imageformats/qjpeg imageformats/qgif \
    tls/qschannelbackend; do
    install -D -m 644 "$PREFIX/plugins/$plugin.dll" "$STAGE/plugins/$plugin.dll"
done
# the toolkit's own dialogs in Portuguese: Debian's translations, the same on every platform
mkdir -p "$STAGE/translations"
for qm in /usr/share/qt6/translations/qtbase_pt_BR.qm /usr/share/qt6/translations/qt_pt_BR.qm; do
    [ -f "$qm" ] && install -m 644 "$qm" "$STAGE/translations/"
done
printf '[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n' >"$STAGE/qt.conf"
# the DLLs named in the import tables, followed to the end; those not in the toolchain are Windows' own
# (fbclient.dll is the Firebird client installed on the workstation)
declare -A seen=()
pending=("$STAGE"/*.exe "$STAGE"/plugins/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        # import tables may spell a name in capitals (LIBPQ.dll)
        found=$(find "$PREFIX/bin" -maxdepth 1 -iname "$dll" | head -n 1)
        if [ -n "$found" ]; then
            install -m 755 "$found" "$STAGE/$(basename "$found")"
            pending+=("$STAGE/$(basename "$found")")
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
x86_64-w64-mingw32-strip "$STAGE"/*.exe "$STAGE"/*.dll "$STAGE"/plugins/*/*.dll

# the uninstaller deletes exactly the files staged here, then their folders when empty
{
    (cd "$STAGE" && find . -type f | sed 's|^\./||' | sort) | while read -r f; do
        printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"
    done
    (cd "$STAGE" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r d; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"
    done
} >"$WIN_BUILD/uninstall-files.nsh"

VERSION=$(sed -n 's/^project(GestaoIndicadores VERSION \([0-9.]*\).*/\1/p' "$GI_ROOT/CMakeLists.txt")
[ -n "$VERSION" ] || die "versão do projeto não encontrada"
SETUP=$WIN_BUILD/gestao-indicadores-$VERSION-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DSTAGE="$STAGE" -DOUTFILE="$SETUP" \
    -DICON="$ICON" "$HERE/gestao-indicadores.nsi" >&2
say "instalador: $SETUP"
echo "$SETUP"
