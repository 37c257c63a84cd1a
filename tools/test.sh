#!/usr/bin/env bash
# Builds both builds (and the benchmarks and fuzz targets) and runs every test.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
jobs=$(nproc)
"$top/tools/setup.sh" || exit 1

xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || break; done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  sleep 1
fi
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null

}
trap cleanup EXIT

status=0
passed=0
failed=0
run_ctest() {  # folder
  local log=$1/ctest.log
  (cd "$1" && ctest --output-on-failure -j "${2:-$jobs}" 2>&1 | tee "$log")
  local rc=${PIPESTATUS[0]}
  local line
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -n "$line" ]; then
    local total fail
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    fail=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - fail)); failed=$((failed + fail))
  fi
  [ "$rc" -eq 0 ] || status=1
}

echo "== native build (sanitizers)"
cmake -S "$top" -B "$build/native" -DVXC_SANITIZE=ON >/dev/null &&
  cmake --build "$build/native" -j "$jobs" || exit 1
run_ctest "$build/native"

echo "== Windows build (tests under Wine)"
cmake -S "$top" -B "$build/win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null &&
  cmake --build "$build/win" -j "$jobs" || exit 1
# One at a time: window tests share the display and the Wine desktop.
run_ctest "$build/win" 1

echo "== benchmarks (native release build; built here, run with tools/bench.sh)"
cmake -S "$top" -B "$build/bench" -DCMAKE_BUILD_TYPE=Release -DVXC_BENCH=ON >/dev/null &&
  cmake --build "$build/bench" -j "$jobs" || exit 1

if [ -f "$top/fuzz/run.sh" ]; then
  echo "== fuzz targets (bounded time)"
  bash "$top/fuzz/run.sh" "$build/fuzz" || status=1
fi

echo "tests: $passed passed, $failed failed"
exit $status
