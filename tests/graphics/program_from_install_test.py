#!/usr/bin/env python3
"""Installs the build into a temporary prefix and builds a C program that
makes every call of <graphics.h> and <conio.h> against it through pkg-config
alone, linked both with the shared and the static library; each, run from
another folder without a display, prints what the same calls through the
library's C++ face print and leaves the same screen (written by
zorbel_write_png and by ZORBEL_GRAPHICS_PNG at closegraph).

    program_from_install_test.py CMAKE BUILD_DIR PROGRAM_SOURCE TWIN [FLAGS]

FLAGS are the build's own sanitizer flags, which a program linking a
sanitized library needs too.
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "install"))
from checks import fail, run  # noqa: E402


def main():
    cmake, build, program_source, twin = sys.argv[1:5]
    build_flags = sys.argv[5].split() if len(sys.argv) > 5 else []
    work = tempfile.mkdtemp(prefix="zorbel-graphics-test-")
    try:
        prefix = os.path.join(work, "prefix")
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)
        run([cmake, "--install", build, "--prefix", prefix], cwd=work)
        pc_files = [os.path.join(root, f) for root, _, files in os.walk(prefix)
                    for f in files if f == "zorbel-graphics.pc"]
        if len(pc_files) != 1:
            fail(f"zorbel-graphics.pc installed {len(pc_files)} times")
        libdir = os.path.dirname(os.path.dirname(pc_files[0]))
        for name in ("libzorbel-graphics.so", "libzorbel-graphics.a"):
            if not os.path.exists(os.path.join(libdir, name)):
                fail(f"{name} is not installed beside the pkg-config file")
        for header in ("graphics.h", "conio.h", "drawing.h"):
            if not os.path.isfile(os.path.join(prefix, "include", "zorbel", header)):
                fail(f"include/zorbel/{header} is not installed")
        if not os.path.isfile(os.path.join(prefix, "share", "man", "man3", "zorbel-graphics.3")):
            fail("the man page zorbel-graphics(3) is not installed")

        # Only what pkg-config says: no path of the build or the source tree.
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pc_files[0]))
        source = os.path.join(elsewhere, "every_call.c")
        shutil.copyfile(program_source, source)
        cflags = run(["pkg-config", "--cflags", "zorbel-graphics"], elsewhere, env).split()
        shared_libs = run(["pkg-config", "--libs", "zorbel-graphics"], elsewhere, env).split()
        static_libs = run(["pkg-config", "--static", "--libs", "zorbel-graphics"], elsewhere,
                          env).split()
        compiler = os.environ.get("CC", "cc")
        run([compiler, "-std=c99", "-Wall", "-Wextra", "-Werror", *build_flags, *cflags, source, "-o",
             "shared", *shared_libs], elsewhere, env)
        static_flags = [f for f in static_libs if f != "-lzorbel-graphics"]
        run([compiler, "-std=c99", "-Wall", "-Werror", *build_flags, *cflags, source, "-o", "static",
             os.path.join(libdir, "libzorbel-graphics.a"), *static_flags], elsewhere, env)

        expected = run([twin, "twin.png"], elsewhere)
        twin_png = open(os.path.join(elsewhere, "twin.png"), "rb").read()
        for program in ("shared", "static"):
            run_env = dict(os.environ, ZORBEL_GRAPHICS="headless",
                           ZORBEL_GRAPHICS_PNG=program + "-at-close.png",
                           LD_LIBRARY_PATH=libdir)
            printed = run([os.path.join(elsewhere, program), program + ".png"], elsewhere, run_env)
            if printed != expected:
                fail(f"the {program} program printed\n{printed}\nnot\n{expected}")
            for png in (program + ".png", program + "-at-close.png"):
                if open(os.path.join(elsewhere, png), "rb").read() != twin_png:
                    fail(f"{png} differs from the C++ face's picture")
        print("PASS: the installed library builds through pkg-config, shared and static, "
              "and draws as the C++ face")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
