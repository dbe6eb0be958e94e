#!/usr/bin/env bash
# Builds the Debian package zorbel_VERSION_ARCH.deb from the tree: a Release
# build with Debian's hardening flags, installed with `cmake --install` into a
# staging folder under /usr (so whatever the install rules put under the
# prefix goes in), binaries stripped, man pages and the changelog compressed,
# the copyright file and lintian's overrides from packaging/debian,
# dependencies computed by dpkg-shlibdeps, a shlibs file and the ldconfig
# trigger for the shared library. Then lintian, desktop-file-validate and mandoc check it.
#   scripts/package.sh [OUTDIR]     (default: build/package)
# Prints the path of the package as its last line.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
out="$(mkdir -p "${1:-build/package}" && cd "${1:-build/package}" && pwd)"
scripts/setup.sh run package >&2

work="$out/work"
build="$out/cmake"
stage="$work/stage"
rm -rf "$work"
mkdir -p "$work/debian" "$stage"

version="$(sed -nE 's/^project\(zorbel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
logged="$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)"
if [ "$version" != "$logged" ]; then
  echo "package: CMakeLists.txt says version $version, packaging/debian/changelog $logged" >&2
  exit 1
fi
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"

# Debian's own compiler and linker flags (hardening included).
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cflags="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
configure_log="$out/configure.log"
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DZORBEL_BUILD_TESTS=OFF -DZORBEL_BUILD_BENCH=OFF -DZORBEL_BUILD_EXAMPLES=OFF \
    -DZORBEL_WERROR="${ZORBEL_WERROR:-OFF}" \
    "-DCMAKE_C_FLAGS=$cflags" "-DCMAKE_CXX_FLAGS=$cxxflags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" >"$configure_log" 2>&1; then
  cat "$configure_log" >&2
  echo "package: configuring $build failed (above)" >&2
  exit 1
fi
cmake --build "$build" >&2
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log"

# Strip as Debian does: no symbols, no .comment or .note sections; a static
# library keeps the symbols it is linked by and loses its debugging ones.
while IFS= read -r -d '' file; do
  if [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ]; then
    strip --remove-section=.comment --remove-section=.note --strip-unneeded "$file"
  elif [[ "$file" == *.a ]] && [ "$(head -c 7 "$file")" = '!<arch>' ]; then
    strip --remove-section=.comment --remove-section=.note --strip-debug \
      --enable-deterministic-archives "$file"
  fi
done < <(find "$stage" -type f -print0)

doc="$stage/usr/share/doc/zorbel"
mkdir -p "$doc"
install -m 0644 packaging/debian/copyright "$doc/copyright"
gzip -9n -c packaging/debian/changelog >"$doc/changelog.gz"
if [ -d "$stage/usr/share/man" ]; then
  find "$stage/usr/share/man" -type f ! -name '*.gz' -exec gzip -9n {} +
fi
# The reasons lintian is told for what it would otherwise flag.
overrides="$stage/usr/share/lintian/overrides"
mkdir -p "$overrides"
install -m 0644 packaging/debian/zorbel.lintian-overrides "$overrides/zorbel"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod go-w,u+w {} +
find "$stage" -type f ! -perm /111 -exec chmod 0644 {} +

# Control file: dependencies from the binaries' shared libraries, the
# installed size from the staging folder.
cp packaging/debian/control packaging/debian/changelog "$work/debian/"
elves=()
while IFS= read -r -d '' file; do
  if [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ]; then
    elves+=("$file")
  fi
done < <(find "$stage" -type f -print0)
mkdir -p "$stage/DEBIAN"
# The shared libraries' shlibs lines (from each one's SONAME), so that a
# program linked against one depends on this package, and the ldconfig
# trigger that keeps the linker's cache right.
shlibs=()
while IFS= read -r -d '' library; do
  soname="$(objdump -p "$library" | sed -nE 's/^ *SONAME +//p')"
  if [[ "$soname" =~ ^(.+)\.so\.([0-9]+)$ ]]; then
    shlibs+=("${BASH_REMATCH[1]} ${BASH_REMATCH[2]} zorbel (>= $version)")
  fi
done < <(find "$stage/usr/lib" -type f -name '*.so.*' -print0 2>/dev/null)
if [ ${#shlibs[@]} -gt 0 ]; then
  printf '%s\n' "${shlibs[@]}" >"$stage/DEBIAN/shlibs"
  echo "activate-noawait ldconfig" >"$stage/DEBIAN/triggers"
  chmod 0644 "$stage/DEBIAN/shlibs" "$stage/DEBIAN/triggers"
fi
(
  cd "$work"
  dpkg-shlibdeps -Tdebian/substvars "${elves[@]}"
  dpkg-gencontrol -pzorbel -ldebian/changelog -cdebian/control -Tdebian/substvars \
    -P"$stage" -f"$work/files"
)
(cd "$stage" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z |
  xargs -0 md5sum >DEBIAN/md5sums)
chmod 0644 "$stage/DEBIAN/md5sums" "$stage/DEBIAN/control"

deb="$out/zorbel_${version}_${arch}.deb"
rm -f "$out"/zorbel_*.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >&2

# The checks a package must pass: no lintian error or warning, no word from
# desktop-file-validate (hints included), no mandoc warning.
status=0
if ! lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    grep -qE '^[EW]: ' "$work/lintian.log"; then
  echo "package: lintian:" >&2
  cat "$work/lintian.log" >&2
  status=1
fi
while IFS= read -r -d '' entry; do
  said="$(desktop-file-validate "$entry" 2>&1 || echo "(failed)")"
  if [ -n "$said" ]; then
    echo "package: desktop-file-validate ${entry#"$stage"}: $said" >&2
    status=1
  fi
done < <(find "$stage/usr/share/applications" -name '*.desktop' -print0 2>/dev/null)
while IFS= read -r -d '' page; do
  said="$(mandoc -T lint -W warning <(zcat "$page") 2>&1 || true)"
  if [ -n "$said" ]; then
    echo "package: mandoc ${page#"$stage"}: $said" >&2
    status=1
  fi
done < <(find "$stage/usr/share/man" -name '*.gz' -print0 2>/dev/null)
[ "$status" -eq 0 ] || { echo "package: $deb fails its checks" >&2; exit 1; }
echo "$deb"
