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

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/gestao-indicadores ./usr/bin/gestao-indicadores-demo ./usr/share/gestao-indicadores/schema.sql \
    ./usr/share/applications/gestao-indicadores.desktop ./usr/share/icons/hicolor/48x48/apps/gestao-indicadores.png \
    ./usr/share/icons/hicolor/256x256/apps/gestao-indicadores.png; do
    grep -qxF "$f" <<<"$files" || fail "$f is not in the package"
done
if grep -E '^\./usr/(lib|include)/|tst_|bench_' <<<"$files"; then fail "build or test files in the package"; fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for d in libqt6widgets6 libqt6sql6 libqt6printsupport6 qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql \
    libqt6sql6-ibase; do
    grep -qE "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d"
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/gestao-indicadores.desktop"
icon="$work/root/usr/share/icons/hicolor/48x48/apps/gestao-indicadores.png"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"

# no display at all: --version and --help answer before the toolkit starts
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/gestao-indicadores" --version)
[[ $version == "Gestão por Indicadores "* ]] || fail "--version printed '$version'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/gestao-indicadores" --help | grep -q 'gestao-indicadores export' ||
    fail "--help"

# the installed generator finds its schema in share/
"$work/root/usr/bin/gestao-indicadores-demo" --out "$work/demo.db" --scale 0.02 --months 1 >/dev/null ||
    fail "the installed demo generator"
echo "package checked"
