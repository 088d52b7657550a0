# Shared steps of ./run and ./test: install what is missing and build.
# shellcheck shell=bash

GI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GI_BUILD=${GI_BUILD:-$GI_ROOT/build}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
# as_root for a command line kept as text
as_root_prefix() { [ "$(id -u)" -eq 0 ] || echo "sudo "; }

# what the program and the demo generator need to build and run
GI_PACKAGES=(cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-svg-dev libgl-dev libqt6sql6-sqlite
    libqt6sql6-psql libpq-dev libqt6sql6-ibase qt6-translations-l10n libxlsxwriter-dev qtkeychain-qt6-dev
    firebird-dev)
# what the tests, the package check and the benchmarks need besides: the database servers they start, a screen
# without a display, the tools that read the files the program writes (openpyxl: a spreadsheet reader), the
# locales the suite runs in again
GI_TEST_PACKAGES=(postgresql-15 firebird3.0-server firebird3.0-utils xvfb xauth poppler-utils sqlite3 unzip
    libbenchmark-dev desktop-file-utils dpkg-dev lintian appstream dbus-daemon gnome-keyring python3-openpyxl locales)

# install_packages [test]: the program's packages, and with "test" the tests' too
install_packages() {
    local wanted=("${GI_PACKAGES[@]}")
    [ "${1:-}" = test ] && wanted+=("${GI_TEST_PACKAGES[@]}")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Instalando: ${missing[*]}"
    # the Firebird package asks for its administrator password on first install; the test command resets it anyway
    echo "firebird3.0-server shared/firebird/sysdba_password/first_install password ${GI_TEST_FB_PASSWORD:-gi-test-fb}" |
        as_root debconf-set-selections
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# only what is installed: the program, the demo generator and the package's generated files (manual pages,
# changelog, icons), so that the package can be made right after
build_program() {
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$GI_ROOT}
    cmake -S "$GI_ROOT" -B "$GI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$GI_BUILD" --parallel "$(nproc)" --target installable
}

build_project() {
    # paths inside the checkout reach the compiler cache relative to it, so any clone reuses what another compiled
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$GI_ROOT}
    cmake -S "$GI_ROOT" -B "$GI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$GI_BUILD" --parallel "$(nproc)"
}

# the user's locale the suite runs in a second time (Brazilian desktops write "75,5"); empty: once, in the C locale
GI_TEST_LOCALE=${GI_TEST_LOCALE-pt_BR.UTF-8}

# ensure_locale NAME: generates a locale such as pt_BR.UTF-8 when the system does not have it yet
ensure_locale() {
    local name=$1 normalised
    normalised=$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8$/utf8/')
    locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$normalised" && return 0
    echo "Gerando o locale $name"
    as_root localedef -i "${name%%.*}" -f "${name#*.}" "$name"
}
