#!/usr/bin/env bash
# Runs a program of the Windows build under Wine: the cross build's test emulator (ctest) and the Windows tests'.
#   wine-run.sh WINDOWS_BUILD_FOLDER TOOLCHAIN_FOLDER program.exe [arguments...]
# The programs run in a Wine prefix of the build's own (WINDOWS_BUILD_FOLDER/wine, made on first use) and find the
# toolchain's DLLs through WINEPATH. Wine hands no QT_* variable of the Unix environment to Windows programs, and
# without a console window Qt sends its messages and QtTest's results to the debugger instead of the console: the
# prefix's user environment (HKCU\Environment) gives every program run there QT_FORCE_STDERR_LOGGING=1, the
# offscreen platform and the prefix's font folder, which holds the Linux build's fonts.
set -euo pipefail
[ $# -ge 3 ] || {
    echo "uso: $0 PASTA_DA_COMPILAÇÃO_WINDOWS PASTA_DO_AMBIENTE programa.exe [argumentos...]" >&2
    exit 2
}
win_build=$1 toolchain=$2
shift 2
export WINEPREFIX=${GI_WINEPREFIX:-$win_build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPATH="Z:${toolchain//\//\\}\\bin"
# no question about installing Wine's .NET or HTML engines: the program needs neither
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/.gi-ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 8>"$WINEPREFIX.lock"
    flock 8
    if [ ! -f "$WINEPREFIX/.gi-ready" ]; then
        rm -rf "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null
        wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
        # a Windows machine's fonts: the offscreen platform reads them from the font folder, as the commands do
        cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/liberation/*.ttf \
            "$WINEPREFIX/drive_c/windows/Fonts/"
        wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f >/dev/null
        wineserver -w
        touch "$WINEPREFIX/.gi-ready"
    fi
    exec 8>&-
fi
exec wine "$@"
