#!/usr/bin/env bash
# scripts/run.sh started from another folder: the editor runs there, so Save
# as.. writes the drawing into that folder. Driven by the script host; the
# release build must already exist (scripts/run.sh only brings it up to date).
#   run_sh_test.sh SOURCE_DIR WORKDIR
# Exits 77 (skipped) when there is no release build yet.
set -u
source_dir=$1
work=$2
if [ ! -x "$source_dir/build/release/src/shell/zorbel" ]; then
  echo "no release build in $source_dir/build/release: skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || exit 1

fail() {
  echo "FAIL: $*"
  echo "--- output"; cat run.out
  echo "--- errors"; cat run.err
  exit 1
}

cat >circle.txt <<'SCRIPT'
wait 100
click 320 240
click 200 10
wait 300
click 180 80
key enter
wait 100
click 100 10
wait 300
click 80 65
type rundemo
key enter
wait 100
click 100 10
wait 300
click 80 140
wait 100
click 125 115
SCRIPT

ZORBEL_SCRIPT=circle.txt timeout 180 "$source_dir/scripts/run.sh" >run.out 2>run.err
status=$?
[ "$status" -eq 0 ] || fail "run.sh ended with status $status"
[ -f rundemo.zbl ] || fail "no rundemo.zbl in the folder run.sh was started from"
[ -f rundemo.grd ] || fail "no rundemo.grd in the folder run.sh was started from"
[ "$(head -n 1 rundemo.zbl | tr -d "\r")" = "c" ] || fail "rundemo.zbl does not start with the circle"
for stray in "$source_dir/rundemo.zbl" "$source_dir/build/release/rundemo.zbl"; do
  [ ! -e "$stray" ] || fail "the drawing went to $stray"
done
echo "PASS: the drawing was saved in the caller's folder"
