#!/usr/bin/env bash
# Installs the Debian packages a purpose needs, skipping those already present.
# Uses sudo when not run as root.
#   scripts/setup.sh [--check] [run|test|web|package|maintain|all]...   (default: run)
# run       building and starting the editor and zorbel-render
# test      run, plus what the test suite needs (scripts/test.sh)
# web       the web page and its browser test
# package   building and checking the Debian package (scripts/package.sh)
# maintain  remaking the samples' icon and the benchmarks' baselines (optipng,
#           pixman)
# all       every list
# --check lists what is missing and fails, installing nothing.
set -euo pipefail

# One list per purpose. An entry NAME=COMMAND counts as present when COMMAND
# is on the PATH, whichever package brought it (npm comes with some nodejs
# builds that Debian's npm package would conflict with).
run_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libgif-dev
  console-setup-linux hershey-fonts-data
)
test_packages=(
  libgtest-dev libbenchmark-dev python3
  clang libclang-rt-dev
  xvfb xauth xdotool libx11-dev
  librsvg2-bin nodejs=node
  xdg-utils shared-mime-info man-db
  imagemagick gifsicle x11-utils
  python3-numpy python3-pil python3-venv python3-setuptools
)
web_packages=(
  emscripten binaryen chromium googletest node-pako
  nodejs=node npm=npm python3
)
package_packages=(
  dpkg-dev debhelper dh-python python3 lintian mandoc desktop-file-utils
)
maintain_packages=(
  imagemagick optipng libpixman-1-dev
  python3 python3-numpy python3-pil
)

check_only=false
purposes=()
for arg in "$@"; do
  case "$arg" in
    --check) check_only=true ;;
    run | web | package | maintain) purposes+=("$arg") ;;
    test) purposes+=(run test) ;;
    all) purposes+=(run test web package maintain) ;;
    *) echo "usage: scripts/setup.sh [--check] [run|test|web|package|maintain|all]..." >&2; exit 2 ;;
  esac
done
[ ${#purposes[@]} -gt 0 ] || purposes=(run)

wanted=()
for purpose in "${purposes[@]}"; do
  list="${purpose}_packages[@]"
  wanted+=("${!list}")
done

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for entry in "${wanted[@]}"; do
  name="${entry%%=*}"
  if [ "$entry" != "$name" ] && command -v "${entry#*=}" >/dev/null 2>&1; then
    continue
  fi
  if ! installed "$name" && [[ " ${missing[*]} " != *" $name "* ]]; then
    missing+=("$name")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if $check_only; then
  echo "setup: missing Debian packages: ${missing[*]} (scripts/setup.sh ${purposes[*]} installs them)" >&2
  exit 1
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
