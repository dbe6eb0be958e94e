#!/usr/bin/env python3
"""Installs the build into a temporary prefix and runs the installed programs
from another directory: zorbel-render draws a sample with the installed fonts
(also after the whole installation is moved), the editor opens a sample, and
the man pages, the desktop entry, its icon and the MIME type are in place.

    install_test.py CMAKE BUILD_DIR SOURCE_DIR
"""
import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def run(args, cwd, env=None, expect=0):
    done = subprocess.run(args, cwd=cwd, env=env, capture_output=True, timeout=120)
    if done.returncode != expect:
        fail(f"{' '.join(args)} ended with {done.returncode}, not {expect}:\n"
             f"{done.stdout.decode(errors='replace')}{done.stderr.decode(errors='replace')}")
    return done


def indexed_png(path):
    """(width, height, rows of colour numbers) of an indexed PNG."""
    data = open(path, "rb").read()
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", chunk[:10])
        elif kind == b"IDAT":
            idat += chunk
        at += 12 + length
    if colour_type != 3:
        fail(f"{path} is not an indexed PNG")
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous, k = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[k], bytearray(raw[k + 1:k + 1 + stride])
        k += 1 + stride
        for x in range(stride):
            left = line[x - 1] if x else 0
            up, up_left = previous[x], previous[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        rows.append(line)
        previous = line
    if depth == 4:
        rows = [[(row[x // 2] >> (0 if x % 2 else 4)) & 15 for x in range(width)] for row in rows]
    return width, height, rows


def main():
    cmake, build, source = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="zorbel-install-test-")
    try:
        prefix = os.path.join(work, "prefix")
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)
        run([cmake, "--install", build, "--prefix", prefix], cwd=work)

        data = os.path.join(prefix, "share", "zorbel")
        expected = [
            "bin/zorbel", "bin/zorbel-render",
            "share/zorbel/rowmant.jhf", "share/zorbel/rowmans.jhf", "share/zorbel/rowmand.jhf",
            "share/zorbel/gothiceng.jhf",
            "share/man/man1/zorbel.1", "share/man/man1/zorbel-render.1",
            "share/man/man1/zorbel-install.1",
            "share/applications/zorbel.desktop", "share/icons/hicolor/128x128/apps/zorbel.png",
            "share/mime/packages/zorbel.xml",
        ]
        samples = sorted(f for f in os.listdir(os.path.join(source, "samples"))
                         if f.endswith((".zbl", ".grd")))
        expected += ["share/zorbel/" + f for f in samples]
        if os.path.exists(os.path.join(build, "src", "install", "zorbel-install")):
            expected.append("bin/zorbel-install")
        for name in expected:
            if not os.path.isfile(os.path.join(prefix, name)):
                fail(f"{name} is not installed")
        for program in ("zorbel", "zorbel-render"):
            if not os.access(os.path.join(prefix, "bin", program), os.X_OK):
                fail(f"bin/{program} is not executable")

        # zorbel-render from another directory: the poster (texts in every
        # font) drawn with the installed fonts, as the built program draws it.
        poster = os.path.join(data, "poster.zbl")
        installed_render = os.path.join(prefix, "bin", "zorbel-render")
        run([installed_render, poster, "-o", "installed.png"], cwd=elsewhere)
        run([os.path.join(build, "src", "render", "zorbel-render"), poster, "-o", "built.png"],
            cwd=elsewhere)
        installed = indexed_png(os.path.join(elsewhere, "installed.png"))
        if installed != indexed_png(os.path.join(elsewhere, "built.png")):
            fail("the installed zorbel-render draws the poster otherwise than the built one")

        # Moved elsewhere with a triplex font that is really the gothic one, the
        # installation draws with its own data: the poster's triplex word changes.
        moved = os.path.join(work, "moved")
        shutil.copytree(prefix, moved, symlinks=True)
        shutil.copyfile(os.path.join(moved, "share/zorbel/gothiceng.jhf"),
                        os.path.join(moved, "share/zorbel/rowmant.jhf"))
        run([os.path.join(moved, "bin", "zorbel-render"), poster, "-o", "moved.png"], cwd=elsewhere)
        if indexed_png(os.path.join(elsewhere, "moved.png")) == installed:
            fail("a moved installation does not read the fonts beside its program")

        # The installed editor opens a sample named on its command line: its
        # main screen area is what the installed zorbel-render draws with the grid.
        # It works in the sample's folder, so the shot is named by its full path.
        script = os.path.join(elsewhere, "open.txt")
        with open(script, "w") as f:
            f.write("wait 100\nclick 320 400\nwait 300\nshot " +
                    os.path.join(elsewhere, "opened.png") + "\n"
                    "click 100 8\nwait 300\nclick 100 142\nwait 300\nclick 125 115\nwait 100\n")
        env = dict(os.environ, ZORBEL_SCRIPT=script)
        run([os.path.join(prefix, "bin", "zorbel"), poster], cwd=elsewhere, env=env)
        run([installed_render, poster, "--grid", "-o", "grid.png"], cwd=elsewhere)
        opened = indexed_png(os.path.join(elsewhere, "opened.png"))[2]
        grid = indexed_png(os.path.join(elsewhere, "grid.png"))[2]
        if opened[16:460] != grid[16:460]:
            fail("the installed editor shows the poster otherwise than zorbel-render --grid")
        help_text = run([os.path.join(prefix, "bin", "zorbel"), "--help"], cwd=elsewhere).stdout
        if not help_text.startswith(b"Usage: zorbel"):
            fail("zorbel --help")
        installer = os.path.join(prefix, "bin", "zorbel-install")
        if os.path.exists(installer):
            configured = next(line.split("=", 1)[1] for line in open(os.path.join(build, "CMakeCache.txt"))
                              if line.startswith("CMAKE_INSTALL_PREFIX:"))
            told = run([installer, "--help"], cwd=elsewhere).stdout.decode()
            if f"\n{configured.strip()}/share/zorbel.\n" not in told:
                fail(f"zorbel-install --help does not name {configured.strip()}/share/zorbel:\n{told}")

        # zorbel-install run where the data is installed copies the editor (the
        # link beside the data), its fonts and the samples onto a drive.
        if os.path.exists(installer):
            drive = os.path.join(work, "drive_c")
            os.makedirs(drive)
            answers = os.path.join(elsewhere, "install.txt")
            with open(answers, "w") as f:
                f.write("wait 100\nkey x\nwait 100\ntype c:\nwait 50\nkey enter\nwait 100\nkey x\n")
            run([installer], cwd=data,
                env=dict(os.environ, ZORBEL_SCRIPT=answers, ZORBEL_DRIVE_C=drive))
            copied = os.path.join(drive, "zorbel")
            wanted = ["zorbel"] + sorted(f for f in os.listdir(data) if f.endswith((".jhf", ".zbl", ".grd")))
            if sorted(os.listdir(copied)) != sorted(wanted):
                fail(f"zorbel-install copied {sorted(os.listdir(copied))}, not {sorted(wanted)}")
            editor = os.path.join(copied, "zorbel")
            if (os.path.islink(editor) or not os.access(editor, os.X_OK)
                    or open(editor, "rb").read() != open(os.path.join(prefix, "bin", "zorbel"), "rb").read()):
                fail("zorbel-install did not copy the editor itself")

        # The man pages: every menu, the script language and the settings.
        page = open(os.path.join(prefix, "share/man/man1/zorbel.1"), encoding="utf-8").read()
        for words in ("Project", "Primitives", "Edit", "Effects", "Bitmap Op.", "Bezier curve",
                      "Dinamic editing", "Picture Hystogram", "Save as..", "Point to...",
                      "rclick", "nographics", "ZORBEL_SCRIPT", "ZORBEL_LPT1", "ZORBEL_DRIVE_"):
            if words not in page:
                fail(f"zorbel(1) does not mention {words}")
        for name in ("zorbel", "zorbel-render", "zorbel-install"):
            text = open(os.path.join(prefix, "share/man/man1", name + ".1"), encoding="utf-8").read()
            if "@ZORBEL_" in text or "source tree" in text:
                fail(f"{name}(1) names a folder that is not the installed one")
        if shutil.which("man"):
            for name in ("zorbel", "zorbel-render", "zorbel-install"):
                shown = run(["man", "-l", os.path.join(prefix, "share/man/man1", name + ".1")],
                            cwd=elsewhere, env=dict(os.environ, MANPAGER="cat", PAGER="cat"))
                if b"NAME" not in shown.stdout:
                    fail(f"man -l {name}.1 shows no page")

        # The desktop entry, its icon and the MIME type of drawings.
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(prefix, "share/applications/zorbel.desktop"))
        desktop = entry["Desktop Entry"]
        if desktop.get("Type") != "Application" or not desktop.get("Exec", "").startswith("zorbel "):
            fail("the desktop entry does not start zorbel")
        if desktop.get("Icon") != "zorbel" or "application/x-zorbel-drawing" not in desktop.get(
                "MimeType", ""):
            fail("the desktop entry lacks its icon or MIME type")
        width, height, _ = indexed_png(os.path.join(prefix, "share/icons/hicolor/128x128/apps/zorbel.png"))
        if (width, height) != (128, 128):
            fail("the icon is not 128 x 128")
        mime = ET.parse(os.path.join(prefix, "share/mime/packages/zorbel.xml")).getroot()
        ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
        types = {t.get("type"): [g.get("pattern") for g in t.iter(ns + "glob")]
                 for t in mime.iter(ns + "mime-type")}
        if types.get("application/x-zorbel-drawing") != ["*.zbl"]:
            fail(f"the MIME type of drawings is {types}")
        if shutil.which("update-mime-database"):
            run(["update-mime-database", os.path.join(prefix, "share/mime")], cwd=elsewhere)
            globs = open(os.path.join(prefix, "share/mime/globs2")).read()
            if "application/x-zorbel-drawing:*.zbl" not in globs:
                fail("update-mime-database does not take the *.zbl glob")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("installed, run from another directory, moved: all good")


if __name__ == "__main__":
    main()
