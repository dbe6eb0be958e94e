#!/usr/bin/env bash
# Builds the Debian source package and its four binary packages (zorbel,
# libzorbel-graphics1, libzorbel-graphics-dev, python3-zorbel) with
# dpkg-buildpackage, from a copy of the tree's files in a temporary folder (so
# the checkout stays as it is), then checks them with lintian --pedantic,
# which must report no error and no warning.
#   scripts/package.sh [OUTDIR]     (default: build/package)
# Prints the path of the .changes file as its last line.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
out="$(mkdir -p "${1:-build/package}" && cd "${1:-build/package}" && pwd)"
scripts/setup.sh run package >&2

version="$(dpkg-parsechangelog -S Version)"
cmake_version="$(sed -nE 's/^project\(zorbel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
if [ "$version" != "$cmake_version" ]; then
  echo "package: CMakeLists.txt says version $cmake_version, debian/changelog $version" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source_dir="$work/zorbel-$version"
mkdir "$source_dir"
# The files git knows (as they are now, not yet committed changes too) and the
# new ones it does not ignore.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then
      printf '%s\0' "$file"
    fi
  done | xargs -0 cp --parents -P -p -t "$source_dir"

(cd "$source_dir" && DEB_BUILD_OPTIONS="parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-4}" \
  dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 ||
  { tail -n 60 "$out/build.log" >&2; echo "package: dpkg-buildpackage failed (build.log)" >&2; exit 1; }

rm -f "$out"/*.deb "$out"/*.dsc "$out"/*.tar.xz "$out"/*.buildinfo "$out"/*.changes
cp "$work"/*.deb "$work"/*.dsc "$work"/*.tar.xz "$work"/*.buildinfo "$work"/*.changes "$out/"
changes="$(basename "$work"/zorbel_"$version"_*.changes)"

if ! lintian --pedantic --fail-on error,warning "$out/$changes" >"$out/lintian.log" 2>&1 ||
    grep -qE '^[EW]: ' "$out/lintian.log"; then
  cat "$out/lintian.log" >&2
  echo "package: lintian finds errors or warnings (above)" >&2
  exit 1
fi
echo "$out/$changes"
