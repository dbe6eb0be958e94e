#!/usr/bin/env bash
# One setting for the build's jobs: scripts/build.sh, run.sh and web.sh give
# the build tool no job count of their own, so CMAKE_BUILD_PARALLEL_LEVEL
# (which the README documents) reaches every build; build.sh, run with a
# stand-in cmake, hands it on.
#   build_jobs_test.sh SOURCE_DIR WORKDIR
set -u
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for script in build.sh run.sh web.sh; do
  fixed=$(grep -nE '(^|[[:space:]])(-j|--parallel|-l)([[:space:]]|[0-9"$]|$)' \
    "$source_dir/scripts/$script" | grep -v '^[0-9]*:[[:space:]]*#')
  [ -z "$fixed" ] || fail "scripts/$script sets its own job count: $fixed"
done
grep -q 'CMAKE_BUILD_PARALLEL_LEVEL' "$source_dir/README.md" ||
  fail "the README does not name CMAKE_BUILD_PARALLEL_LEVEL"

# A stand-in cmake that notes the job setting each build step sees.
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
[ "$1" = "--build" ] && echo "jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-unset} $*" >>"$CMAKE_STUB_LOG"
exit 0
STUB
chmod +x "$work/bin/cmake"
copy="$work/tree"
mkdir -p "$copy/scripts"
cp "$source_dir/scripts/build.sh" "$copy/scripts/"
CMAKE_STUB_LOG="$work/cmake.log" CMAKE_BUILD_PARALLEL_LEVEL=3 PATH="$work/bin:$PATH" \
  "$copy/scripts/build.sh" editor zorbel >/dev/null || fail "build.sh failed with the stand-in cmake"
grep -qx 'jobs=3 --build build/editor --target zorbel' "$work/cmake.log" ||
  fail "build.sh's build step: $(cat "$work/cmake.log" 2>/dev/null)"

[ $failures -eq 0 ] && echo "PASS: one job setting for the three scripts"
exit $((failures > 0))
