# The parts of the test command and their tally, sourced by scripts/test.sh.
# A part that ends with status 77 was skipped: its last line of output says
# why (what is missing). A skip is a failure unless ZORBEL_ALLOW_SKIP (a comma
# list of part names, e.g. web,window) names the part; then it is reported as
# skipped on purpose. A test of a ctest run belongs to the parts its labels
# name (or, without labels, to the part of its own name).

tally_passed=0
tally_failed=0
tally_status=0
tally_skipped=()

skip_allowed() {
  [[ ",${ZORBEL_ALLOW_SKIP:-}," == *",$1,"* ]]
}

# part_failed WHAT: one failure that no count of a part's own shows.
part_failed() {
  echo "FAIL: $1"
  tally_failed=$((tally_failed + 1))
  tally_status=1
}

# part_skipped "PART..." REASON: a skip of the first of the parts that
# ZORBEL_ALLOW_SKIP names, else a failure of the first part.
part_skipped() {
  local part
  for part in $1; do
    if skip_allowed "$part"; then
      echo "$part: skipped on purpose: $2"
      tally_skipped+=("$part ($2)")
      return
    fi
  done
  part="${1%% *}"
  part_failed "$part was skipped: $2 (ZORBEL_ALLOW_SKIP=$part skips it on purpose)"
}

# run_part PART COMMAND...: runs COMMAND, its output shown and kept. A line
# "PART: N passed, M failed" gives the part's own counts; without one the part
# counts as one test.
run_part() {
  local part=$1 log rc=0 counts
  shift
  log="$(mktemp)"
  echo 0 >"$log.rc"
  { "$@" 2>&1 || echo $? >"$log.rc"; } | tee "$log"
  rc="$(cat "$log.rc")"
  if [ "$rc" -eq 77 ]; then
    part_skipped "$part" "$(grep -v '^[[:space:]]*$' "$log" | tail -n 1)"
  else
    counts="$(grep -E "^$part: [0-9]+ passed, [0-9]+ failed$" "$log" | tail -n 1 || true)"
    if [ -n "$counts" ]; then
      read -r p f < <(sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed/\1 \2/' <<<"$counts")
      tally_passed=$((tally_passed + p))
      tally_failed=$((tally_failed + f))
      if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then
        part_failed "$part ended with status $rc"
      elif [ "$f" -ne 0 ]; then
        tally_status=1
      fi
    elif [ "$rc" -eq 0 ]; then
      tally_passed=$((tally_passed + 1))
    else
      part_failed "$part ended with status $rc"
    fi
  fi
  rm -f "$log" "$log.rc"
}

# ctest_part NAME BUILD_DIR [CTEST OPTION...]: every test of a ctest run, each
# skipped test a skip of the parts its labels name. A test that skips itself
# (GoogleTest's GTEST_SKIP, for a condition of the machine such as running as
# root) is shown, neither passed nor failed; a test that cannot run for a
# missing tool ends with status 77 instead.
ctest_part() {
  local name=$1 dir=$2 junit line
  shift 2
  junit="$(cd "$dir" && pwd)/ctest-results.xml"
  rm -f "$junit"
  ctest --test-dir "$dir" --output-on-failure --output-junit "$junit" "$@" || true
  if [ ! -s "$junit" ]; then
    part_failed "$name: ctest wrote no results"
    return
  fi
  while IFS=$'\t' read -r kind a b c; do
    case "$kind" in
      counts)
        tally_passed=$((tally_passed + a))
        tally_failed=$((tally_failed + b))
        [ "$b" -eq 0 ] || tally_status=1
        ;;
      skipped) part_skipped "$a" "$b: $c" ;;
      own-skip) echo "$name: $a skipped itself here: $b" ;;
    esac
  done < <(ctest --test-dir "$dir" --show-only=json-v1 | python3 "$(dirname "${BASH_SOURCE[0]}")/ctest_results.py" "$junit")
}

# gtest_part NAME BINARY: one GoogleTest binary run directly in its folder (as
# ctest runs it), every test counted.
gtest_part() {
  local name=$1 binary=$2 report kind a b
  report="$(mktemp --suffix=.xml)"
  (cd "$(dirname "$binary")" && timeout 600 "./$(basename "$binary")" --gtest_output="xml:$report") || true
  if [ ! -s "$report" ]; then
    part_failed "$name: $binary wrote no results"
    rm -f "$report"
    return
  fi
  while IFS=$'\t' read -r kind a b; do
    case "$kind" in
      counts)
        tally_passed=$((tally_passed + a))
        tally_failed=$((tally_failed + b))
        [ "$b" -eq 0 ] || tally_status=1
        ;;
      own-skip) echo "$name: $a skipped itself here: $b" ;;
    esac
  done < <(python3 "$(dirname "${BASH_SOURCE[0]}")/ctest_results.py" --gtest "$report")
  rm -f "$report"
}

# finish_parts: the closing line; returns the run's status.
finish_parts() {
  local line="tests: $tally_passed passed, $tally_failed failed"
  if [ ${#tally_skipped[@]} -gt 0 ]; then
    local joined
    joined="$(printf '%s, ' "${tally_skipped[@]}")"
    line+="; skipped on purpose: ${joined%, }"
  fi
  echo "$line"
  return $tally_status
}
