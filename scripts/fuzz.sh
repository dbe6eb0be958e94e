#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz (the whole tree under
# AddressSanitizer + UndefinedBehaviorSanitizer) and runs each from its seed
# corpus (tests/fuzz/corpus/NAME).
#   scripts/fuzz.sh           each target for FUZZ_SECONDS (default 5)
#   scripts/fuzz.sh --long    each target to its goal: 10^8 runs for a reader,
#                             10^7 for the graphics calls and the SVG writer,
#                             on FUZZ_JOBS cores (default 1) sharing one corpus
#   FUZZ_SECONDS=N     how long each target runs; with --long, the most it may
#                      run (default: until its goal)
#   FUZZ_TARGETS="a b" only these (names without the fuzz_ prefix)
#   FUZZ_WORK=DIR      keep each target's grown corpus in DIR/NAME across runs
#                      (default: a fresh copy of the seeds, removed afterwards)
# A crash, a sanitizer report, a hang (10 s) or a leak fails the run; its
# input is kept as build/fuzz/findings/NAME/crash-... (or timeout-, leak-,
# oom-) beside the log that tells what happened (NAME.log, NAME.N.log).
# Ends with a table: target, runs, runs a second (a core), coverage (the
# fuzzer's "cov" figure: code edges reached) and, with --long, the goal.
# Exits 77 (skipped) without clang++.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
long=0
if [ "${1:-}" = "--long" ]; then
  long=1
  shift
fi
if [ $# -gt 0 ]; then
  echo "usage: scripts/fuzz.sh [--long]" >&2
  exit 2
fi
if [ $long = 1 ]; then
  seconds="${FUZZ_SECONDS:-0}"  # 0: no bound but the goal
  jobs="${FUZZ_JOBS:-1}"
else
  seconds="${FUZZ_SECONDS:-5}"
  jobs=1
fi
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed (scripts/setup.sh test installs clang)"
  exit 77
fi
# name, longest input, and the runs --long goes to
all=(
  "drawing_files 4096 100000000"
  "print_stream 8192 100000000"
  "script 4096 100000000"
  "input_script 4096 100000000"
  "dos_names 512 100000000"
  "command_line 256 100000000"
  "upload_name 256 100000000"
  "svg_writer 4096 10000000"
  "graphics_calls 1024 10000000"
)
chosen=()
for entry in "${all[@]}"; do
  name="${entry%% *}"
  if [ -z "${FUZZ_TARGETS:-}" ] || [[ " $FUZZ_TARGETS " == *" $name "* ]]; then
    chosen+=("$entry")
  fi
done
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBEL_BUILD_FUZZ=ON \
  -DZORBEL_BUILD_TESTS=ON -DZORBEL_BUILD_BENCH=OFF -DZORBEL_BUILD_EXAMPLES=OFF \
  -DZORBEL_WERROR="${ZORBEL_WERROR:-OFF}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=()
for entry in "${chosen[@]}"; do
  targets+=("fuzz_${entry%% *}")
done
cmake --build build/fuzz --target "${targets[@]}"
findings="$root/build/fuzz/findings"
status=0
table=()
for entry in "${chosen[@]}"; do
  read -r name max_len goal <<<"$entry"
  target="fuzz_$name"
  if [ $long = 1 ]; then
    echo "=== $target: $goal runs on $jobs core(s)${FUZZ_SECONDS:+, at most $seconds s} ==="
  else
    echo "=== $target (${seconds} s) ==="
  fi
  if [ -n "${FUZZ_WORK:-}" ]; then
    work="$(realpath -m "$FUZZ_WORK")/$name"
    mkdir -p "$work"
  else
    work="$(mktemp -d)"
  fi
  cp -n "tests/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  mkdir -p "$findings/$name"
  limits=(-max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$findings/$name/")
  if [ "$seconds" != 0 ]; then
    limits+=(-max_total_time="$seconds")
  fi
  if [ $long = 1 ]; then
    limits+=(-runs=$(((goal + jobs - 1) / jobs)))
  fi
  # Each job its own log; the jobs share the corpus folder and read back
  # what the others add to it.
  logs=()
  pids=()
  started=$(date +%s%N)
  for ((job = 1; job <= jobs; ++job)); do
    log="$findings/$name/$name.$job.log"
    [ "$jobs" = 1 ] && log="$findings/$name/$name.log"
    logs+=("$log")
    "build/fuzz/tests/$target" "${limits[@]}" "$work" 2>"$log" &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  took_ns=$(($(date +%s%N) - started))
  runs=0
  coverage=0
  for log in "${logs[@]}"; do
    job_runs="$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)"
    runs=$((runs + ${job_runs:-0}))
    job_coverage="$(sed -nE 's/^#[0-9]+.* cov: ([0-9]+) .*/\1/p' "$log" | tail -n 1)"
    if [ "${job_coverage:-0}" -gt "$coverage" ]; then
      coverage="$job_coverage"
    fi
  done
  if [ $failed = 1 ]; then
    status=1
    for log in "${logs[@]}"; do
      grep -qE "ERROR|fuzz: check failed|Test unit written" "$log" && tail -n 40 "$log"
    done
    echo "fuzz $name: a finding, kept in $findings/$name/ with its log"
  else
    # Nothing found: the logs go, the folder stays only for what it holds.
    rm -f "${logs[@]}"
    rmdir "$findings/$name" 2>/dev/null || true
  fi
  per_core=$((runs * 1000000000 / (took_ns > 0 ? took_ns : 1) / jobs))
  row="$(printf '%-15s %12s %11s %9s' "$name" "$runs" "$per_core" "$coverage")"
  if [ $long = 1 ]; then
    if [ $failed = 1 ]; then
      row+="  finding"
    elif [ "$runs" -ge "$goal" ]; then
      row+="  reached ($goal)"
    else
      row+="  not reached ($goal)"
    fi
  fi
  table+=("$row")
  if [ -z "${FUZZ_WORK:-}" ]; then
    rm -rf "$work"
  fi
done
heading="$(printf '%-15s %12s %11s %9s' target runs "runs/s/core" coverage)"
[ $long = 1 ] && heading+="  goal"
echo "$heading"
printf '%s\n' "${table[@]}"
exit $status
