#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz (the whole tree under
# AddressSanitizer + UndefinedBehaviorSanitizer) and runs each from its seed
# corpus (tests/fuzz/corpus/NAME) for FUZZ_SECONDS (default 5) each.
#   FUZZ_SECONDS=N     how long each target runs
#   FUZZ_TARGETS="a b" only these (names without the fuzz_ prefix)
#   FUZZ_WORK=DIR      keep each target's grown corpus in DIR/NAME across runs
#                      (default: a fresh copy of the seeds, removed afterwards)
# A crash, a sanitizer report, a hang (10 s) or a leak fails the run; its
# input is left as build/fuzz/fuzz_NAME-crash-... (or -timeout-, -leak-, -oom-).
# Ends with one line per target: "fuzz NAME: RUNS runs in SECONDS s".
# Exits 77 (skipped) without clang++.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
seconds="${FUZZ_SECONDS:-5}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed (scripts/setup.sh test installs clang)"
  exit 77
fi
# name and longest input
all=(
  "drawing_files 4096"
  "print_stream 8192"
  "script 4096"
  "input_script 4096"
  "dos_names 512"
  "command_line 256"
  "upload_name 256"
  "svg_writer 4096"
  "graphics_calls 1024"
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
status=0
summary=()
for entry in "${chosen[@]}"; do
  name="${entry%% *}"
  max_len="${entry##* }"
  target="fuzz_$name"
  echo "=== $target (${seconds} s) ==="
  if [ -n "${FUZZ_WORK:-}" ]; then
    work="$(realpath -m "$FUZZ_WORK")/$name"
    mkdir -p "$work"
  else
    work="$(mktemp -d)"
  fi
  cp -n "tests/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  log="build/fuzz/$target.log"
  if ! "build/fuzz/tests/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$root/build/fuzz/$target-" \
      "$work" 2>"$log"; then
    tail -n 40 "$log"
    status=1
  else
    tail -n 2 "$log" | head -n 1
  fi
  runs="$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)"
  took="$(sed -nE 's/^stat::.*//; s/^Done ([0-9]+) runs in ([0-9]+) second.*/\2/p' "$log" | tail -n 1)"
  summary+=("fuzz $name: ${runs:-?} runs in ${took:-$seconds} s")
  if [ -z "${FUZZ_WORK:-}" ]; then
    rm -rf "$work"
  fi
done
printf '%s\n' "${summary[@]}"
exit $status
