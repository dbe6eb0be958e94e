"""Packs the package zorbel as a pure-Python wheel, with nothing but the
standard library, so that any Python from 3.9 installs it offline.

The build runs it with the package's files and the _where.py that tells the
installed package where the library is:

    python3 -B make_wheel.py WHEEL VERSION pyproject.toml README.md LICENSE FILE.py...

It is also the package folder's own build backend (pyproject.toml), so that
`pip install ./python` builds the wheel from the folder without writing into
it; that wheel finds the library through ZORBEL_GRAPHICS_LIBRARY or the
system's library path.
"""
import base64
import hashlib
import os
import re
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
# The time stamp of every member: the build gives the same bytes each time.
STAMP = (1980, 1, 1, 0, 0, 0)


def read_project(pyproject):
    """The [project] table of pyproject.toml."""
    try:
        import tomllib
    except ImportError:  # before 3.11: the few plain forms this file uses
        return read_project_plainly(pyproject)
    with open(pyproject, "rb") as f:
        return tomllib.load(f)["project"]


def read_project_plainly(pyproject):
    project, table, key = {}, None, None
    with open(pyproject, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            heading = re.fullmatch(r"\[([\w.-]+)\]", line)
            if heading:
                table = heading.group(1)
                continue
            if not table or not table.startswith("project") or not line or line.startswith("#"):
                continue
            pair = re.fullmatch(r'"?([\w-]+)"?\s*=\s*(.+)', line)
            if not pair:
                raise SystemExit(f"{pyproject}: cannot read {line!r} without tomllib")
            key, value = pair.group(1), pair.group(2)
            if value.startswith("{"):
                value = dict(re.findall(r'(\w+)\s*=\s*"([^"]*)"', value))
            elif value.startswith("["):
                value = re.findall(r'"([^"]*)"', value)
            else:
                value = value.strip('"')
            if table == "project":
                project[key] = value
            else:
                project.setdefault(table.split(".", 1)[1], {})[key] = value
    return project


def metadata(project, readme):
    lines = [
        "Metadata-Version: 2.1",
        f"Name: {project['name']}",
        f"Version: {project['version']}",
        f"Summary: {project['description']}",
        f"License: {project['license']['text']}",
        f"Requires-Python: {project['requires-python']}",
    ]
    lines += [f"Classifier: {c}" for c in project.get("classifiers", [])]
    lines += [f"Requires-Dist: {d}" for d in project.get("dependencies", [])]
    for extra, wanted in project.get("optional-dependencies", {}).items():
        lines.append(f"Provides-Extra: {extra}")
        lines += [f'Requires-Dist: {d}; extra == "{extra}"' for d in wanted]
    lines.append("Description-Content-Type: text/markdown")
    with open(readme, encoding="utf-8") as f:
        return "\n".join(lines) + "\n\n" + f.read()


def pack(wheel, project, readme, licence, files):
    """Writes the wheel: the package's files under zorbel/, then its
    dist-info (METADATA, WHEEL, the licence and RECORD, which lists them all)."""
    name, version = project["name"], project["version"]
    info = f"{name}-{version}.dist-info"
    members = [(f"{name}/{os.path.basename(path)}", open(path, "rb").read())
               for path in sorted(files, key=os.path.basename)]
    members.append((f"{info}/METADATA", metadata(project, readme).encode()))
    members.append((f"{info}/WHEEL", b"Wheel-Version: 1.0\nGenerator: zorbel make_wheel\n"
                    b"Root-Is-Purelib: true\nTag: py3-none-any\n"))
    members.append((f"{info}/LICENSE", open(licence, "rb").read()))
    record = []
    for member, data in members:
        digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
        record.append(f"{member},sha256={digest},{len(data)}")
    record.append(f"{info}/RECORD,,")
    members.append((f"{info}/RECORD", ("\n".join(record) + "\n").encode()))

    os.makedirs(os.path.dirname(os.path.abspath(wheel)), exist_ok=True)
    partial = wheel + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as archive:
        for member, data in members:
            entry = zipfile.ZipInfo(member, STAMP)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, data)
    os.replace(partial, wheel)


def wheel_name(project):
    return f"{project['name']}-{project['version']}-py3-none-any.whl"


# The build backend's hooks (PEP 517): no requirements, the folder's package.

def get_requires_for_build_wheel(config_settings=None):
    return []


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    project = read_project(os.path.join(HERE, "pyproject.toml"))
    package = os.path.join(HERE, "zorbel")
    files = [os.path.join(package, f) for f in os.listdir(package)
             if f.endswith(".py") and f != "_where.py"]
    licence = os.path.join(HERE, os.pardir, "LICENSE")
    if not os.path.exists(licence):
        raise SystemExit(f"{licence} is missing: the package folder builds inside its source tree")
    pack(os.path.join(wheel_directory, wheel_name(project)), project,
         os.path.join(HERE, "README.md"), licence, files)
    return wheel_name(project)


def main():
    if len(sys.argv) < 7:
        raise SystemExit("usage: make_wheel.py WHEEL VERSION pyproject.toml README.md LICENSE FILE.py...")
    wheel, version, pyproject, readme, licence = sys.argv[1:6]
    project = read_project(pyproject)
    if project["version"] != version:
        raise SystemExit(f"{pyproject} says version {project['version']}, the build {version}")
    if os.path.basename(wheel) != wheel_name(project):
        raise SystemExit(f"the wheel would be {wheel_name(project)}, not {os.path.basename(wheel)}")
    pack(wheel, project, readme, licence, sys.argv[6:])


if __name__ == "__main__":
    main()
