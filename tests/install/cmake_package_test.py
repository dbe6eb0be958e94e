#!/usr/bin/env python3
"""Installs the build into a temporary prefix, moves the installation, and
builds a throw-away CMake project against it: find_package(zorbel-graphics
CONFIG REQUIRED) and the example that draws a drawing, linked once with
zorbel::graphics and once with zorbel::graphics-static. Each program, run from
elsewhere without a display, draws the sample as zorbel-render does; the
static one needs no libzorbel-graphics.so.

    cmake_package_test.py CMAKE BUILD_DIR SOURCE_DIR [FLAGS]

FLAGS are the build's own sanitizer flags, which a program linking a
sanitized library needs too.
"""
import os
import shutil
import sys
import tempfile

from checks import fail, run


PROJECT = """cmake_minimum_required(VERSION 3.16)
project(consumer C)
find_package(zorbel-graphics 1.0 CONFIG REQUIRED)
add_executable(draw_shared zbl_draw.c)
target_link_libraries(draw_shared PRIVATE zorbel::graphics)
add_executable(draw_static zbl_draw.c)
target_link_libraries(draw_static PRIVATE zorbel::graphics-static)
"""


def main():
    cmake, build, source = sys.argv[1:4]
    flags = sys.argv[4] if len(sys.argv) > 4 else ""
    work = tempfile.mkdtemp(prefix="zorbel-cmake-package-test-")
    try:
        installed = os.path.join(work, "installed")
        run([cmake, "--install", build, "--prefix", installed], work)
        # Moved after the install: the package finds itself from its own folder.
        prefix = os.path.join(work, "moved")
        shutil.move(installed, prefix)

        project = os.path.join(work, "consumer")
        os.makedirs(project)
        shutil.copyfile(os.path.join(source, "examples", "c", "zbl_draw.c"),
                        os.path.join(project, "zbl_draw.c"))
        with open(os.path.join(project, "CMakeLists.txt"), "w") as f:
            f.write(PROJECT)
        consumer = os.path.join(project, "build")
        run([cmake, "-S", project, "-B", consumer, f"-DCMAKE_PREFIX_PATH={prefix}",
             f"-DCMAKE_C_FLAGS={flags}", f"-DCMAKE_EXE_LINKER_FLAGS={flags}"], work)
        run([cmake, "--build", consumer], work)

        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)
        house = os.path.join(source, "samples", "house.zbl")
        run([os.path.join(build, "src", "render", "zorbel-render"), house, "-o", "expected.png"],
            elsewhere)
        expected = open(os.path.join(elsewhere, "expected.png"), "rb").read()
        env = dict(os.environ, ZORBEL_GRAPHICS="headless")
        env.pop("LD_LIBRARY_PATH", None)
        for program in ("draw_shared", "draw_static"):
            binary = os.path.join(consumer, program)
            run([binary, house, program + ".png"], elsewhere, env)
            if open(os.path.join(elsewhere, program + ".png"), "rb").read() != expected:
                fail(f"{program} draws the house otherwise than zorbel-render")
            linked = run(["ldd", binary], elsewhere)
            if program == "draw_shared" and os.path.join(prefix, "lib") not in linked:
                fail(f"{program} does not load the moved installation's library:\n{linked}")
            if program == "draw_static" and "zorbel-graphics" in linked:
                fail(f"{program} loads a shared zorbel-graphics:\n{linked}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: find_package(zorbel-graphics) builds programs on zorbel::graphics and "
          "zorbel::graphics-static from a moved installation")


if __name__ == "__main__":
    main()
