#!/usr/bin/env bash
# Runs a Windows executable of the build under Wine with the project's prefix.
# Used by CTest as the cross-compiling emulator and by the run command.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
[ -d "$WINEPREFIX" ] || "$top/tools/wineprefix.sh" "$build" >&2
exec /usr/lib/wine/wine64 "$@"
