#!/usr/bin/env bash
# Tests the Windows build under Wine (the ctest entry tst_windows; ./test starts the test servers first):
#   packaging/windows/test-under-wine.sh
# 1. builds the Windows program, its test suites and the installer (build-installer.sh);
# 2. runs the unit suites and the SQLite and PostgreSQL runs of the database suites under Wine;
# 3. installs the installer silently into a throw-away Wine prefix: the installed program answers --version, the
#    installed demo generator makes the demo database, and export (JSON and a PNG chart), painel and relatorio give
#    the same JSON and PDF text as the Linux build on the same demo database;
# 4. uninstalls silently: nothing of the program is left under Program Files, nor its Start-menu entry.
# Ends with 0 when everything passed, 77 (skipped) when GI_WINDOWS=0, and 1 otherwise.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../../tools/common.sh"

say() { printf '[windows] %s\n' "$*"; }
failures=0
fail() {
    say "FALHA: $*"
    failures=$((failures + 1))
}

if [ "${GI_WINDOWS:-1}" = 0 ]; then
    say "GI_WINDOWS=0: os testes do Windows foram pulados"
    exit 77
fi
# Wine runs the Windows programs (build-toolchain.sh installs the cross compilers, build-installer.sh NSIS)
missing=()
for p in wine wine64 poppler-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] || as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >&2
LINUX_APP=$GI_BUILD/src/gestao-indicadores
LINUX_DEMO=$GI_BUILD/tools/demo-db/gestao-indicadores-demo
[ -x "$LINUX_APP" ] && [ -x "$LINUX_DEMO" ] || {
    say "ERRO: construa antes o programa para Linux em $GI_BUILD (./test o faz)"
    exit 1
}

# --- 1. the build ---
SETUP=$(GI_WINDOWS_ICON=$GI_BUILD/packaging/gestao-indicadores.ico "$HERE/build-installer.sh" | tail -n 1)
WIN_BUILD=$GI_BUILD/windows
[ -f "$SETUP" ] || {
    say "ERRO: o instalador não foi feito"
    exit 1
}

# --- 2. the suites, in the build's own Wine prefix (wine-run.sh, ctest's emulator) ---
JOBS=${GI_WINDOWS_JOBS:-$(nproc)}
[ "$JOBS" -le 8 ] || JOBS=8
suites=(-L unit)
db_runs='\.sqlite$'
# the PostgreSQL runs need ./test's server
[ -n "${GI_TEST_PG_PORT:-}" ] && ss -Hltn "sport = :$GI_TEST_PG_PORT" | grep -q . && db_runs='\.(sqlite|postgres)$'
say "suítes sob o Wine: unit, e as do banco ($db_runs)"
(cd "$WIN_BUILD" && ctest --output-on-failure --parallel "$JOBS" --timeout 900 "${suites[@]}") ||
    fail "suítes unitárias sob o Wine"
# Left out: the keyring suites and runs (Secret Service, a D-Bus session: Linux's; the Windows credential store
# under Wine is not tested), the lost-server suite, which stops and starts the server with Linux commands, and the
# PostgreSQL run of the hostile-text suite (its SQLite run stays), which takes minutes under Wine, and the
# quoted-tables suite, which loads its schema with Linux's psql.
(cd "$WIN_BUILD" && ctest --output-on-failure --parallel "$JOBS" --timeout 900 -L db -R "$db_runs" \
    -E 'keyring|tst_conexao_banco|tst_lost_server|tst_hostile_text\.postgres|tst_quoted_tables') ||
    fail "suítes do banco sob o Wine"

# --- 3. the installer, in a throw-away prefix ---
work=$(mktemp -d "${TMPDIR:-/tmp}/gi-windows-test.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset WINEPATH
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
wineboot -i >/dev/null 2>&1
# the fonts a Windows machine has, as the Linux build finds them (the commands draw with the system's font folder)
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/liberation/*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
PROGRAM_FILES=$WINEPREFIX/drive_c/Program\ Files
INSTALLED='C:\Program Files\Gestão por Indicadores'
START_MENU_LINK=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Gestão\ por\ Indicadores.lnk

say "instalação silenciosa: $(basename "$SETUP") /S"
wine "$SETUP" /S || fail "o instalador terminou com erro"
wineserver -w
[ -f "$PROGRAM_FILES/Gestão por Indicadores/gestao-indicadores.exe" ] || fail "nada foi instalado em Program Files"
[ -f "$START_MENU_LINK" ] || fail "o atalho do menu Iniciar não foi criado"

version=$(wine "$INSTALLED\\gestao-indicadores.exe" --version | tr -d '\r') || true
expected=$("$LINUX_APP" --version)
[ "$version" = "$expected" ] || fail "--version do programa instalado: \"$version\" (esperado \"$expected\")"

# the same demo database on both sides: the same seed and span
demo=(--scale 0.2 --months 3 --until 2024-06 --seed 7)
wine "$INSTALLED\\gestao-indicadores-demo.exe" --out 'C:\demo.db' --write-ini 'C:\demo.INI' "${demo[@]}" \
    >"$work/demo-windows.log" 2>&1 || fail "o gerador de demonstração instalado falhou: $(tail -n 3 "$work/demo-windows.log")"
mkdir -p "$work/linux"
"$LINUX_DEMO" --out "$work/linux/demo.db" --write-ini "$work/linux/demo.INI" "${demo[@]}" >/dev/null 2>&1 ||
    fail "o gerador de demonstração do Linux falhou"
cmp -s "$WINEPREFIX/drive_c/demo.db" "$work/linux/demo.db" || fail "os bancos de demonstração diferem"

export GI_PASSWORD=1234 GI_RANDOM_SEED=7
chart=(--user DEMO --window TOpe_g2_PassTransp --company 001 --set d1=03/2024 --set d2=06/2024 --click montar)
panel=(--user DEMO --company 001 --month 06/2024)
windows() { wine "$INSTALLED\\gestao-indicadores.exe" "$1" --config 'C:\demo.INI' "${@:2}"; }
linux() { "$LINUX_APP" "$1" --config "$work/linux/demo.INI" "${@:2}"; }
# same_text NAME FILE_WINDOWS FILE_LINUX: the texts are the same but for Windows' line ends on the console
same_text() {
    if [ ! -s "$3" ] || ! cmp -s <(tr -d '\r' <"$2") "$3"; then
        fail "$1: o Windows e o Linux diferem"
        diff <(tr -d '\r' <"$2") "$3" | head -n 20 || true
    fi
}

windows export "${chart[@]}" --out 'C:\chart.png' || fail "export de um gráfico em PNG falhou"
[ "$(head -c 8 "$WINEPREFIX/drive_c/chart.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "o gráfico em PNG não foi gravado"
windows export "${chart[@]}" >"$work/export-windows.json" || fail "export na saída padrão falhou"
linux export "${chart[@]}" >"$work/export-linux.json" || fail "export do Linux falhou"
same_text "export (saída padrão)" "$work/export-windows.json" "$work/export-linux.json"
windows export "${chart[@]}" --out 'C:\chart.json' || fail "export em arquivo JSON falhou"
same_text "export (arquivo)" "$WINEPREFIX/drive_c/chart.json" "$work/export-linux.json"
windows painel "${panel[@]}" --out - >"$work/painel-windows.json" 2>/dev/null || fail "painel falhou"
linux painel "${panel[@]}" --out - >"$work/painel-linux.json" 2>/dev/null || fail "painel do Linux falhou"
same_text painel "$work/painel-windows.json" "$work/painel-linux.json"
windows relatorio "${panel[@]}" --out 'C:\relatorio.pdf' 2>/dev/null || fail "relatorio falhou"
linux relatorio "${panel[@]}" --out "$work/linux/relatorio.pdf" 2>/dev/null || fail "relatorio do Linux falhou"
pdftotext "$WINEPREFIX/drive_c/relatorio.pdf" "$work/relatorio-windows.txt" 2>/dev/null || true
pdftotext "$work/linux/relatorio.pdf" "$work/relatorio-linux.txt" 2>/dev/null || true
same_text "relatorio (texto do PDF)" "$work/relatorio-windows.txt" "$work/relatorio-linux.txt"

# --- 4. the silent uninstall (the uninstaller copies itself away and returns at once: wait for the prefix) ---
say "desinstalação silenciosa: Desinstalar.exe /S"
wine "$INSTALLED\\Desinstalar.exe" /S || fail "o desinstalador terminou com erro"
wineserver -w
left=$(find "$PROGRAM_FILES" -path "*Gestão por Indicadores*" 2>/dev/null)
[ -z "$left" ] || fail "ficaram em Program Files: $left"
[ ! -e "$START_MENU_LINK" ] || fail "o atalho do menu Iniciar ficou"

if [ "$failures" -gt 0 ]; then
    say "$failures falha(s)"
    exit 1
fi
say "tudo passou"
