#!/usr/bin/env python3
"""Prints the records of a ZORBEL drawing, one a line, in the file's order:
kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.

    python3 zbl_print.py DRAWING.zbl

The loop is the two statements the format promises: read one ten-field
record, act on it. Any white space separates the fields (CR LF line ends
included) and a Ctrl-Z byte ends the file, as the editor reads it. A file
that is not a drawing is refused as the editor refuses it: FILE:LINE: why on
standard error and status 1.
"""
import re
import sys

FIELD_NAMES = ["x1", "x2", "y1", "y2", "pangolo", "fangolo", "raggio", "curv"]


class Damaged(Exception):
    """A file that is not a drawing: the line of the damage and what is wrong."""

    def __init__(self, line, why):
        super().__init__(why)
        self.line = line
        self.why = why


def number(word, line, field, record):
    """A field of 16 bits: an optional sign and digits, from -32768 to 32767."""
    if re.fullmatch(r"[+-]?[0-9]+", word) and -32768 <= int(word) <= 32767:
        return int(word)
    shown = word[:20] + ("..." if len(word) > 20 else "")
    raise Damaged(line, f'{FIELD_NAMES[field - 1]} of record {record} is "{shown}", '
                  "not a number from -32768 to 32767")


def records(path):
    """The drawing's records, each its ten fields: two words and eight numbers."""
    with open(path, "rb") as drawing:
        text = drawing.read().split(b"\x1a")[0].decode("latin-1")
    words = [(m.group(), text.count("\n", 0, m.start()) + 1)
             for m in re.finditer(r"[^ \t\r\n\v\f]+", text)]
    for start in range(0, len(words), 10):
        fields = words[start:start + 10]
        record = start // 10 + 1
        if len(fields) < 10:
            raise Damaged(fields[0][1], f"record {record} begins here but the file ends "
                          f"after {len(fields)} of its 10 fields")
        numbers = [number(word, line, k, record) for k, (word, line) in enumerate(fields) if 0 < k < 9]
        yield fields[0][0][:9], numbers, fields[9][0][:39]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: zbl_print.py DRAWING.zbl")
    path = sys.argv[1]
    try:
        for kind, numbers, text in records(path):
            print(kind, *numbers, text)
    except OSError as error:
        sys.exit(f"{path}: {error.strerror}")
    except Damaged as damage:
        sys.exit(f"{path}:{damage.line}: {damage.why}")


if __name__ == "__main__":
    main()
