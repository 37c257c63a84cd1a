#!/usr/bin/env bash
# Takes the README's pictures again: builds the Windows build, runs the window
# tests that save them (under <build>/win/screenshots) and copies them to
# docs/screenshots (those of the real program).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/tools/setup.sh"
xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || break; done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  sleep 1
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
cmake -S "$top" -B "$build/win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/win" -j4 --target windows_form_tests windows_program_tests vxc_app_folder
rm -rf "$build/win/screenshots"
(cd "$build/win" && ctest -R 'windows_form_tests|windows_program_tests' --output-on-failure)
mkdir -p "$top/docs/screenshots"
# The tests write plain pictures; the committed ones are compressed.
for f in "$build/win/screenshots/"program-*.png; do
  convert "$f" -strip -define png:compression-level=9 "$top/docs/screenshots/$(basename "$f")"
done
ls "$top/docs/screenshots"
