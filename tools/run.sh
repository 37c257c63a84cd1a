#!/usr/bin/env bash
# Builds the Windows build and starts the program under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/tools/setup.sh"
cmake -S "$top" -B "$build/win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/win" -j "$(nproc)"
if [ ! -f "$build/win/splash/splash.exe" ]; then
  echo "Built. The program cannot start yet: its start-up code has not landed."
  exit 0
fi
cd "$build/win/app"
exec "$top/tools/wine-run.sh" "$build/win/splash/splash.exe"
