#!/usr/bin/env bash
# scripts/run.sh started from another folder: the editor runs there, so Save
# as.. writes the drawing into that folder. Driven by the script host, on the
# build under test (ZORBEL_BUILD_DIR): nothing is installed, and nothing is
# written into the source tree.
#   run_sh_test.sh SOURCE_DIR BUILD_DIR WORKDIR
set -u
source_dir=$1
build_dir=$2
work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || exit 1
touch "$work/started"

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

ZORBEL_BUILD_DIR="$build_dir" ZORBEL_SCRIPT=circle.txt timeout 180 "$source_dir/scripts/run.sh" \
  >run.out 2>run.err
status=$?
[ "$status" -eq 0 ] || fail "run.sh ended with status $status"
[ -f rundemo.zbl ] || fail "no rundemo.zbl in the folder run.sh was started from"
[ -f rundemo.grd ] || fail "no rundemo.grd in the folder run.sh was started from"
[ "$(head -n 1 rundemo.zbl | tr -d "\r")" = "c" ] || fail "rundemo.zbl does not start with the circle"
# Nothing of the run in the source tree: no drawing, no build of its own.
# (The folders of this test in every build tree are its own.)
stray="$(find "$source_dir" -name "$(basename "$work")" -prune -o -name 'rundemo.*' -print 2>/dev/null)"
[ -z "$stray" ] || fail "the drawing went to $stray"
if [ -d "$source_dir/build/editor" ]; then
  touched="$(find "$source_dir/build/editor" -newer "$work/started" -print -quit 2>/dev/null)"
  [ -z "$touched" ] || fail "run.sh built in the source tree: $touched"
fi
echo "PASS: the drawing was saved in the caller's folder"
