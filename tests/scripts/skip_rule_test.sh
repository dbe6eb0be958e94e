#!/usr/bin/env bash
# The test command's skip rule (scripts/lib/test_parts.sh): a part skipped for
# a missing tool fails the run and names the tool; ZORBEL_ALLOW_SKIP lets it
# pass and the closing line says what was skipped. Both for a part of its own
# and for a ctest test (its parts named by its labels).
#   skip_rule_test.sh SOURCE_DIR WORKDIR
set -u
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0

expect() {  # expect WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

# One run of the tally in a shell of its own: $1 the allowed skips, the rest
# the commands the run makes (one per line).
tally() {
  local allow=$1
  shift
  ZORBEL_ALLOW_SKIP="$allow" bash -c "
    set -euo pipefail
    source '$source_dir/scripts/lib/test_parts.sh'
    $(printf '%s\n' "$@")
    finish_parts
  " >run.out 2>&1
  echo $? >run.status
}
said() { grep -qF -- "$1" run.out; }
last_line() { [ "$(tail -n 1 run.out)" = "$1" ]; }
status_is() { [ "$(cat run.status)" = "$1" ]; }

missing_tool='bash -c "echo frobnicate is not installed; exit 77"'

tally "" "run_part good true" "run_part fake $missing_tool"
expect "a part skipped for a missing tool fails the run" status_is 1
expect "the failure names what is missing" said "FAIL: fake was skipped: frobnicate is not installed"
expect "the closing line counts the skip as a failure" last_line "tests: 1 passed, 1 failed"

tally "web,fake" "run_part good true" "run_part fake $missing_tool"
expect "a part ZORBEL_ALLOW_SKIP names may be skipped" status_is 0
expect "the closing line says what was skipped on purpose" \
  last_line "tests: 1 passed, 0 failed; skipped on purpose: fake (frobnicate is not installed)"

tally "other" "run_part counted bash -c 'echo counted: 5 passed, 2 failed'"
expect "a part's own counts are added" last_line "tests: 5 passed, 2 failed"
expect "a part with failures fails the run" status_is 1

tally "" "run_part good true"
expect "nothing skipped: the closing line is the bare count" last_line "tests: 1 passed, 0 failed"
expect "nothing skipped, nothing failed: the run passes" status_is 0

# A ctest run with one test skipped for a missing tool, labelled window, and
# one that skips itself as GoogleTest's GTEST_SKIP does.
mkdir -p project
cat >project/CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME needs_a_display COMMAND sh -c "echo xdotool is not installed: skipped; exit 77")
set_tests_properties(needs_a_display PROPERTIES SKIP_RETURN_CODE 77 LABELS "window;slow")
add_test(NAME skips_itself COMMAND sh -c "echo 'x.cpp:9: Skipped'; echo 'running as root'; echo '[  SKIPPED ] 1 test'")
set_tests_properties(skips_itself PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" LABELS unit)
CMAKE
cmake -S project -B project/build >/dev/null 2>&1 || { echo "FAIL: the small ctest project does not configure"; exit 1; }

tally "" "ctest_part small '$work/project/build'"
expect "a ctest test skipped for a missing tool fails the run" status_is 1
expect "its failure names the part, the test and what is missing" \
  said "was skipped: needs_a_display: xdotool is not installed: skipped"
expect "the ctest run's closing line" last_line "tests: 1 passed, 1 failed"

tally "window" "ctest_part small '$work/project/build'"
expect "ZORBEL_ALLOW_SKIP=window lets the skipped window test pass" status_is 0
expect "and the closing line says so" \
  last_line "tests: 1 passed, 0 failed; skipped on purpose: window (needs_a_display: xdotool is not installed: skipped)"

expect "a test that skips itself (GTEST_SKIP) is shown, neither passed nor failed" \
  said "small: skips_itself skipped itself here: running as root"

tally "slow" "ctest_part small '$work/project/build'"
expect "any of the test's labels may name its part" status_is 0

tally "unit,e2e" "ctest_part small '$work/project/build'"
expect "a skip that ZORBEL_ALLOW_SKIP does not name still fails" status_is 1

[ "$failures" -eq 0 ] || { echo "--- last run"; cat run.out; exit 1; }
echo "PASS: the skip rule"
