#!/usr/bin/env bash
# Builds the native release build and runs every benchmark (not part of CI).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/tools/setup.sh"
cmake -S "$top" -B "$build/bench" -DCMAKE_BUILD_TYPE=Release -DVXC_BENCH=ON >/dev/null
cmake --build "$build/bench" -j "$(nproc)"
# Each benchmark runs in a scratch folder of the build: the cookbooks and
# outputs it makes beside itself never reach the source tree.
scratch="$build/bench/run"
find "$build/bench/bench" -type f -name '*_bench' -perm -u+x | sort | while read -r b; do
  echo "== $(basename "$b")"
  rm -rf "$scratch" && mkdir -p "$scratch"
  (cd "$scratch" && "$b" "$@")
done
rm -rf "$scratch"
