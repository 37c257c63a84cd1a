#!/usr/bin/env bash
# Runs the photo reader's benchmark twice, each time beside libjpeg-turbo in the
# same run: with SIMD, then without (JSIMD_FORCENONE=1). Repetitions of the two
# interleave, so that a busy machine slows both alike; the ratio is of medians.
# usage: bench/imaging/run_bench.sh <bench-build-dir>   (Release, -DVXC_BENCH=ON)
set -euo pipefail
bench=${1:?usage: run_bench.sh <bench-build-dir>}/bench/imaging/imaging_bench
ratio() {  # reads the aggregates, prints libjpeg-turbo time / ours for each size
  python3 -c '
import csv, sys
t = {}
for r in csv.reader(sys.stdin):
    if r and r[0].endswith("_median"):
        name = r[0].strip("\"").rsplit("_", 1)[0]
        t[name] = float(r[3])
for size in ("640/480", "1920/1080"):
    ours, ref = t.get("BM_Reader24/" + size), t.get("BM_LibjpegTurbo24/" + size)
    if ours and ref:
        print("24-bit %s: ours %.3f ms, libjpeg-turbo %.3f ms, ratio %.2f" % (size, ours, ref, ref / ours))
'
}
run() {
  "$bench" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv "$@" 2>/dev/null
}
echo "== libjpeg-turbo with SIMD"
run | ratio
echo "== libjpeg-turbo without SIMD"
JSIMD_FORCENONE=1 run --benchmark_filter='Reader24|LibjpegTurbo' | ratio
