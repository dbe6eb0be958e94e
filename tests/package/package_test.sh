#!/usr/bin/env bash
# The Debian packages on this machine: scripts/package.sh builds the source
# package and its four binary packages with dpkg-buildpackage and lintian
# --pedantic finds no error or warning, leaving the checkout as it was.
# apt-get installs the library's three packages first: the installed example
# program built through pkg-config (shared and static) and through the CMake
# package (zorbel::graphics and zorbel::graphics-static), and Debian's
# python3, each draw a sample with texts in every stroke font. Then apt-get
# installs zorbel: its zorbel-render must draw the same; the programs run,
# the paths zorbel-install --help and man zorbel name exist, the pages and the
# desktop entry pass mandoc and desktop-file-validate, and a .zbl opens in the
# editor through the desktop entry its MIME type names. apt-get purge leaves
# no file of any of them. The packages are installed only while this runs.
#   package_test.sh OUTDIR
# Ends with "package: N passed, M failed"; exits 77 (skipped) when the
# packages cannot be installed here (not root, or no apt-get).
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "$1" && cd "$1" && pwd)"
packages=(zorbel libzorbel-graphics1 libzorbel-graphics-dev python3-zorbel)

if [ "$(id -u)" -ne 0 ]; then
  echo "package: installing the packages needs root (run the tests as root)"
  exit 77
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "package: apt-get is not installed"
  exit 77
fi
for package in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    echo "package: $package is installed already: not replacing it (apt-get purge ${packages[*]})"
    echo "package: 0 passed, 1 failed"
    exit 1
  fi
done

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

before="$(cd "$repo" && git status --porcelain 2>/dev/null)"
changes="$("$repo/scripts/package.sh" "$out" | tail -n 1)"
check "scripts/package.sh builds the source and binary packages and lintian --pedantic passes them" \
  test -f "$changes"
[ -f "$changes" ] || finish
check "building the packages leaves the checkout as it was" \
  test "$(cd "$repo" && git status --porcelain 2>/dev/null)" = "$before"

work="$(mktemp -d)"
installed=false
cleanup() {
  if $installed; then
    apt_get purge "${packages[@]}" >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT

deb_of() {  # deb_of PACKAGE: its .deb in OUTDIR
  ls "$out/$1"_*.deb
}
install_debs() {  # install_debs PACKAGE...: apt-get installs their .debs
  local debs=() package
  for package in "$@"; do
    debs+=("$(deb_of "$package")")
  done
  apt_get install "${debs[@]}" >>"$work/install.log" 2>&1
}

# First the library's packages alone: they must be whole without the
# editor's. A drawing with texts in every stroke font (the poster), drawn by
# programs of the user's, shows that the library finds its fonts.
cd "$work" || exit 1
cp "$repo/samples/poster.zbl" "$repo/samples/poster.grd" "$work/"
if install_debs libzorbel-graphics1 libzorbel-graphics-dev python3-zorbel; then
  installed=true
fi
check "apt-get install libzorbel-graphics1 libzorbel-graphics-dev python3-zorbel" $installed
$installed || { cat "$work/install.log"; finish; }

# On a machine without them, pkg-config needs the .pc files the library's
# own requires, and a static link the libraries its Libs.private names: each
# must come from a package the -dev package depends on (the compiler's own
# libraries aside).
requires_are_depended_on() {
  local depends module pc owner library file
  depends="$(dpkg-query -W -f='${Depends}' libzorbel-graphics-dev | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
  owner_of() {  # owner_of FILE: the package that holds it (a link itself, not what it names)
    dpkg-query -S "$(realpath -s "$1")" 2>/dev/null | head -n 1 | sed 's/:.*//'
  }
  for module in $(pkg-config --print-requires-private --print-requires zorbel-graphics | sed 's/ .*//'); do
    pc="$(pkg-config --variable=pcfiledir "$module")/$module.pc"
    owner="$(owner_of "$pc")"
    if [ -z "$owner" ] || ! grep -qx "$owner" <<<"$depends"; then
      echo "$module.pc comes from ${owner:-no package}, which libzorbel-graphics-dev does not depend on"
      return 1
    fi
  done
  pc="$(pkg-config --variable=pcfiledir zorbel-graphics)/zorbel-graphics.pc"
  for library in $(sed -n 's/^Libs.private://p' "$pc" | tr ' ' '\n' | sed -n 's/^-l//p'); do
    file="$(cc -print-file-name="lib$library.so")"
    [ -e "$file" ] || file="$(cc -print-file-name="lib$library.a")"
    owner="$(owner_of "$file")"
    if [[ "$owner" =~ ^(libc6-dev|libstdc\+\+-[0-9]+-dev|libgcc-[0-9]+-dev)$ ]]; then
      continue
    fi
    if [ -z "$owner" ] || ! grep -qx "$owner" <<<"$depends"; then
      echo "-l$library ($file) comes from ${owner:-no package}, which libzorbel-graphics-dev does not depend on"
      return 1
    fi
  done
}
check "libzorbel-graphics-dev depends on the packages of all the .pc requires and links" requires_are_depended_on

# The installed example that draws a drawing with the library, built as a
# user builds it: through pkg-config, shared and static, then through the
# CMake package.
example=/usr/share/doc/libzorbel-graphics-dev/examples/c/zbl_draw.c
read -r -a cflags <<<"$(pkg-config --cflags zorbel-graphics)"
read -r -a libs <<<"$(pkg-config --libs zorbel-graphics)"
read -r -a static_libs <<<"$(pkg-config --static --libs zorbel-graphics | sed 's/-lzorbel-graphics//')"
archive="$(pkg-config --variable=libdir zorbel-graphics)/libzorbel-graphics.a"
mkdir by-pkg-config
cc "${cflags[@]}" "$example" -o by-pkg-config/draw_shared "${libs[@]}" >cc.out 2>&1
cc "${cflags[@]}" "$example" -o by-pkg-config/draw_static "$archive" "${static_libs[@]}" >>cc.out 2>&1
mkdir consumer
cp "$example" consumer/
cat >consumer/CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(consumer C)
find_package(zorbel-graphics CONFIG REQUIRED)
add_executable(draw_shared zbl_draw.c)
target_link_libraries(draw_shared PRIVATE zorbel::graphics)
add_executable(draw_static zbl_draw.c)
target_link_libraries(draw_static PRIVATE zorbel::graphics-static)
CMAKE
cmake -S consumer -B consumer/build >cmake.out 2>&1 && cmake --build consumer/build >>cmake.out 2>&1
for program in by-pkg-config/draw_shared by-pkg-config/draw_static consumer/build/draw_shared \
    consumer/build/draw_static; do
  ZORBEL_GRAPHICS=headless "$program" poster.zbl "$program.png" >>draw.out 2>&1
done
# Debian's python3 (-B: no byte code left behind for the purge to find).
/usr/bin/python3 -B -c '
import zorbel
zorbel.image(zorbel.render(zorbel.read_drawing("poster.zbl"))).save("python.png")' >python.out 2>&1

# Then the editor's package, whose zorbel-render draws what they must have drawn.
if install_debs zorbel; then
  check "apt-get install zorbel" true
else
  check "apt-get install zorbel" false
  cat "$work/install.log"
  finish
fi
for package in "${packages[@]}"; do
  dpkg-query -L "$package"
done >"$work/files"
/usr/bin/zorbel-render poster.zbl -o poster.png >render.out 2>&1
check "the installed zorbel-render draws a sample" test -s poster.png
draws_poster() {  # draws_poster PICTURE: the same bytes as zorbel-render's
  cmp -s "$1" poster.png
}
draws_poster_alone() {  # draws_poster_alone PROGRAM: its picture, without libzorbel-graphics.so
  draws_poster "$1.png" && ! ldd "$1" | grep -q zorbel-graphics
}
check "a program built through pkg-config draws as zorbel-render" draws_poster by-pkg-config/draw_shared.png
check "... and one linked with the static library (pkg-config --static)" \
  draws_poster_alone by-pkg-config/draw_static
check "find_package(zorbel-graphics): a program on zorbel::graphics draws as zorbel-render" \
  draws_poster consumer/build/draw_shared.png
check "... and one on zorbel::graphics-static" draws_poster_alone consumer/build/draw_static
check "Debian's python3 draws as zorbel-render" /usr/bin/python3 -B -c '
import sys
from PIL import Image
sys.exit(list(Image.open("python.png").getdata()) != list(Image.open("poster.png").getdata()))'

version="$(sed -nE 's/^project\(zorbel VERSION ([0-9.]+).*/\1/p' "$repo/CMakeLists.txt")"
check "the installed zorbel --version says zorbel $version" \
  test "$(/usr/bin/zorbel --version 2>&1)" = "zorbel $version"
check "zorbel-install --help names the installed data folder" \
  bash -c '/usr/bin/zorbel-install --help | grep -qx "/usr/share/zorbel\." && test -f /usr/share/zorbel/house.zbl'
check "man zorbel points to the installed manual" \
  bash -c 'MANWIDTH=200 man zorbel 2>/dev/null | grep -q "/usr/share/doc/zorbel/manual.html" &&
           grep -q "manual/pictures/title_screen.png" /usr/share/doc/zorbel/manual.html &&
           test -f /usr/share/doc/zorbel/manual/pictures/title_screen.png'
check "man -w finds zorbel(1) and zorbel-graphics(3)" \
  test "$(man -w zorbel 2>&1) $(man -w 3 zorbel-graphics 2>&1)" = \
  "/usr/share/man/man1/zorbel.1.gz /usr/share/man/man3/zorbel-graphics.3.gz"
check "desktop-file-validate has nothing to say of the entry" \
  test -z "$(desktop-file-validate /usr/share/applications/zorbel.desktop 2>&1)"
check "mandoc finds no warning in the installed pages" \
  bash -c 'for page in /usr/share/man/man1/zorbel*.1.gz /usr/share/man/man3/zorbel-graphics.3.gz; do
             [ -z "$(mandoc -T lint -W warning <(zcat "$page") 2>&1)" ] || exit 1; done'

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

apt_get purge "${packages[@]}" >"$work/purge.log" 2>&1
installed=false
left=()
while IFS= read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    if [ ! -d "$path" ] || [[ "$path" == *zorbel* ]]; then
      left+=("$path")
    fi
  fi
done <"$work/files"
check "apt-get purge leaves no file of the packages (${left[*]:-none left})" test ${#left[@]} -eq 0
check "after the purge neither the MIME database nor the desktop entries' cache names it" \
  bash -c "! grep -qs 'zorbel' /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache"
check "dpkg knows none of the packages after the purge" \
  bash -c "! dpkg-query -W -f='\${Status}\n' ${packages[*]} 2>/dev/null | grep -q installed"
finish
