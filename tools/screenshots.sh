#!/usr/bin/env bash
# Takes the README's pictures again: builds the Windows build, runs the window
# tests that save them (under <build>/win/screenshots) and copies them to
# docs/screenshots (those of the real program).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
# With no display, the same again on a private one.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$@"
fi
"$top/tools/setup.sh"
cmake -S "$top" -B "$build/win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/win" -j4 --target windows_form_tests windows_program_tests transfer_program_tests finding_program_tests vxc_app_folder
rm -rf "$build/win/screenshots"
(cd "$build/win" && ctest -R 'windows_form_tests|windows_program_tests|transfer_program_tests|finding_program_tests' --output-on-failure)
mkdir -p "$top/docs/screenshots"
# The tests write plain pictures; the committed ones are compressed.
for f in "$build/win/screenshots/"program-*.png; do
  convert "$f" -strip -define png:compression-level=9 "$top/docs/screenshots/$(basename "$f")"
done
ls "$top/docs/screenshots"
