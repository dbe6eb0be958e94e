#!/usr/bin/env python3
"""Builds the corpus of classic graphics programs (tests/graphics/classic)
unmodified against an installation in a temporary prefix, through
pkg-config alone: each C program as C89, C99 and C11, each C++ one as
C++17, every build with -Werror=implicit-function-declaration. Runs each
without a display and holds the picture it leaves (ZORBEL_GRAPHICS_PNG) to
the reviewed one in classic/pictures/ (the same size, colours and numbers),
the same for every build. The Python ports in classic/ports (line-for-line
ports of some of the programs) must leave the same pictures.

    classic_programs_test.py CMAKE BUILD_DIR CORPUS_DIR PYTHON PACKAGE_DIR [FLAGS]

PACKAGE_DIR holds the Python package zorbel; FLAGS are the build's own
sanitizer flags. ZORBEL_UPDATE_PICTURES=1 writes
the pictures anew instead (look at each before committing it).
"""
import concurrent.futures
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

C_STANDARDS = ("c89", "c99", "c11")


def run(args, cwd, env=None, check=True):
    done = subprocess.run(args, cwd=cwd, env=env, capture_output=True, timeout=120)
    if check and done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} ended with {done.returncode}:\n"
                           f"{done.stdout.decode(errors='replace')}"
                           f"{done.stderr.decode(errors='replace')}")
    return done


def picture(png):
    """An indexed PNG's size, palette and colour numbers (so that pictures
    compare by what they show, not by how they were compressed)."""
    width = height = depth = 0
    palette, data, at = b"", b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth = struct.unpack(">IIB", body[:9])
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    raw = zlib.decompress(data)
    stride = (width * depth + 7) // 8
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 1] if i > 0 else 0
            up, corner = previous[i], previous[i - 1] if i > 0 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    if depth == 4:
        pixels = bytes(v for r in rows for b in r for v in (b >> 4, b & 15))
    else:
        pixels = b"".join(rows)
    return width, height, palette, pixels


def returns_void(source):
    return "void main" in open(source, encoding="latin-1").read()


def build_and_run(name, corpus, work, cflags, libs, build_flags, libdir):
    """The pictures of each build of one program, or the reason it failed."""
    source = os.path.join(corpus, name)
    folder = os.path.join(work, name.replace(".", "_"))
    os.makedirs(folder)
    shutil.copyfile(source, os.path.join(folder, name))
    if name.endswith(".cpp"):
        builds = [("c++17", [os.environ.get("CXX", "c++"), "-std=c++17"])]
    else:
        builds = [(std, [os.environ.get("CC", "cc"), f"-std={std}"]) for std in C_STANDARDS]
    pictures = {}
    for label, compiler in builds:
        program = os.path.join(folder, label)
        run([*compiler, "-Werror=implicit-function-declaration", *build_flags, name, *cflags,
             "-o", program, *libs, "-lm"], folder)
        png = os.path.join(folder, label + ".png")
        env = dict(os.environ, ZORBEL_GRAPHICS="headless", ZORBEL_GRAPHICS_PNG=png,
                   LD_LIBRARY_PATH=libdir)
        done = run([program], folder, env, check=False)
        # A void main leaves whatever its last call left as the exit status.
        if done.returncode < 0 or (done.returncode != 0 and not returns_void(source)):
            raise RuntimeError(f"{name} ({label}) ended with {done.returncode}:\n"
                               f"{done.stderr.decode(errors='replace')}")
        pictures[label] = open(png, "rb").read()
    return pictures


def headers_compile_cleanly(work, cflags, build_flags):
    """Why the headers together do not compile without a warning, if so."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "classic_headers.c")
    builds = [[os.environ.get("CC", "cc"), "-x", "c", f"-std={std}"] for std in C_STANDARDS]
    builds += [[os.environ.get("CXX", "c++"), "-x", "c++", f"-std={std}"]
               for std in ("c++98", "c++17")]
    failures = []
    for compiler in builds:
        done = run([*compiler, "-Wall", "-Wextra", "-Werror", *build_flags, *cflags, "-c", source,
                    "-o", os.path.join(work, "headers.o")], work, check=False)
        if done.returncode != 0:
            failures.append(f"the headers as {compiler[-1]}:\n{done.stderr.decode(errors='replace')}")
    return failures


def python_ports(corpus, work, python, package_dir, libdir):
    """What differs between each Python port's picture and its C program's."""
    failures = []
    ports = os.path.join(corpus, "ports")
    for name in sorted(n for n in os.listdir(ports) if n.endswith(".py")):
        png = os.path.join(work, name + ".png")
        env = dict(os.environ, ZORBEL_GRAPHICS="headless", ZORBEL_GRAPHICS_PNG=png,
                   PYTHONPATH=package_dir,
                   ZORBEL_GRAPHICS_LIBRARY=os.path.join(libdir, "libzorbel-graphics.so.1"))
        done = run([python, os.path.join(ports, name)], work, env, check=False)
        reference = os.path.join(corpus, "pictures", os.path.splitext(name)[0] + ".png")
        if done.returncode != 0:
            failures.append(f"ports/{name} ended with {done.returncode}:\n"
                            f"{done.stderr.decode(errors='replace')}")
        elif picture(open(png, "rb").read()) != picture(open(reference, "rb").read()):
            failures.append(f"ports/{name} draws otherwise than {reference}")
    return failures


def main():
    cmake, build, corpus, python, package_dir = sys.argv[1:6]
    build_flags = sys.argv[6].split() if len(sys.argv) > 6 else []
    update = os.environ.get("ZORBEL_UPDATE_PICTURES") == "1"
    names = sorted(n for n in os.listdir(corpus) if n.endswith((".c", ".cpp")))
    reference_dir = os.path.join(corpus, "pictures")
    work = tempfile.mkdtemp(prefix="zorbel-classic-")
    failures = []
    try:
        prefix = os.path.join(work, "prefix")
        run([cmake, "--install", build, "--prefix", prefix], work)
        pc = [os.path.join(root, f) for root, _, files in os.walk(prefix)
              for f in files if f == "zorbel-graphics.pc"][0]
        libdir = os.path.dirname(os.path.dirname(pc))
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pc))
        cflags = run(["pkg-config", "--cflags", "zorbel-graphics"], work, env).stdout.split()
        libs = run(["pkg-config", "--libs", "zorbel-graphics"], work, env).stdout.split()
        cflags = [f.decode() for f in cflags]
        libs = [f.decode() for f in libs]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            jobs = {name: pool.submit(build_and_run, name, corpus, work, cflags, libs,
                                      build_flags, libdir) for name in names}
            for name, job in jobs.items():
                try:
                    pictures = job.result()
                except RuntimeError as error:
                    failures.append(str(error))
                    continue
                first = next(iter(pictures.values()))
                for label, drawn in pictures.items():
                    if picture(drawn) != picture(first):
                        failures.append(f"{name}: the {label} build draws otherwise")
                reference = os.path.join(reference_dir, os.path.splitext(name)[0] + ".png")
                if update:
                    os.makedirs(reference_dir, exist_ok=True)
                    with open(reference, "wb") as out:
                        out.write(first)
                elif not os.path.exists(reference):
                    failures.append(f"{name}: no reviewed picture {reference}")
                elif picture(open(reference, "rb").read()) != picture(first):
                    failures.append(f"{name}: draws otherwise than {reference}")
        failures += headers_compile_cleanly(work, cflags, build_flags)
        failures += python_ports(corpus, work, python, package_dir, libdir)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("FAIL:\n" + "\n".join(failures))
        sys.exit(1)
    print(f"PASS: {len(names)} classic programs build unmodified and draw their pictures")


if __name__ == "__main__":
    main()
