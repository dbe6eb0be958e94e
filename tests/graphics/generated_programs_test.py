#!/usr/bin/env python3
"""zorbel-render --code against zorbel-render: for every sample and for a
drawing of every record kind, the generated C program (built through
pkg-config against an installation in a temporary prefix), the generated
Python program (run by Debian's python3 with the installed package) and,
where the JavaScript module was built, the generated JavaScript (run by Node
beside a copy of the module), each run in a folder without the drawing,
write the pixels zorbel-render draws.

    generated_programs_test.py CMAKE BUILD_DIR SOURCE_DIR PYTHON [JS_MODULE_DIR] [FLAGS]
"""
import glob
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "install"))
from checks import fail, run  # noqa: E402
from install_test import indexed_png  # noqa: E402


def main():
    cmake, build, source, python = sys.argv[1:5]
    js_module = sys.argv[5] if len(sys.argv) > 5 else ""
    build_flags = sys.argv[6].split() if len(sys.argv) > 6 else []
    render = os.path.join(build, "src", "render", "zorbel-render")
    drawings = sorted(glob.glob(os.path.join(source, "samples", "*.zbl")))
    drawings.append(os.path.join(source, "tests", "graphics", "every_kind.zbl"))
    work = tempfile.mkdtemp(prefix="zorbel-code-test-")
    try:
        prefix = os.path.join(work, "prefix")
        run([cmake, "--install", build, "--prefix", prefix], cwd=work)
        pc = glob.glob(os.path.join(prefix, "**", "zorbel-graphics.pc"), recursive=True)[0]
        libdir = os.path.dirname(os.path.dirname(pc))
        packages = glob.glob(os.path.join(prefix, "**", "zorbel", "__init__.py"), recursive=True)
        if len(packages) != 1:
            fail("the Python package is not installed once")
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pc), LD_LIBRARY_PATH=libdir,
                   ZORBEL_GRAPHICS="headless")
        # Debian's python3 finds an installation under /usr through its own
        # path; one in a temporary prefix is named to it.
        python_env = dict(env, PYTHONPATH=os.path.dirname(os.path.dirname(packages[0])))
        python_env.pop("LD_LIBRARY_PATH")
        cflags = run(["pkg-config", "--cflags", "zorbel-graphics"], work, env).split()
        libs = run(["pkg-config", "--libs", "zorbel-graphics"], work, env).split()
        languages = ["c", "python"] + (["js"] if js_module else [])
        for drawing in drawings:
            name = os.path.splitext(os.path.basename(drawing))[0]
            rendered = os.path.join(work, name + ".png")
            run([render, drawing, "-o", rendered], work)
            expected = indexed_png(rendered)
            for language in languages:
                folder = os.path.join(work, name + "-" + language)
                os.makedirs(folder)
                program = os.path.join(folder, {"c": name + ".c", "python": name + ".py",
                                                "js": name + ".mjs"}[language])
                run([render, "--code", language, drawing, "-o", program], work)
                shot = dict(env, ZORBEL_GRAPHICS_PNG="drawn.png")
                if language == "c":
                    run([os.environ.get("CC", "cc"), "-std=c99", "-Wall", "-Wextra", "-Werror",
                         *build_flags, *cflags, program, "-o", name, *libs], folder, env)
                    run([os.path.join(folder, name)], folder, shot)
                elif language == "python":
                    run([python, program], folder, dict(python_env, ZORBEL_GRAPHICS_PNG="drawn.png"))
                else:
                    for f in os.listdir(js_module):
                        shutil.copy(os.path.join(js_module, f), folder)
                    run(["node", program], folder, shot)
                if indexed_png(os.path.join(folder, "drawn.png")) != expected:
                    fail(f"the {language} program of {name} draws otherwise than zorbel-render")
        print(f"PASS: {len(drawings)} drawings, each as {', '.join(languages)}, "
              "drawn as zorbel-render draws them")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
