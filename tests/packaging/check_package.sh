#!/usr/bin/env bash
# Makes the Debian package from the build folder and checks it as an installation would see it: its files, its
# dependencies, its desktop entry, and the installed program answering --version and --help without a display.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/gestao-indicadores_*_*.deb)
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }

# `./run` builds the target `installable` alone: every file the install rules copy from the build folder is made
# by it, or written when the folder is configured, so that the package can be made after `./run` as after `./test`
made_for_install=$(ninja -C "$build" -t graph installable | grep -o 'label="[^"]*"' | sed 's/^label="//; s/"$//')
installed=$(grep -ho "\"$build/[^\"]*\"" $(find "$build" -name cmake_install.cmake) | tr -d '"' |
    grep -v -e '/cmake_install\.cmake$' -e 'CMAKE_INSTALL_MANIFEST' | sort -u)
[ -n "$installed" ] || fail "no installed file found in the install scripts"
while IFS= read -r path; do
    relative=${path#"$build"/}
    if [ "${relative%/}" != "$relative" ]; then # a folder: something the target makes goes there
        awk -v folder="$relative" 'index($0, folder) == 1 { found = 1 } END { exit !found }' <<<"$made_for_install" ||
            fail "installable makes nothing in $relative"
    elif ninja -C "$build" -t query "$relative" >/dev/null 2>&1; then # made by a build rule
        grep -qxF -- "$relative" <<<"$made_for_install" || fail "installable does not make $relative"
    fi
done <<<"$installed"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/gestao-indicadores ./usr/bin/gestao-indicadores-demo ./usr/share/gestao-indicadores/schema.sql \
    ./usr/share/applications/gestao-indicadores.desktop ./usr/share/icons/hicolor/48x48/apps/gestao-indicadores.png \
    ./usr/share/icons/hicolor/256x256/apps/gestao-indicadores.png ./usr/share/man/man1/gestao-indicadores.1.gz \
    ./usr/share/man/man1/gestao-indicadores-demo.1.gz ./usr/share/doc/gestao-indicadores/copyright \
    ./usr/share/doc/gestao-indicadores/changelog.gz ./usr/share/metainfo/gestao-indicadores.metainfo.xml \
    ./usr/share/gestao-indicadores/gestao-indicadores.INI.example; do
    grep -qxF "$f" <<<"$files" || fail "$f is not in the package"
done
if grep -E '^\./usr/(lib|include)/|tst_|bench_' <<<"$files"; then fail "build or test files in the package"; fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for d in libqt6widgets6 libqt6sql6 libqt6printsupport6 qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql \
    libqt6sql6-ibase; do
    grep -qE "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d"
done

# the description is one text: no list separators, no line over 80 characters
description=$(dpkg-deb -f "$deb" Description)
if grep -q '^ *;\|;$' <<<"$description"; then fail "stray ';' in the description"; fi
while IFS= read -r line; do
    [ "$(LC_ALL=C.UTF-8 bash -c 'echo ${#1}' _ "$line")" -le 80 ] || fail "description line over 80: $line"
done <<<"$description"
# no error or warning from lintian (its notes on style are left to it)
lintian --pedantic --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || true
if grep -E '^[EW]:' "$work/lintian.log"; then fail "lintian"; fi

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/gestao-indicadores.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/gestao-indicadores.metainfo.xml" >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "AppStream metadata"; }
man_version=$(zcat "$work/root/usr/share/man/man1/gestao-indicadores.1.gz" | awk 'NR == 1 { print $6 }' | tr -d '"')
icon="$work/root/usr/share/icons/hicolor/48x48/apps/gestao-indicadores.png"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"

# no display at all: --version and --help answer before the toolkit starts
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/gestao-indicadores" --version)
[[ $version == "Gestão por Indicadores "* ]] || fail "--version printed '$version'"
# one version everywhere: the program, the package, the manual page, the software-centre entry
[ "${version#Gestão por Indicadores }" = "$(dpkg-deb -f "$deb" Version)" ] || fail "package version"
[ "$man_version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "manual page version '$man_version'"
grep -q "release version=\"$(dpkg-deb -f "$deb" Version)\"" "$work/root/usr/share/metainfo/gestao-indicadores.metainfo.xml" ||
    fail "metainfo version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/gestao-indicadores" --help | grep -q 'gestao-indicadores export' ||
    fail "--help"

# without a display the window program says so and points to the commands that need none (no toolkit abort)
set +e
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/gestao-indicadores" 2>&1)
code=$?
set -e
[ "$code" -eq 1 ] || fail "without a display: exit $code ($said)"
grep -q 'não há tela' <<<"$said" && grep -q 'gestao-indicadores export' <<<"$said" || fail "without a display: $said"
# options: "--config=FILE" is read as "--config FILE"; an unknown option is refused with the usage
refused() { # expected-text arguments…
    local expected=$1 out code
    shift
    set +e
    out=$(QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/gestao-indicadores" "$@" 2>&1)
    code=$?
    set -e
    [ "$code" -eq 2 ] && grep -qF -- "$expected" <<<"$out" && grep -q '^Uso:' <<<"$out" || fail "$* gave $code: $out"
}
refused 'Opção inválida: --bogus' --bogus
refused '--config precisa do caminho' --config=

# the generator speaks Portuguese and knows its version
demo=$work/root/usr/bin/gestao-indicadores-demo
[ "$("$demo" --version)" = "gestao-indicadores-demo ${version#Gestão por Indicadores }" ] || fail "generator --version"
help=$("$demo" --help)
grep -q '^Uso: ' <<<"$help" && grep -q 'Mostra a versão' <<<"$help" || fail "generator --help: $help"
if grep -qE 'Usage|Displays|Options' <<<"$help"; then fail "English in the generator's --help"; fi
set +e
said=$("$demo" --bogus 2>&1)
code=$?
set -e
[ "$code" -eq 2 ] && grep -q 'opção desconhecida' <<<"$said" || fail "generator --bogus gave $code: $said"

# the installed generator finds its schema in share/
"$demo" --out "$work/demo.db" --write-ini "$work/gestao-indicadores.INI" --scale 0.02 --months 1 >/dev/null ||
    fail "the installed demo generator"
grep -qx 'Banco_de_Dados=demo.db' "$work/gestao-indicadores.INI" || fail "the configuration it wrote"
echo "package checked"
