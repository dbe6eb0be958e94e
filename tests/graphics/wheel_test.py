#!/usr/bin/env python3
"""The Python package as pip installs it, offline, into fresh virtual
environments (no system packages) of Debian's python3 and of every other
python3 found on the PATH: the wheel the build made, and the package folder
of a copy of the source tree built by its own backend, which must write
nothing into that folder. In each environment a sample drawing's generated
program (zorbel-render --code python) draws what zorbel-render draws.

    wheel_test.py WHEEL SOURCE_DIR LIBRARY RENDER INSTALLED_LIBRARY PYTHON...

INSTALLED_LIBRARY is the library's path under the configured prefix, which
the wheel must name; LIBRARY (this build's) is handed over through
ZORBEL_GRAPHICS_LIBRARY.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "install"))
from checks import fail, run  # noqa: E402


def pythons(named):
    """The given interpreters and the python3 on the PATH, each real one once."""
    found, seen = [], set()
    for python in named + ["python3"]:
        try:
            real = subprocess.run([python, "-c", "import sys; print(sys.executable)"],
                                  capture_output=True, text=True, timeout=60).stdout.strip()
        except OSError:
            continue
        if real and os.path.realpath(real) not in seen:
            seen.add(os.path.realpath(real))
            found.append(real)
    return found


def snapshot(folder):
    return sorted((os.path.relpath(os.path.join(root, f), folder), os.path.getmtime(os.path.join(root, f)))
                  for root, dirs, files in os.walk(folder) for f in files + dirs)


def main():
    wheel, source, library, render, installed_library, *named = sys.argv[1:]
    members = zipfile.ZipFile(wheel).namelist()
    if "zorbel/_where.py" not in members or not any(m.endswith(".dist-info/METADATA") for m in members):
        fail(f"{wheel} holds {members}")
    where = zipfile.ZipFile(wheel).read("zorbel/_where.py").decode()
    if installed_library not in where:
        fail(f"the wheel's _where.py does not name {installed_library}:\n{where}")

    work = tempfile.mkdtemp(prefix="zorbel-wheel-test-")
    try:
        house = os.path.join(source, "samples", "house.zbl")
        run([render, house, "-o", "expected.png"], work)
        run([render, "--code", "python", house, "-o", "house.py"], work)
        expected = open(os.path.join(work, "expected.png"), "rb").read()
        # The package folder in a copy of the tree, as a checkout holds it.
        tree = os.path.join(work, "tree")
        shutil.copytree(os.path.join(source, "python"), os.path.join(tree, "python"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copyfile(os.path.join(source, "LICENSE"), os.path.join(tree, "LICENSE"))
        before = snapshot(tree)

        env = dict(os.environ, ZORBEL_GRAPHICS="headless", ZORBEL_GRAPHICS_LIBRARY=library,
                   PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1")
        env.pop("PYTHONPATH", None)
        tried = pythons(named)
        for k, python in enumerate(tried):
            for n, what in enumerate((wheel, os.path.join(tree, "python"))):
                venv = os.path.join(work, f"env{k}-{n}")
                run([python, "-m", "venv", venv], work, env)
                run([os.path.join(venv, "bin", "pip"), "install", "--no-index", what], work, env)
                drawn = os.path.join(work, f"drawn{k}-{n}.png")
                found = run([os.path.join(venv, "bin", "python"), "-c",
                             "import zorbel; print(zorbel.__file__)"], work, env)
                if not found.startswith(venv):
                    fail(f"{python}'s environment imports zorbel from {found}")
                run([os.path.join(venv, "bin", "python"), "house.py"], work,
                    dict(env, ZORBEL_GRAPHICS_PNG=drawn))
                if open(drawn, "rb").read() != expected:
                    fail(f"{what} in {python}'s environment draws the house otherwise than zorbel-render")
        if snapshot(tree) != before:
            fail("pip install ./python wrote into the package folder")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"PASS: the wheel and the package folder install offline into fresh environments of "
          f"{', '.join(tried)} and draw the house as zorbel-render")


if __name__ == "__main__":
    main()
