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
for stray in "$source_dir/rundemo.zbl" "$source_dir/build/release/rundemo.zbl"; do
  [ ! -e "$stray" ] || fail "the drawing went to $stray"
done
written="$(find "$source_dir" \( -path "$source_dir/build" -o -path "$source_dir/.git" \
  -o -path "$build_dir" -o -path "$work" -o -name __pycache__ \) -prune -o -newer "$work/started" -print)"
[ -z "$written" ] || fail "run.sh wrote into the source tree: $written"
echo "PASS: the drawing was saved in the caller's folder"
