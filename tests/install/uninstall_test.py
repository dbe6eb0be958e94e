#!/usr/bin/env python3
"""Installs the build into a temporary prefix that already holds files of
other software, checks that install_manifest.txt lists every file and link
the install put down, then removes the install with the build's uninstall
target: every file and link of it goes, with the project's own folders, and
the other software's files stay. The same for an install staged with DESTDIR.

    uninstall_test.py CMAKE BUILD_DIR
"""
import os
import shutil
import sys
import tempfile

from checks import fail, run


def files_and_links(top):
    """Every file and link under top; the folders apart."""
    found, folders = set(), set()
    for root, dirs, files in os.walk(top):
        for name in dirs:
            path = os.path.join(root, name)
            (found if os.path.islink(path) else folders).add(path)
        found.update(os.path.join(root, name) for name in files)
    return found, folders


def main():
    cmake, build = sys.argv[1:3]
    work = tempfile.mkdtemp(prefix="zorbel-uninstall-test-")
    try:
        prefix = os.path.join(work, "prefix")
        others = [os.path.join(prefix, p) for p in
                  ("bin/someone-elses-program", "share/man/man1/other.1", "share/zorbelish/keep.txt")]
        for path in others:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write("not ours\n")
        run([cmake, "--install", build, "--prefix", prefix], work)
        with open(os.path.join(build, "install_manifest.txt")) as f:
            listed = set(f.read().split("\n")) - {""}
        found, _ = files_and_links(prefix)
        installed = found - set(others)
        if installed - listed:
            fail(f"install_manifest.txt misses {sorted(installed - listed)}")
        if listed - installed:
            fail(f"install_manifest.txt lists what is not installed: {sorted(listed - installed)}")
        if not any(os.path.islink(p) for p in listed):
            fail("the install put down no link (share/zorbel/zorbel is one)")

        run([cmake, "--build", build, "--target", "uninstall"], work)
        left, folders = files_and_links(prefix)
        if left != set(others):
            fail(f"after uninstall, left: {sorted(left - set(others))}; gone: {sorted(set(others) - left)}")
        ours = [f for f in folders if "/zorbel" in f.replace(prefix, "", 1) and "zorbelish" not in f]
        if ours:
            fail(f"after uninstall, the project's folders are left: {sorted(ours)}")

        # Staged with DESTDIR, as a packager installs: the manifest names the
        # files without it, and uninstall removes the staged ones.
        stage = os.path.join(work, "stage")
        staged_env = dict(os.environ, DESTDIR=stage)
        run([cmake, "--install", build, "--prefix", "/zorbel-staged-prefix"], work, staged_env)
        staged, _ = files_and_links(stage)
        with open(os.path.join(build, "install_manifest.txt")) as f:
            listed = {stage + p for p in f.read().split("\n") if p}
        if staged != listed:
            fail(f"a staged install's manifest differs from what it put down: {sorted(staged ^ listed)}")
        run([cmake, "--build", build, "--target", "uninstall"], work)
        left, folders = files_and_links(stage)
        if left:
            fail(f"after uninstalling a staged install, left: {sorted(left)}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: the manifest lists every installed file and link, and uninstall removes them all")


if __name__ == "__main__":
    main()
