#!/usr/bin/env bash
# Where no window can be opened, the editor and the installer refuse to start:
# "ZORBEL: no display (...)" on standard error and status 1, at once, instead
# of running on in SDL's off-screen video. The installer's --help and
# --version print and end without a window.
#   no_display_test.sh ZORBEL ZORBEL_INSTALL WORKDIR
set -u
zorbel=$1
installer=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
status=0

for program in "$zorbel" "$installer"; do
  name=$(basename "$program")
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u ZORBEL_SCRIPT \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    timeout 20 "$program" </dev/null >"$name.out" 2>"$name.err"
  code=$?
  if [ "$code" -ne 1 ]; then
    echo "FAIL: $name without a display ended with status $code, not 1"
    cat "$name.err"
    status=1
  elif ! grep -q '^ZORBEL: no display (.*)$' "$name.err"; then
    echo "FAIL: $name without a display did not say so"
    cat "$name.err"
    status=1
  else
    echo "PASS: $name refuses to start without a display: $(grep 'no display' "$name.err")"
  fi
done

help=$(env -u DISPLAY timeout 10 "$installer" --help </dev/null)
if [ $? -ne 0 ] || [[ "$help" != "Usage: zorbel-install"* ]]; then
  echo "FAIL: zorbel-install --help printed: $help"
  status=1
fi
version=$(env -u DISPLAY timeout 10 "$installer" --version </dev/null)
if [ $? -ne 0 ] || ! [[ "$version" =~ ^zorbel-install\ [0-9] ]]; then
  echo "FAIL: zorbel-install --version printed: $version"
  status=1
fi
env -u DISPLAY timeout 10 "$installer" --bogus </dev/null 2>bogus.err
if [ $? -ne 2 ] || ! grep -q "Try 'zorbel-install --help'" bogus.err; then
  echo "FAIL: zorbel-install --bogus was not refused with status 2"
  status=1
fi
exit $status
