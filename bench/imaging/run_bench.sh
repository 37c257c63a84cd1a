#!/usr/bin/env bash
# Runs the photo reader's benchmark twice: libjpeg-turbo with SIMD, then without.
# usage: bench/imaging/run_bench.sh <bench-build-dir>   (Release, -DVXC_BENCH=ON)
set -euo pipefail
bench=${1:?usage: run_bench.sh <bench-build-dir>}/bench/imaging/imaging_bench
"$bench" --benchmark_counters_tabular=true
JSIMD_FORCENONE=1 "$bench" --benchmark_counters_tabular=true --benchmark_filter=LibjpegTurbo
