#!/usr/bin/env bash
# The Debian package on this machine: scripts/package.sh builds it, apt-get
# installs it, the installed programs run (zorbel --version, zorbel-render on
# an installed sample, the man page found by man), the graphics library is
# found through pkg-config and by python3, a .zbl opens in the editor
# through the desktop entry its MIME type names, and apt-get purge leaves no
# file of it. The package is installed only while this runs.
#   package_test.sh OUTDIR
# Ends with "package: N passed, M failed"; exits 77 (skipped) when the
# package cannot be installed here (not root, or no apt-get).
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "$1" && cd "$1" && pwd)"

if [ "$(id -u)" -ne 0 ]; then
  echo "package: installing the package needs root (run the tests as root)"
  exit 77
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "package: apt-get is not installed"
  exit 77
fi
if dpkg-query -W -f='${Status}' zorbel 2>/dev/null | grep -q 'install ok installed'; then
  echo "package: a zorbel package is installed already: not replacing it (apt-get purge zorbel)"
  echo "package: 0 passed, 1 failed"
  exit 1
fi

passed=0
failed=0
check() {  # check WHAT COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    failed=$((failed + 1))
  fi
}
finish() {
  echo "package: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit $?
}

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"
}

deb="$("$repo/scripts/package.sh" "$out" | tail -n 1)"
check "scripts/package.sh builds the package and it passes lintian, desktop-file-validate and mandoc" \
  test -f "$deb"
[ -f "$deb" ] || finish

work="$(mktemp -d)"
installed=false
cleanup() {
  if $installed; then
    apt_get purge zorbel >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cd "$out" || exit 1
if apt_get install "./$(basename "$deb")" >"$work/install.log" 2>&1; then
  installed=true
fi
check "apt-get install ./$(basename "$deb")" $installed
$installed || { cat "$work/install.log"; finish; }
dpkg-query -L zorbel >"$work/files"

cd "$work" || exit 1
version="$(sed -nE 's/^project\(zorbel VERSION ([0-9.]+).*/\1/p' "$repo/CMakeLists.txt")"
check "the installed zorbel --version says zorbel $version" \
  test "$(/usr/bin/zorbel --version 2>&1)" = "zorbel $version"

png_is_640_by_480() {  # PNG signature, then IHDR width 640 and height 480
  [ "$(head -c 24 "$1" | od -An -tx1 | tr -d ' \n')" = \
    "89504e470d0a1a0a0000000d494844520000028000000"1e0 ]
}
check "the installed zorbel-render draws an installed sample" \
  bash -c "/usr/bin/zorbel-render /usr/share/zorbel/house.zbl -o house.png && $(declare -f png_is_640_by_480); png_is_640_by_480 house.png"

check "man -w zorbel finds the installed page" \
  test "$(man -w zorbel 2>&1)" = "/usr/share/man/man1/zorbel.1.gz"

# The graphics library for the user's programs: its pkg-config flags reach
# <graphics.h>, its man page is found, and Debian's python3 imports the
# package on it (-B: no byte code left behind for the purge to find).
check "pkg-config zorbel-graphics gives the installed header's folder and the library" \
  bash -c 'folder="$(pkg-config --cflags-only-I zorbel-graphics | tr " " "\n" | sed -n "s/^-I//p" | head -n 1)" &&
           cmp -s "$folder/graphics.h" /usr/include/zorbel/graphics.h &&
           pkg-config --libs zorbel-graphics | grep -q -- -lzorbel-graphics'
check "man -w 3 zorbel-graphics finds the installed page" \
  test "$(man -w 3 zorbel-graphics 2>&1)" = "/usr/share/man/man3/zorbel-graphics.3.gz"
check "the installed Python package reads an installed sample" \
  test "$(/usr/bin/python3 -B -c 'import zorbel; print(len(zorbel.read_drawing("/usr/share/zorbel/house.zbl").records) > 0)' 2>&1)" = "True"

# The MIME type as a desktop without settings of its own sees it: only the
# system's data, no user's choices.
mime_env=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID
  XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs" XDG_DATA_HOME="$work/data"
  XDG_DATA_DIRS=/usr/share)
cp /usr/share/zorbel/house.zbl /usr/share/zorbel/house.grd "$work/"
check "the shared MIME database gives *.zbl the type application/x-zorbel-drawing" \
  grep -qx '[0-9]*:application/x-zorbel-drawing:\*\.zbl' /usr/share/mime/globs2
entry="$("${mime_env[@]}" xdg-mime query default application/x-zorbel-drawing)"
check "xdg-mime names zorbel.desktop for application/x-zorbel-drawing (it said \"$entry\")" \
  test "$entry" = "zorbel.desktop"

# Open the drawing with the entry's own command line; the script saves what
# was loaded under another name, which must be the same drawing.
exec_line="$(sed -n 's/^Exec=//p' "/usr/share/applications/${entry:-zorbel.desktop}" | head -n 1)"
cat >open.script <<'SCRIPT'
wait 100
click 320 240
wait 500
click 100 10
wait 300
click 80 65
type opened
key enter
wait 100
click 100 10
wait 300
click 80 140
wait 100
click 125 115
SCRIPT
read -r -a command <<<"${exec_line//%f/$work/house.zbl}"
ZORBEL_SCRIPT=open.script timeout 60 "${command[@]}" >open.out 2>&1
check "the entry's command ($exec_line) opens the drawing in the editor" \
  cmp -s house.zbl opened.zbl

apt_get purge zorbel >"$work/purge.log" 2>&1
installed=false
left=()
while IFS= read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    if [ ! -d "$path" ] || [[ "$path" == */zorbel ]]; then
      left+=("$path")
    fi
  fi
done <"$work/files"
check "apt-get purge zorbel leaves no file of the package (${left[*]:-none left})" test ${#left[@]} -eq 0
check "after the purge neither the MIME database nor the desktop entries' cache names it" \
  bash -c "! grep -qs 'zorbel' /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache"
check "dpkg knows no zorbel package after the purge" \
  bash -c "! dpkg-query -W -f='\${Status}' zorbel 2>/dev/null | grep -q installed"
finish
