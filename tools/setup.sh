#!/usr/bin/env bash
# Installs what the builds and tests need on Debian 12, then prepares the Wine
# prefix under the build folder. Safe to run again: it installs only what is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}

packages=(cmake make g++ python3 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64 xvfb xauth x11-utils
  unixodbc unixodbc-dev libsqliteodbc sqlite3 libsqlite3-dev googletest libgtest-dev
  libbenchmark-dev fonts-liberation fonts-wine imagemagick libjpeg-dev clang libclang-rt-14-dev
  cups-daemon cups-client cups-filters printer-driver-cups-pdf poppler-utils ghostscript)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The cross compiler must be the posix-thread flavour (std::thread, std::mutex).
for t in gcc g++; do
  cur=$(readlink -f /usr/bin/x86_64-w64-mingw32-$t || true)
  case "$cur" in *posix*) ;; *)
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo update-alternatives --set x86_64-w64-mingw32-$t /usr/bin/x86_64-w64-mingw32-$t-posix >/dev/null ;;
  esac
done

mkdir -p "$build"
"$top/tools/wineprefix.sh" "$build"
