#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Kestrune and runs it or its tests.
#   ./build.sh run [FILE]   build and start the program
#   ./build.sh test         build and run the test suite
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
BUILD_DIR=${BUILD_DIR:-build}

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n
    libgl-dev libxkbcommon-dev
    desktop-file-utils appstream man-db groff-base g++-mingw-w64-x86-64
    dpkg-dev debhelper lintian build-essential
    gpgv gnupg
    b3sum
    python3 python3-gi gir1.2-nautilus-4.0 shared-mime-info libglib2.0-bin xdg-utils
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
    cmake --build "$BUILD_DIR" --parallel
}

case "${1:-}" in
run)
    shift
    install_missing
    build
    exec "$BUILD_DIR/bin/ksv" "$@"
    ;;
test)
    install_missing
    build
    cd "$BUILD_DIR"
    ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run [FILE] | test" >&2
    exit 2
    ;;
esac
