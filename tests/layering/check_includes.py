#!/usr/bin/env python3
"""Fails when a file of src/ includes a header from a folder above its own."""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1])
layers_file = pathlib.Path(sys.argv[2])

rank = {}
for number, line in enumerate(
        l for l in layers_file.read_text().splitlines() if l.strip() and not l.startswith("#")):
    for folder in line.split():
        rank[folder] = number


def folder_of(relative_path):
    parent = str(pathlib.PurePosixPath(relative_path).parent)
    return parent if parent in rank else None


include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
problems = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    relative = path.relative_to(src).as_posix()
    own = folder_of(relative)
    if own is None:
        if "/tools/" not in relative:
            problems.append(f"{relative}: folder not listed in {layers_file.name}")
        continue
    for number, line in enumerate(path.read_text().splitlines(), 1):
        match = include.match(line)
        if not match:
            continue
        target = folder_of(match.group(1))
        if target is None or target == own:
            continue
        if rank[target] >= rank[own]:
            problems.append(f"{relative}:{number}: includes {match.group(1)} ({target} is not below {own})")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
