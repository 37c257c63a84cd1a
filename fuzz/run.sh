#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -DVXC_FUZZ=ON) in <build-dir> and runs each one
# for a share of about 60 seconds on its seed corpus.
#   usage: bash fuzz/run.sh <build-dir>        (FUZZ_SECONDS changes the total)
# A target is any CMake target named fuzz_*; a file <target>.seeds beside its
# executable lists file patterns (one a line) whose files seed its corpus. Inputs that
# fail are kept in <build-dir>/fuzz-artifacts/<target>/; make them regression
# fixtures of the area's tests.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bash fuzz/run.sh <build-dir>}
total=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DVXC_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
targets=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(fuzz_[A-Za-z0-9_]*\).*/\1/p' | sort -u)
if [ -z "$targets" ]; then
  echo "no fuzz targets"
  exit 0
fi
build_args=()
for t in $targets; do build_args+=(--target "$t"); done
if ! cmake --build "$build" -j "$(nproc)" "${build_args[@]}" >"$build/fuzz-build.log" 2>&1; then
  tail -n 40 "$build/fuzz-build.log"
  exit 1
fi

count=$(wc -w <<<"$targets")
share=$((total / count))
[ "$share" -ge 5 ] || share=5
status=0
for t in $targets; do
  exe=$(find "$build/fuzz" -type f -name "$t" -perm -u+x | head -n 1)
  [ -n "$exe" ] || { echo "$t: no executable"; status=1; continue; }
  corpus=$build/fuzz-corpus/$t
  artifacts=$build/fuzz-artifacts/$t
  mkdir -p "$corpus" "$artifacts"
  seeds=$(dirname "$exe")/$t.seeds
  if [ -f "$seeds" ]; then
    while read -r pattern; do
      for f in $pattern; do [ -f "$f" ] && cp -n "$f" "$corpus"/; done
    done <"$seeds"
  fi
  echo "== $t: ${share}s"
  "$exe" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" >"$artifacts.log" 2>&1
  rc=$?
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+ +DONE)' "$artifacts.log" || tail -n 3 "$artifacts.log"
  if [ "$rc" -ne 0 ]; then
    echo "$t: failing input kept in $artifacts (log: $artifacts.log)"
    status=1
  fi
done
exit $status
