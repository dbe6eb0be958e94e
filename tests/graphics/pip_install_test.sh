#!/usr/bin/env bash
# The Python package's folder installs with pip into a virtual environment,
# offline, on Debian's setuptools; the installed package draws through the
# library ZORBEL_GRAPHICS_LIBRARY names.
#   pip_install_test.sh PYTHON PACKAGE_FOLDER LIBRARY WORKDIR
set -eu
python=$1
package=$2
library=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"
cp -r "$package" source
"$python" -m venv --system-site-packages env
env/bin/pip install --quiet --no-build-isolation --no-index ./source >pip.out 2>&1 ||
  { cat pip.out; echo "FAIL: pip install"; exit 1; }
cd "$work/env"
ZORBEL_GRAPHICS=headless ZORBEL_GRAPHICS_LIBRARY="$library" bin/python - <<'PY'
import os, zorbel
from zorbel.graphics import *
assert "site-packages" in zorbel.__file__, zorbel.__file__
driver, mode = initgraph()
assert (driver, mode) == (VGA, VGAHI), (driver, mode)
circle(100, 100, 40)
assert getpixel(140, 100) == WHITE
closegraph()
PY
echo "PASS: pip installed the package into a virtual environment offline"
